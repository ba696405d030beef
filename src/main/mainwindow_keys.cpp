// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The main window's keyboard: shortcuts that work whatever control has the
// focus, their keys in the hints, and the order of Tab.
#include "main/mainwindow.h"

#include "controls/datepicker.h"
#include "controls/ellipsebutton.h"
#include "controls/kelv1image.h"
#include "controls/raisedpopupmenu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace kv {

void TForm1::setHintWithKeys(QObject* target, const QString& hint, const QKeySequence& keys)
{
    m_keyHints.push_back({target, hint, keys});
    writeHintsWithKeys();
}

void TForm1::writeHintsWithKeys()
{
    for (const KeyHint& k : m_keyHints) {
        const QString hint = k.hint.isEmpty() ? k.hint : tr(k.hint.toUtf8().constData());
        const QString text = hintWithKeys(hint, k.keys);
        if (auto* w = qobject_cast<QWidget*>(k.target))
            w->setToolTip(text);
        else if (auto* a = qobject_cast<QAction*>(k.target))
            a->setToolTip(text);
    }
}

QAction* TForm1::windowShortcut(const char* name, const QKeySequence& keys)
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

void TForm1::buildShortcuts()
{
    // The commands of the actions: their buttons and menu items took the hints
    // with the keys when they were bound.
    for (QAction* action : {Menu_about, Menu_print, Add_Name}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    auto button = [this](const char* name, const QKeySequence& keys, QAbstractButton* target) {
        setHintWithKeys(target, target->toolTip(), keys);
        connect(windowShortcut(name, keys), &QAction::triggered, target,
                [target] { target->click(); });
    };
    button("nextDayKey", QKeySequence(Qt::ALT | Qt::Key_Right), SB1);
    button("previousDayKey", QKeySequence(Qt::ALT | Qt::Key_Left), SB2);
    button("todayKey", QKeySequence(Qt::ALT | Qt::Key_Home), Button1);

    auto command = [this](const char* name, const QKeySequence& keys, QAction* item,
                          TzelEllipseButton* target, void (TForm1::*handler)()) {
        setHintWithKeys(item, item->text(), keys);
        setHintWithKeys(target, target->toolTip(), keys);
        connect(windowShortcut(name, keys), &QAction::triggered, this, handler);
    };
    command("forecastKey", QKeySequence(Qt::CTRL | Qt::Key_F), N9,
            findChild<TzelEllipseButton*>(QStringLiteral("zelEllipseButton3")), &TForm1::N9Click);
    command("compareKey", QKeySequence(Qt::CTRL | Qt::Key_K), N8,
            findChild<TzelEllipseButton*>(QStringLiteral("zelEllipseButton4")), &TForm1::N8Click);

    // Closing by the keyboard saves as the close box does.
    connect(windowShortcut("closeKey", QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered,
            this, &QWidget::close);

    QAction* menu = windowShortcut("menuKey", QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menu->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    connect(menu, &QAction::triggered, this, &TForm1::openMenuFromKeyboard);
    auto* menuButton = findChild<TzelEllipseButton*>(QStringLiteral("zelEllipseButton5"));
    setHintWithKeys(menuButton, menuButton->toolTip(), menu->shortcut());

    // Tab goes through the panel as it reads: the person, the two dates, the
    // day buttons, the days shown, the oval buttons column by column and the
    // intuitive curve.
    const auto oval = [this](const char* name) {
        return findChild<TzelEllipseButton*>(QLatin1String(name));
    };
    QWidget* const chain[] = {CB_Fio,
                              findChild<QToolButton*>(QStringLiteral("SpeedButton2")),
                              DateTimePicker1,
                              DateTimePicker2,
                              SB2,
                              Button1,
                              SB1,
                              SpinEdit2,
                              oval("zelEllipseButton5"),
                              oval("zelEllipseButton2"),
                              oval("zelEllipseButton3"),
                              oval("zelEllipseButton4"),
                              oval("zelEllipseButton1"),
                              Cb_intuit};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::openMenuFromKeyboard()
{
    PopupMenu1->popupAt(Image11->mapToGlobal(Image11->rect().center()));
    const auto items = PopupMenu1->actions();
    for (QAction* item : items) {
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            PopupMenu1->setActiveAction(item);
            break;
        }
    }
}

} // namespace kv
