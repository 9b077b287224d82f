// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include "colours.h"
#include "screen_fit.h"

QSize ElidingLabel::sizeHint() const
{
    QSize size = QLabel::sizeHint();
    size.setWidth(std::clamp(size.width(), std::min(usual_, cap_), cap_));
    return size;
}

// Never less than its text, up to the cap: a row wraps before a figure is cut.
QSize ElidingLabel::minimumSizeHint() const { return sizeHint(); }

void ElidingLabel::set_full_text(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    setToolTip(fontMetrics().horizontalAdvance(text) > std::min(cap_, width()) ? text : QString());
}

bool RowArrows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    if ((k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) ||
        (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    if (k == Qt::Key_Up || k == Qt::Key_Down)
        return true;  // a row has no up or down
    const bool right = k == Qt::Key_Right;
    auto* button = static_cast<QWidget*>(watched);
    QList<QWidget*> row;
    for (QWidget* w : button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w == button || (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)))
            row.append(w);
    const bool forward = right != (button->layoutDirection() == Qt::RightToLeft);
    const qsizetype next = row.indexOf(button) + (forward ? 1 : -1);
    if (next >= 0 && next < row.size())
        row[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ElidingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = whole_words_ ? elided_words(fontMetrics(), text(), room.width())
                                       : fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

QString elided_words(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    for (qsizetype end = text.lastIndexOf(QLatin1Char(' ')); end > 0;
         end = text.lastIndexOf(QLatin1Char(' '), end - 1)) {
        QString shown = text.left(end);
        while (shown.endsWith(QLatin1Char(',')) || shown.endsWith(QLatin1Char(':')) ||
               shown.endsWith(QLatin1Char(';')))
            shown.chop(1);
        shown += ellipsis;
        if (metrics.horizontalAdvance(shown) <= width)
            return shown;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}
QString local_fixed(double value, int decimals)
{
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, value)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    return QString::fromStdString(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

ModeRadio::ModeRadio(const QString& text, bool checked, std::function<void()> chosen) : QRadioButton(text)
{
    setChecked(checked);
    chosen_ = std::move(chosen);
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chosen_();
    });
    // A click that selected the button was reported as the selection; one on
    // the button already selected changes nothing and is reported here.
    QObject::connect(this, &QRadioButton::clicked, this, [this] {
        if (!selected_by_click_)
            chosen_();
        selected_by_click_ = false;
    });
}

// Called by a click (from the mouse, Space or an arrow key) that selects the
// button, which then reports itself as clicked; and by the button group
// unselecting the button, with no click.
void ModeRadio::nextCheckState()
{
    if (!isChecked())
        selected_by_click_ = true;
    QRadioButton::nextCheckState();
}

QSize FittingScrollArea::sizeHint() const
{
    // QScrollArea caps its hint at a few dozen lines of text.
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}
QDialog* text_window(QWidget& owner, const QString& title, const QString& text, const QString& name)
{
    auto* window = new QDialog(&owner);
    window->setWindowTitle(title);
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    auto* scroll = new FittingScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Its lines wrap where the screen is narrower than they are; it scrolls
    // only up and down.
    auto* keys = new QLabel(text);
    keys->setObjectName(QStringLiteral("keys"));
    keys->setTextFormat(Qt::RichText);
    keys->setWordWrap(true);
    keys->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    scroll->setWidget(keys);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    layout->addWidget(buttons);
    keep_text_readable(*window);
    // As wide as its longest lines where the room allows, as tall as the
    // text then is.
    new ScreenFit(*window, [window, keys, scroll](QSize room) {
        QTextDocument document;
        document.setDefaultFont(keys->font());
        document.setHtml(keys->text());
        const QSize around = window->sizeHint() - keys->sizeHint();
        const int bar = scroll->verticalScrollBar()->sizeHint().width();
        const int width =
            std::min(room.width(), static_cast<int>(std::ceil(document.idealWidth())) + around.width() + bar);
        return QSize(width, keys->heightForWidth(width - around.width() - bar) + around.height());
    });
    return window;
}
