#include "controls/faces.h"
#include "core/biorhythm.h"
#include "main/appsetup.h"
#include "main/chartrenderer.h"
#include "main/mainprinthost.h"
#include "main/mainwindow.h"
#include "main/potential.h"
#include "print/monthcomposer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Drawing needs a GUI application; the benchmark main makes one, this covers a
// main without it.
void ensureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "kvental_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kv::prepareProcess();
    static auto app = std::make_unique<QApplication>(argc, argv);
    kv::setupApplication(*app);
}

// The main window's part in a composition: its chart at its size and its
// faces, as the renderer and the face rule give them.
class ChartHost : public kv::PrintHost {
public:
    void setCurrentDate(QDate date) override { m_current = date; }
    void refreshPerson() override { redrawDay(); }
    Faces redrawDay() override
    {
        const kv::ChartOutput out = kv::renderChart(input());
        static const int periods[3] = {23, 28, 33};
        Faces faces;
        for (std::size_t i = 0; i < 3; ++i) {
            m_faces[i] = kv::potentialFace(periods[i], out.dayInCycle[i], m_faces[i]);
            faces[i] = kv::facePixmap(m_faces[i]);
        }
        return faces;
    }
    QString windowCaption() const override
    {
        return kv::AppTitle + QStringLiteral("  Зарен Ольвин (15.06.1976)");
    }
    QSize outerSize() const override { return m_outer; }
    void setOuterSize(QSize size) override { m_outer = size; }
    void setDaysShown(int days) override
    {
        if (days != m_days) {
            m_days = days;
            kv::renderChart(input());
        }
    }
    Band renderPrintBand() override
    {
        const kv::ChartOutput out = kv::renderChart(input());
        return {out.chart, out.strip};
    }
    QFont windowFont() const override { return QApplication::font(); }
    QLocale locale() const override { return kv::appLocale(); }
    void compositionStarted() override {}
    void compositionFinished() override {}

private:
    kv::ChartInput input() const
    {
        const QSize client = m_outer - QSize(8, 32);
        kv::ChartInput in;
        in.chartSize = QSize(client.width(), client.height() - 21 - 19 - 117);
        in.stripSize = QSize(client.width(), 19);
        in.monthStripSize = QSize(client.width(), 21);
        in.daysEachSide = m_days;
        in.periods = kv::periods(kv::PeriodSet::Standard);
        in.birth = 27926.5044569444;
        in.current = kv::dateValue(m_current, 0.5044871875);
        in.locale = m_locale;
        in.font = QApplication::font();
        return in;
    }

    QDate m_current{2026, 3, 1};
    QSize m_outer{390, 312};
    int m_days = 7;
    QLocale m_locale = kv::appLocale();
    std::array<kv::Face, 3> m_faces{kv::NoFace, kv::NoFace, kv::NoFace};
};

} // namespace

// A whole 31-day month page: 31 day renders with their faces, the grid, the
// band render and the titles, pending events processed between days as in use.
static void BM_ComposeMonthPage(benchmark::State& state)
{
    ensureApplication();
    ChartHost host;
    kv::MonthPageComposer composer(host);
    QImage page;
    const kv::MonthPageComposer::Request request{2026, 3, QStringLiteral("Месяц Март")};
    for (auto _ : state) {
        composer.compose(page, request, {});
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_ComposeMonthPage)->Unit(benchmark::kMillisecond);

// The same through the real main window, shown, as the print command drives it.
static void BM_ComposeMonthPageMainWindow(benchmark::State& state)
{
    ensureApplication();
    QTemporaryDir dir;
    kv::Clock clock;
    clock.setFixedToday(QDate(2026, 6, 15));
    kv::TForm1 main(clock, dir.filePath(QStringLiteral("MY11.INI")));
    main.show();
    QCoreApplication::processEvents();
    kv::MainPrintHost host(main);
    kv::MonthPageComposer composer(host);
    QImage page;
    const kv::MonthPageComposer::Request request{2026, 3, QStringLiteral("Месяц Март")};
    for (auto _ : state) {
        composer.compose(page, request, {});
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_ComposeMonthPageMainWindow)->Unit(benchmark::kMillisecond);
