// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// Starts the program's main window as main.cpp does, on the settings file given
// as the first argument, and reports on stdout when the window has first been
// painted, with the peak resident memory until then. Driven by the startup
// benchmark, which times it from process start.
#include "firstpaint.h"
#include "main/appsetup.h"
#include "main/mainwindow.h"

int main(int argc, char** argv)
{
    kv::prepareProcess();
    QApplication app(argc, argv);
    kv::setupApplication(app);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2)
        return 2;

    kv::Clock clock;
    kv::TForm1 form(clock, args.at(1));
    startup::FirstPaint watcher;
    form.installEventFilter(&watcher);
    form.show();
    return QApplication::exec();
}
