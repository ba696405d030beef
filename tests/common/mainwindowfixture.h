// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/clock.h"
#include "main/mainwindow.h"

#include <QByteArray>
#include <QDate>
#include <QTemporaryDir>
#include <memory>

namespace kvtest {

// The "today" of the tests unless one says otherwise.
inline const QDate FixedToday(2026, 12, 13);

// The main window over a MY11.INI of its own in a temporary folder, with today
// fixed. A null ini writes no file, as on a first start. The window is built,
// not shown; the members are there for the tests to use and replace.
struct MainWindowFixture {
    explicit MainWindowFixture(const QByteArray& ini = QByteArray(), QDate today = FixedToday);
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    QString path() const;
    // Shows the window; true once it is on the screen.
    [[nodiscard]] bool show();
    template <typename T> T* find(const char* name) const
    {
        return form->findChild<T*>(QLatin1String(name));
    }

    QTemporaryDir dir;
    kv::Clock clock;
    std::unique_ptr<kv::TForm1> form;
};

} // namespace kvtest
