// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_windows.h"

#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMessageBox>

#include "widgets.h"

namespace {

// The main window's words.
struct Words {
    // Gives tr the TolvaneSimulator translation context, which these free functions would not have
    // by themselves.
    Q_DECLARE_TR_FUNCTIONS(TolvaneSimulator)
};

}  // namespace

QDialog* shortcuts_window(QWidget& owner, const ShortcutRows& commands)
{
    // A copy, as the caller's list is const and the general keys go after its commands.
    ShortcutRows rows = commands;
    rows.append({Words::tr("Tab and Shift+Tab"), Words::tr("Move between the controls")});
    rows.append({Words::tr("Space"), Words::tr("Press the button that has the focus")});
    rows.append({Words::tr("Left and Right"),
                 Words::tr("Move along a row of buttons; in the mode row, choose a mode")});
    // The key comes from Qt's standard Cancel binding, written in the platform's own notation.
    rows.append({Words::tr("%1, in a dialog")
                     .arg(QKeySequence(QKeySequence::Cancel).toString(QKeySequence::NativeText)),
                 Words::tr("Close it")});
    QString table;
    // Escaped because a key such as < would otherwise be read as markup. One arg call fills both
    // cells, so a %2 within the keys' text is not replaced.
    for (const auto& [keys, does] : rows)
        table += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                     .arg(keys.toHtmlEscaped(), does.toHtmlEscaped());
    return text_window(owner, Words::tr("Keyboard Shortcuts - Tolvane Simulator"),
                       QStringLiteral("<table cellspacing=\"6\">%1</table>").arg(table));
}

void show_about(QWidget& owner)
{
    // The parent is the active window, which may be a dialog rather than owner; owner only
    // supplies the icon.
    auto* box = new QMessageBox(
        QMessageBox::NoIcon, Words::tr("About Tolvane Simulator"),
        QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p>")
            .arg(Words::tr("Tolvane Simulator %1").arg(QStringLiteral(TOLVANE_VERSION)),
                 Words::tr(
                     "Watch the end of a packaging line, and see which supply or buffer stops it first."),
                 Words::tr("Licence: GNU General Public License, version 3 or later (%1).")
                     .arg(QStringLiteral("<nobr>GPL-3.0-or-later</nobr>"))),
        QMessageBox::Close, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("about"));
    box->setIconPixmap(owner.windowIcon().pixmap(64, 64));
    // show returns at once, so the box must outlive this function; it is on the heap and deletes
    // itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::RichText);
    box->show();
}
