// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// A Qt Widgets window with one line of text, a button and a drop-down list in
// Qt's default style: what drawing any text at all adds to the floor, shown
// beside it for scale.
#include "firstpaint.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Квенталь 1985")));
    layout->addWidget(new QPushButton(QStringLiteral("Сегодня")));
    auto* names = new QComboBox;
    names->addItem(QStringLiteral("Личность 1"));
    layout->addWidget(names);
    window.resize(382, 250);
    startup::FirstPaint watcher;
    window.installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}
