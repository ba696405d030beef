// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "cli/monthpdf.h"
#include "cli/options.h"

#include "chart/chartrenderer.h"
#include "chart/shownday.h"
#include "controls/faces.h"
#include "core/potential.h"
#include "core/savefile.h"
#include "print/monthcomposer.h"
#include "print/monthpage.h"
#include "print/printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace kv::cli {

namespace {

// The main window's outer size at start and what its frame adds to the client area.
constexpr QSize StartOuterSize(390, 312);
constexpr QSize Frame(8, 32);
// The strips and the panel that share the client area with the chart.
constexpr int MonthStripHeight = 21;
constexpr int WeekdayStripHeight = 19;
constexpr int PanelHeight = 117;
constexpr int StartDaysEachSide = 7;
// The three faces of a day cell: physical, emotional, intellectual.
constexpr std::array<Cycle, 3> CellCycles{Physical, Emotional, Intellectual};

// The main window as the page drives it, without the window: the current date,
// the size, the days shown and the faces it would show.
class HeadlessMainWindow : public PrintHost {
public:
    explicit HeadlessMainWindow(const MonthPageInput& input) : m_in(input), m_current(input.today)
    {
        // The faces keep what they showed before a day that matches no rule: at
        // start the window showed the pickers' first date, then today.
        showFaces(dateOf(CurrentPickerInitial));
        showFaces(input.today);
    }

    void setCurrentDate(QDate date) override { m_current = date; }
    void refreshPerson() override { showFaces(m_current); }
    Faces redrawDay() override
    {
        showFaces(m_current);
        Faces faces;
        for (std::size_t i = 0; i < faces.size(); ++i)
            faces[i] = facePixmap(m_faces[i]);
        return faces;
    }
    QString windowCaption() const override
    {
        return mainCaption(m_in.name, dateOf(m_in.storedBirth), m_in.locale);
    }
    QSize outerSize() const override { return m_outer; }
    void setOuterSize(QSize size) override { m_outer = size; }
    void setDaysShown(int days) override { m_daysShown = days; }
    Band renderPrintBand() override
    {
        const ShownDay shown = shownDay(m_in.storedBirth, m_current, m_in.periods);
        const QSize client = m_outer - Frame;
        ChartInput in;
        in.chartSize = QSize(client.width(),
                             client.height() - MonthStripHeight - WeekdayStripHeight - PanelHeight);
        in.stripSize = QSize(client.width(), WeekdayStripHeight);
        in.monthStripSize = QSize(client.width(), MonthStripHeight);
        in.daysEachSide = m_daysShown;
        in.periods = m_in.periods;
        in.birth = shown.birth;
        in.current = shown.current;
        in.locale = m_in.locale;
        in.font = m_in.font;
        const ChartOutput out = m_renderer.render(in);
        return {out.chart, out.strip, in};
    }
    QFont windowFont() const override { return m_in.font; }
    QLocale locale() const override { return m_in.locale; }
    void compositionStarted() override {}
    void compositionFinished() override {}

private:
    void showFaces(QDate date)
    {
        const ShownDay shown = shownDay(m_in.storedBirth, date, m_in.periods);
        for (std::size_t i = 0; i < CellCycles.size(); ++i) {
            const auto c = static_cast<std::size_t>(CellCycles[i]);
            m_faces[i] =
                potentialFace(cycleTable()[c].indicatorPeriod, shown.dayInCycle[c], m_faces[i]);
        }
    }

    const MonthPageInput& m_in;
    ChartRenderer m_renderer;
    QDate m_current;
    QSize m_outer = StartOuterSize;
    int m_daysShown = StartDaysEachSide;
    std::array<Face, CellCycles.size()> m_faces{NoFace, NoFace, NoFace};
};

void compose(const MonthPageInput& input, MonthPageComposer& composer, QImage& page)
{
    const int month = input.today.month();
    const MonthPageComposer::Request request{
        input.today.year(), month,
        monthLine(QCoreApplication::translate("kv::TForm3", "Месяц"),
                  monthListName(month, input.locale), input.today.year())};
    MonthPageComposer::Hooks hooks;
    hooks.processEvents = [] {}; // nothing else runs
    composer.compose(page, request, hooks);
}

} // namespace

QImage composeMonthPage(const MonthPageInput& input)
{
    HeadlessMainWindow host(input);
    MonthPageComposer composer(host);
    QImage page;
    compose(input, composer, page);
    return page;
}

bool writeMonthPdf(const MonthPageInput& input, const QString& path, QString* error)
{
    HeadlessMainWindow host(input);
    MonthPageComposer composer(host);
    QImage page;
    compose(input, composer, page);
    composer.addCreditLine(page);

    // The printer writes to a file name of its own; the file is put in place
    // in one step only once it is whole.
    const auto fail = [&](const QString& reason) {
        *error = CommandLineText::tr("не удалось записать PDF-файл «%1»: %2").arg(path, reason);
        return false;
    };
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(scratch.errorString());
    const QString draft = scratch.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    preparePdfPrinter(printer, draft);
    if (!printMonthPage(printer, composer.content()))
        return fail(CommandLineText::tr("печать не удалась"));
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        return fail(written.errorString());
    QString reason;
    if (!saveAtomically(path, written.readAll(), &reason))
        return fail(reason);
    return true;
}

} // namespace kv::cli
