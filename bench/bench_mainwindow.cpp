#include "main/mainwindow.h"
#include "register/personmodel.h"
#include "register/settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

QString settingsWithPersons(const QTemporaryDir& dir, int count)
{
    kv::Settings s;
    for (int i = 0; i < count; ++i)
        s.persons.push_back({kv::dateValue(QDate(1950, 1, 1).addDays(i * 97)),
                             QStringLiteral("Личность %1").arg(i + 1)});
    const QString path = dir.filePath(QStringLiteral("MY11.INI"));
    QString error;
    kv::saveSettings(path, s, QLocale(), &error);
    return path;
}

} // namespace

// One ">" of the whole main window at full-HD size: the handler, the redraw and
// the repaint of the window.
static void BM_MainWindowNextDay_1920x1080(benchmark::State& state)
{
    QTemporaryDir dir;
    kv::Clock clock;
    clock.setFixedToday(QDate(2026, 12, 13));
    kv::TForm1 form(clock, settingsWithPersons(dir, 3));
    form.resize(1920, 1080);
    form.show();
    QApplication::processEvents();
    auto* next = form.findChild<QToolButton*>(QStringLiteral("SB1"));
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
    const QString settings = settingsWithPersons(dir, 255);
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
