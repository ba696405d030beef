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
#include "view/mainlayout.h"
#include "view/mainmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace kv::cli {

namespace {

// The three faces of a day cell: physical, emotional, intellectual.
constexpr std::array<Cycle, 3> CellCycles{Physical, Emotional, Intellectual};

// The main window as the page drives it, without the window: the window's
// model, at the window's size at start, drawn through the same renderer.
class HeadlessMainWindow : public PrintHost {
public:
    explicit HeadlessMainWindow(const MonthPageInput& input) : m_in(input)
    {
        m_model.setPerson(0);
        m_model.setBirthDateOf(input.storedBirth);
        m_model.setPeriods(input.periods);
        // The faces keep what they showed before a day that matches no rule: at
        // start the window showed the pickers' first date, then today.
        showFaces();
        m_model.setCurrentDate(input.today);
        showFaces();
    }

    void setCurrentDate(QDate date) override { m_model.setCurrentDate(date); }
    void refreshPerson() override { showFaces(); }
    Faces redrawDay() override
    {
        showFaces();
        Faces faces;
        for (std::size_t i = 0; i < faces.size(); ++i)
            faces[i] = facePixmap(m_model.face(CellCycles[i]));
        return faces;
    }
    QString windowCaption() const override
    {
        return mainCaption(m_in.name, dateOf(m_model.birth()), m_in.locale);
    }
    QSize outerSize() const override { return m_outer; }
    void setOuterSize(QSize size) override { m_outer = size; }
    void setDaysShown(int days) override { m_model.setDaysShown(days); }
    Band renderPrintBand() override
    {
        const ChartInput in = m_model.chartInput(
            MainModel::surfaceOf(m_outer - mainlayout::Frame, m_in.font, m_in.locale));
        const ChartOutput out = m_renderer.render(in);
        return {out.chart, out.strip, in};
    }
    QFont windowFont() const override { return m_in.font; }
    QLocale locale() const override { return m_in.locale; }
    void compositionStarted() override {}
    void compositionFinished() override {}

private:
    void showFaces()
    {
        m_model.publishShown();
        for (const Cycle c : CellCycles)
            m_model.showPotential(c);
    }

    const MonthPageInput& m_in;
    MainModel m_model;
    ChartRenderer m_renderer;
    QSize m_outer = mainlayout::StartOuterSize;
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
    {
        QPdfWriter printer(draft);
        preparePdfWriter(printer);
        if (!printMonthPage(printer, composer.content()))
            return fail(CommandLineText::tr("печать не удалась"));
    }
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        return fail(written.errorString());
    QString reason;
    if (!saveAtomically(path, written.readAll(), &reason))
        return fail(reason);
    return true;
}

} // namespace kv::cli
