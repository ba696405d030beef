// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "register/profilefile.h"
#include "register/settings.h"
#include "register/settingskeeper.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);

// A register far larger than anyone keeps: 40,000 persons, about 2.7 MB.
kv::Settings largeRegister()
{
    kv::Settings s;
    const QDate first(1920, 1, 1);
    for (int i = 0; i < 40000; ++i)
        s.persons.push_back({kv::dateValue(first.addDays(i % 36000)),
                             QStringLiteral("Личность номер %1").arg(i + 1)});
    return s;
}

QByteArray largeFile()
{
    kv::ProfileFile ini;
    kv::writeSettingsInto(ini, largeRegister(), Russian);
    return ini.toBytes();
}

} // namespace

// Reading the file's text into the options and the register, as every start
// and every command does.
static void BM_ReadLargeRegister(benchmark::State& state)
{
    const QByteArray bytes = largeFile();
    for (auto _ : state) {
        kv::ProfileFile ini;
        ini.setBytes(bytes);
        benchmark::DoNotOptimize(kv::settingsFrom(ini, QString(), true, Russian));
    }
    state.SetItemsProcessed(state.iterations() * 40000);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadLargeRegister)->Unit(benchmark::kMillisecond);

// One change of the keeper written out: the file read again under the lock,
// the change replayed, the whole file written and renamed into place.
static void BM_KeeperCommitLargeRegister(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    QString error;
    kv::saveSettings(path, largeRegister(), Russian, &error);
    kv::SettingsKeeper keeper(path, Russian);
    int n = 0;
    for (auto _ : state) {
        keeper.persons().rename(0, QStringLiteral("Имя %1").arg(++n));
        if (!keeper.commit(&error))
            state.SkipWithError(qPrintable(error));
    }
    state.SetItemsProcessed(state.iterations() * 40000);
}
BENCHMARK(BM_KeeperCommitLargeRegister)->Unit(benchmark::kMillisecond);

// Saving a whole register that differs from the file in every person, as
// saveSettings does for a new file.
static void BM_WriteLargeRegister(benchmark::State& state)
{
    const kv::Settings s = largeRegister();
    kv::ProfileFile base;
    base.setBytes(largeFile());
    for (auto _ : state) {
        kv::ProfileFile ini = base;
        kv::writeSettingsInto(ini, s, Russian);
        benchmark::DoNotOptimize(ini.toBytes());
    }
    state.SetItemsProcessed(state.iterations() * 40000);
}
BENCHMARK(BM_WriteLargeRegister)->Unit(benchmark::kMillisecond);
