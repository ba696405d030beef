// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/monthcomposer.h"

#include "print/monthpage.h"

#include <QCoreApplication>
#include <QPainter>

namespace kv {

namespace {

// One flag for the whole file, so only one month page is composed at a time, whatever the number
// of composers.
bool s_composing = false;

// The window's size and day count while the band is rendered.
constexpr QSize BandWindowSize(600, 312);
constexpr int BandDaysEachSide = 15;
constexpr int RestoredDaysEachSide = 7;
constexpr QSize Page(PageWidth, PageHeight);

// The constructor sets the flag and tells the host that composing started; the destructor undoes
// both on every exit from compose().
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
void drawHeaderRun(QImage& page, int x, std::optional<int> earlierX, QDate monday,
                   const QLocale& locale, const std::function<void()>& processEvents)
{
    for (int n = 0; n < 7; ++n) {
        {
            // The painter ends before pending events run, so anything painted from the page during
            // processEvents sees the finished name.
            QPainter painter(&page);
            // The earlier header's names are offset by the same step: name n sits at earlierX + n
            // × HeaderPitch.
            drawWeekdayName(painter, x + n * HeaderPitch, monday.addDays(n), locale,
                            earlierX ? std::optional<int>(*earlierX + n * HeaderPitch)
                                     : std::nullopt);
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
    // A nested call, which can come through processEvents, returns false and leaves the page
    // untouched.
    if (s_composing)
        return false;
    const ComposingGuard guard(m_host);

    // A missing hook becomes a no-op, except processEvents, which defaults to the application's
    // event loop.
    Hooks hooks = given;
    if (!hooks.processEvents)
        hooks.processEvents = [] { QCoreApplication::processEvents(); };
    if (!hooks.progress)
        hooks.progress = [](int) {};
    if (!hooks.pageShown)
        hooks.pageShown = [](bool) {};
    if (!hooks.pageChanged)
        hooks.pageChanged = [] {};
    // A ratio of zero or below counts as 1.0. The page image is replaced only when its size or
    // ratio differs.
    const qreal ratio = request.devicePixelRatio > 0 ? request.devicePixelRatio : 1.0;
    if (page.size() != pageImage(ratio).size() || page.devicePixelRatio() != ratio)
        page = pageImage(ratio);
    m_content = PageContent();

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
        clearPage(painter, Page);
    }
    m_content.cleared = true;
    hooks.pageChanged();

    m_layout = layoutMonth(request.year, request.month, anchorSize(m_host.windowFont()));
    const QLocale locale = m_host.locale();
    m_content.locale = locale;
    std::size_t nextHeader = 0;
    hooks.pageShown(false);
    for (const GridCell& cell : m_layout.cells) {
        // The faces are read for the date set in the previous step, and then the date moves one
        // day on. Because cell.day counts from 1, first.addDays(cell.day) is the next cell's date:
        // cell 1 reads the 1st and sets the 2nd.
        const PrintHost::Faces faces = m_host.redrawDay();
        m_host.setCurrentDate(first.addDays(cell.day));
        hooks.processEvents();
        {
            QPainter painter(&page);
            drawDayNumber(painter, cell);
            drawCellFaces(painter, cell.anchor, faces);
        }
        m_content.cells.push_back({cell, faces});
        // Headers are consumed in order, each one when its day's cell is reached, so the layout
        // must list them by ascending day.
        if (nextHeader < m_layout.headers.size() && m_layout.headers[nextHeader].day == cell.day) {
            const int x = m_layout.headers[nextHeader++].x;
            const QDate monday = first.addDays(cell.day - 1);
            const std::optional<int> earlierX =
                m_content.headers.empty() ? std::nullopt
                                          : std::optional<int>(m_content.headers.back().x);
            m_content.headers.push_back({cell.day, x, monday});
            drawHeaderRun(page, x, earlierX, monday, locale, hooks.processEvents);
        }
        // Progress runs three units a day, so day 31 reports 93.
        hooks.progress(3 * cell.day);
        // Events also run after each week's last column and after the month's last day.
        if (cell.column == 7 || cell.day == m_layout.daysInMonth())
            hooks.processEvents();
    }
    hooks.pageShown(true);
    hooks.pageChanged();
}

void MonthPageComposer::addBandAndTitles(QImage& page, const Request& request, const Hooks& hooks)
{
    // The host's size is saved, the band is rendered at 600 by 312 with 15 days each side of the
    // 16th, and then the size is restored. Afterwards the days shown are set to 7 each side.
    const QSize noted = m_host.outerSize();
    m_host.setOuterSize(BandWindowSize);
    m_host.setDaysShown(BandDaysEachSide);
    m_host.setCurrentDate(QDate(request.year, request.month, 16));
    m_content.band = m_host.renderPrintBand();
    m_content.titles = true;
    m_content.title = m_host.windowCaption();
    m_content.monthLine = request.monthLine;
    m_content.legend = true;
    {
        QPainter painter(&page);
        drawBand(painter, Page, *m_content.band);
        drawTitles(painter, Page, m_content.title, m_content.monthLine);
        drawLegend(painter, Page);
    }
    m_host.setOuterSize(noted);
    m_host.setDaysShown(RestoredDaysEachSide);
    hooks.pageChanged();
}

void MonthPageComposer::addCreditLine(QImage& page)
{
    // A null page gets a new page at ratio 1.0.
    if (page.isNull())
        page = pageImage(1.0);
    // A page never composed is copied before the credit line is drawn on it.
    if (!m_content.cleared && m_content.picture.isNull())
        m_content.picture = page.copy(); // a page that was never composed
    m_content.creditLine = true;
    QPainter painter(&page);
    drawCreditLine(painter, Page);
}

} // namespace kv
