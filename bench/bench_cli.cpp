// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/appinfo.h"
#include "register/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The program beside the build folder's top, where it is built; KVENTAL_PROGRAM
// names another one.
QString program()
{
    const QString named = qEnvironmentVariable("KVENTAL_PROGRAM");
    if (!named.isEmpty())
        return named;
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../kvental"))
        .absoluteFilePath();
}

// Seconds from starting the program to its exit, as a script sees them; -1
// when it fails.
double runSeconds(const QStringList& arguments, const QString& configHome)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program(), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

} // namespace

// `kvental --forecast` against `kvental --version`, both from process start to
// exit: the forecast creates no widget, so it should cost little more than the
// bare start. The iteration time is the forecast's; ratio compares the medians
// of the two runs (the target is at most 1.5).
static void BM_CliForecastAgainstVersion(benchmark::State& state)
{
    QTemporaryDir dir;
    kv::Settings s;
    for (int i = 0; i < 20; ++i)
        s.persons.push_back({kv::dateValue(QDate(1950, 1, 1).addDays(i * 631)),
                             QStringLiteral("Личность %1").arg(i + 1)});
    const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
    QString error;
    kv::saveSettings(settings, s, kv::appLocale(), &error);
    const QStringList forecast{
        QStringLiteral("--forecast"), QStringLiteral("--settings"), settings,
        QStringLiteral("--person"),   QStringLiteral("7"),          QStringLiteral("--date"),
        QStringLiteral("2026-06-15")};

    std::vector<double> versions, forecasts;
    for (auto _ : state) {
        const double version = runSeconds({QStringLiteral("--version")}, dir.path());
        const double told = runSeconds(forecast, dir.path());
        if (version < 0 || told < 0) {
            state.SkipWithError("the program failed");
            return;
        }
        versions.push_back(version);
        forecasts.push_back(told);
        state.SetIterationTime(told);
    }
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["version_ms"] = median(versions) * 1000.0;
    state.counters["forecast_ms"] = median(forecasts) * 1000.0;
    state.counters["ratio"] = median(forecasts) / median(versions);
}
BENCHMARK(BM_CliForecastAgainstVersion)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
