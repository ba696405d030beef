// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "mainwindowfixture.h"

#include "inifile.h"

#include <QTest>

namespace kvtest {

MainWindowFixture::MainWindowFixture(const QByteArray& ini, QDate today)
{
    clock.setFixedToday(today);
    if (!ini.isNull() && !writeFile(path(), ini))
        qWarning("cannot write %s", qPrintable(path()));
    form = std::make_unique<kv::TForm1>(clock, path());
}

MainWindowFixture::~MainWindowFixture() = default;

QString MainWindowFixture::path() const
{
    return dir.filePath(QStringLiteral("MY11.INI"));
}

bool MainWindowFixture::show()
{
    form->show();
    return QTest::qWaitForWindowExposed(form.get());
}

} // namespace kvtest
