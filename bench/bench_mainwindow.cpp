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

namespace {

struct Started {
    double seconds = 0;
    double peakKb = -1;
};

// Runs a start-up probe (bench/startup/) to its report of the first paint.
Started startProbe(const QString& program, const QStringList& arguments)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    probe.start(program, arguments);
    QByteArray out;
    while (!out.contains('\n') && probe.waitForReadyRead(10000))
        out += probe.readAllStandardOutput();
    Started started;
    started.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    probe.waitForFinished(10000);
    const QList<QByteArray> words = out.trimmed().split(' ');
    if (words.size() == 2 && words[0] == "painted")
        started.peakKb = words[1].toDouble();
    return started;
}

} // namespace

// From process start to the first painted main window, with a register of 255
// persons; the peak resident memory until then is reported as a counter, beside
// that of the least Qt Widgets program that shows a window, started in turn with
// it, and their ratio; and, for scale, that of a window with three controls
// with text (text_MB, text_ratio).
static void BM_StartupToFirstPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
    kvtest::writeFile(settings, settingsWithPersons(255));
    double peakKb = 0;
    double floorKb = 0;
    double textKb = 0;
    for (auto _ : state) {
        const Started main = startProbe(QStringLiteral(KVENTAL_STARTUP_PROBE), {settings});
        state.PauseTiming();
        const Started floor = startProbe(QStringLiteral(KVENTAL_STARTUP_FLOOR), {});
        const Started text = startProbe(QStringLiteral(KVENTAL_STARTUP_TEXT), {});
        state.ResumeTiming();
        if (main.peakKb < 0 || floor.peakKb < 0 || text.peakKb < 0) {
            state.SkipWithError("a probe did not report its first paint");
            return;
        }
        peakKb = std::max(peakKb, main.peakKb);
        floorKb = std::max(floorKb, floor.peakKb);
        textKb = std::max(textKb, text.peakKb);
        state.SetIterationTime(main.seconds);
    }
    state.counters["peak_MB"] = peakKb / 1024.0;
    state.counters["floor_MB"] = floorKb / 1024.0;
    state.counters["peak_ratio"] = peakKb / floorKb;
    state.counters["text_MB"] = textKb / 1024.0;
    state.counters["text_ratio"] = textKb / floorKb;
}
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
