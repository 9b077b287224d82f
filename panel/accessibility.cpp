// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QHash>

#include "level_bar.h"

namespace {

// The widgets whose description is worked out on demand.
QHash<const QObject*, std::function<QString()>>& describers()
{
    // Built at the first call and shared by describe_on_demand, which fills it, and the accessible
    // interfaces, which read it.
    static QHash<const QObject*, std::function<QString()>> all;
    return all;
}

// Answers for a description by calling the widget's function at each request, so the text is as
// current as the moment it is asked for. Other texts, a group box's name aside, are left to Qt.
class DescribedOnDemand : public QAccessibleWidget {
public:
    DescribedOnDemand(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            const auto found = describers().constFind(object());
            // The status line gets this class by its object name alone, so it may have no function
            // here; Qt's own description then serves.
            if (found != describers().constEnd())
                return (*found)();
        }
        if (t == QAccessible::Name)
            if (const auto* box = qobject_cast<const QGroupBox*>(object()))
                return box->title();
        return QAccessibleWidget::text(t);
    }
};

// A level bar: a progress bar with a value to give when asked.
class LevelBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit LevelBarAccessible(LevelBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}
    // The value interface is a second base class at an address of its own, so the cast must come
    // before the pointer becomes a void*.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant&) override {}  // a level is the line's to set
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // The constructor takes nothing but a LevelBar, which is what makes the unchecked cast valid.
    LevelBar* bar() const { return static_cast<LevelBar*>(widget()); }
};

// The factory Qt calls for an object's accessible interface. A null result leaves the object to
// the other factories and Qt's own roles.
QAccessibleInterface* role_by_name(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QString name = widget->objectName();
    if (name == QLatin1String(STATUS_LINE_NAME))
        return new DescribedOnDemand(widget, QAccessible::StatusBar);
    if (name == QLatin1String(STOP_NOTICE_NAME) || name == QLatin1String(WARNING_NOTICE_NAME) ||
        name == QLatin1String(NOTICE_NAME))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (name == QLatin1String(RUN_RECORD_NAME))  // a plain widget, shown as a window of its own
        return new QAccessibleWidget(widget, QAccessible::Window);
    // The cast rests on the object name alone: give that name to no widget but a LevelBar.
    if (name == QLatin1String(LEVEL_BAR_NAME))
        return new LevelBarAccessible(static_cast<LevelBar*>(widget));
    // Tested when the interface is made, which Qt then keeps for the object; a function registered
    // later would not change the class chosen.
    if (describers().contains(widget) && qobject_cast<QGroupBox*>(widget))
        return new DescribedOnDemand(widget, QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void describe_on_demand(QWidget* widget, std::function<QString()> describe)
{
    describers().insert(widget, std::move(describe));
    // The map is keyed by address, so an entry left behind could describe a later widget that
    // happens to get the same address.
    QObject::connect(widget, &QObject::destroyed, widget, [widget] { describers().remove(widget); });
}

void install_accessible_roles()
{
    // The initialiser of a local static runs once, so further calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(role_by_name);
        return true;
    }();
    (void)installed;
}
