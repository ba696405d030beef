// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "inifile.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

// A register of count persons, born 97 days apart from 1950 on.
QByteArray settingsWithPersons(int count)
{
    QList<kvtest::IniPerson> persons;
    for (int i = 0; i < count; ++i)
        persons.push_back(
            {QStringLiteral("Личность %1").arg(i + 1), QDate(1950, 1, 1).addDays(i * 97)});
    return kvtest::settingsIni(persons);
}

} // namespace

// One ">" of the whole main window at full-HD size: the handler, the redraw and
// the repaint of the window.
static void BM_MainWindowNextDay_1920x1080(benchmark::State& state)
{
    kvtest::MainWindowFixture main(settingsWithPersons(3));
    kv::TForm1& form = *main.form;
    form.resize(1920, 1080);
    form.show();
    QApplication::processEvents();
    auto* next = main.find<QToolButton>("SB1");
    for (auto _ : state) {
        next->click();
        form.repaint();
    }
}
BENCHMARK(BM_MainWindowNextDay_1920x1080)->Unit(benchmark::kMillisecond);

// From process start to the first painted main window, with a register of 255
// persons; the peak resident memory until then is reported as a counter.
static void BM_StartupToFirstPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
    kvtest::writeFile(settings, settingsWithPersons(255));
    double peakKb = 0;
    for (auto _ : state) {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        probe.start(QStringLiteral(KVENTAL_STARTUP_PROBE), {settings});
        QByteArray out;
        while (!out.contains('\n') && probe.waitForReadyRead(10000))
            out += probe.readAllStandardOutput();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        probe.waitForFinished(10000);
        const QList<QByteArray> words = out.trimmed().split(' ');
        if (words.size() != 2 || words[0] != "painted") {
            state.SkipWithError("the probe did not report its first paint");
            return;
        }
        peakKb = std::max(peakKb, words[1].toDouble());
        state.SetIterationTime(seconds);
    }
    state.counters["peak_MB"] = peakKb / 1024.0;
}
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
