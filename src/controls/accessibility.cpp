// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

namespace kv {

namespace {

class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    // Qt's name is trimmed, so a title padded with blanks to centre it is read without them.
    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name ? text.trimmed() : text;
    }
};

class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        // An editable list reports what is typed in its editor, and any other list reports the
        // item it shows.
        const auto* list = static_cast<const QComboBox*>(object());
        return list->isEditable() && list->lineEdit() ? list->lineEdit()->text()
                                                      : list->currentText();
    }

    // Both actions open the popup, so a screen reader's default press shows the items.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            static_cast<QComboBox*>(object())->showPopup();
    }
};

// Answers for the program's own windows (classes named kv::…) and for every
// drop-down list, asked by the most derived class name.
QAccessibleInterface* programInterface(const QString& key, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Factories are asked under each class name of the object. Answering only to the most derived
    // name means this function answers at most once per object.
    if (!widget || key != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // Every drop-down list is answered here, inside the program or not.
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return new ListAccessible(list);
    if (!key.startsWith(QLatin1String("kv::")))
        return nullptr;
    // Windows proper, not a control that happens to have no parent.
    const QMetaObject* base = object->metaObject()->superClass();
    // Only classes derived directly from QWidget or QDialog count as windows.
    const bool window = base == &QWidget::staticMetaObject || base == &QDialog::staticMetaObject;
    if (window && widget->isWindow() &&
        (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog))
        return new WindowAccessible(widget, qobject_cast<QDialog*>(widget) ? QAccessible::Dialog
                                                                           : QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // A later call returns at once, leaving the factory installed a single time.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(programInterface);
}

} // namespace kv
