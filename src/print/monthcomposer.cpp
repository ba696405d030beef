// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/monthcomposer.h"

#include "print/monthpage.h"

#include <QCoreApplication>
#include <QPainter>

namespace kv {

namespace {

bool s_composing = false;

// The window's size and day count while the band is rendered.
constexpr QSize BandWindowSize(600, 312);
constexpr int BandDaysEachSide = 15;
constexpr int RestoredDaysEachSide = 7;

class ComposingGuard {
public:
    explicit ComposingGuard(PrintHost& host) : m_host(host)
    {
        s_composing = true;
        m_host.compositionStarted();
    }
    ~ComposingGuard()
    {
        m_host.compositionFinished();
        s_composing = false;
    }
    ComposingGuard(const ComposingGuard&) = delete;
    ComposingGuard& operator=(const ComposingGuard&) = delete;

private:
    PrintHost& m_host;
};

// The seven names of one weekday header, pending events processed after each
// and once more at the end.
void drawHeaderRun(QImage& page, int x, QDate monday, const QLocale& locale,
                   const std::function<void()>& processEvents)
{
    for (int n = 0; n < 7; ++n) {
        {
            QPainter painter(&page);
            drawWeekdayName(painter, x + n * HeaderPitch, monday.addDays(n), locale);
        }
        processEvents();
    }
    processEvents();
}

} // namespace

bool MonthPageComposer::composing()
{
    return s_composing;
}

bool MonthPageComposer::compose(QImage& page, const Request& request, const Hooks& given)
{
    if (s_composing)
        return false;
    const ComposingGuard guard(m_host);

    Hooks hooks = given;
    if (!hooks.processEvents)
        hooks.processEvents = [] { QCoreApplication::processEvents(); };
    if (!hooks.progress)
        hooks.progress = [](int) {};
    if (!hooks.pageShown)
        hooks.pageShown = [](bool) {};
    if (!hooks.pageChanged)
        hooks.pageChanged = [] {};
    if (page.size() != QSize(PageWidth, PageHeight))
        page = QImage(PageWidth, PageHeight, QImage::Format_RGB32);

    layOutGrid(page, request, hooks);
    addBandAndTitles(page, request, hooks);
    return true;
}

void MonthPageComposer::layOutGrid(QImage& page, const Request& request, const Hooks& hooks)
{
    const QDate first(request.year, request.month, 1);
    m_host.setCurrentDate(first);
    m_host.refreshPerson();
    {
        QPainter painter(&page);
        clearPage(painter, page.size());
    }
    hooks.pageChanged();

    m_layout = layoutMonth(request.year, request.month, anchorSize(m_host.windowFont()));
    const QLocale locale = m_host.locale();
    std::size_t nextHeader = 0;
    hooks.pageShown(false);
    for (const GridCell& cell : m_layout.cells) {
        const PrintHost::Faces faces = m_host.redrawDay();
        m_host.setCurrentDate(first.addDays(cell.day));
        hooks.processEvents();
        {
            QPainter painter(&page);
            drawDayNumber(painter, cell);
            drawCellFaces(painter, cell.anchor, faces);
        }
        if (nextHeader < m_layout.headers.size() && m_layout.headers[nextHeader].day == cell.day)
            drawHeaderRun(page, m_layout.headers[nextHeader++].x, first.addDays(cell.day - 1),
                          locale, hooks.processEvents);
        hooks.progress(3 * cell.day);
        if (cell.column == 7 || cell.day == m_layout.daysInMonth())
            hooks.processEvents();
    }
    hooks.pageShown(true);
    hooks.pageChanged();
}

void MonthPageComposer::addBandAndTitles(QImage& page, const Request& request, const Hooks& hooks)
{
    const QSize noted = m_host.outerSize();
    m_host.setOuterSize(BandWindowSize);
    m_host.setDaysShown(BandDaysEachSide);
    m_host.setCurrentDate(QDate(request.year, request.month, 16));
    const PrintHost::Band band = m_host.renderPrintBand();
    {
        QPainter painter(&page);
        drawBand(painter, page.size(), band);
        drawTitles(painter, page.size(), m_host.windowCaption(), request.monthLine);
        drawLegend(painter, page.size());
    }
    m_host.setOuterSize(noted);
    m_host.setDaysShown(RestoredDaysEachSide);
    hooks.pageChanged();
}

} // namespace kv
