// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "fakeprinthost.h"

#include "core/appinfo.h"
#include "core/language.h"

#include <QApplication>

namespace kvtest {

void FakeHost::setCurrentDate(QDate date)
{
    // The date is kept before logging, so an onCall hook already sees the new day in current.
    current = date;
    note(QStringLiteral("date %1").arg(date.toString(Qt::ISODate)));
}

void FakeHost::refreshPerson()
{
    m_caption = kv::AppTitle + QStringLiteral("  Зарен Ольвин (15.06.1976)");
    // Rendering refreshes m_days, which chooseFaces() then reads; swapped, the faces would follow
    // the previous chart.
    render();
    chooseFaces();
    note(QStringLiteral("refresh"));
}

kv::PrintHost::Faces FakeHost::redrawDay()
{
    render();
    chooseFaces();
    dayRenders.push_back(current);
    note(QStringLiteral("day"));
    // A test's facesFor replaces the computed faces, but the render, the face choice and the log
    // entry still happen first.
    if (facesFor)
        return facesFor(current);
    Faces faces;
    for (std::size_t i = 0; i < faces.size(); ++i)
        faces[i] = kv::facePixmap(m_faces[i]);
    return faces;
}

void FakeHost::setOuterSize(QSize size)
{
    outer = size;
    note(QStringLiteral("size %1x%2").arg(size.width()).arg(size.height()));
}

void FakeHost::setDaysShown(int days)
{
    // Only a real change redraws, but every call is logged, so repeated settings show in the log
    // too.
    const bool changed = days != daysShown;
    daysShown = days;
    if (changed)
        render();
    note(QStringLiteral("days %1").arg(days));
}

kv::PrintHost::Band FakeHost::renderPrintBand()
{
    // The window state is recorded before rendering, as the composer left it for this band.
    bandCalls.push_back({current, daysShown, outer});
    lastBand = render();
    note(QStringLiteral("band"));
    // The input is rebuilt from the same state, so it matches what render() just drew.
    return {lastBand.chart, lastBand.strip, chartInput()};
}

QFont FakeHost::windowFont() const
{
    return QApplication::font();
}

QLocale FakeHost::locale() const
{
    // As the main window's: the display locale of the language installed.
    return kv::displayLocale(kv::currentLanguage());
}

void FakeHost::compositionStarted()
{
    ++started;
    note(QStringLiteral("started"));
}

void FakeHost::compositionFinished()
{
    ++finished;
    note(QStringLiteral("finished"));
}

kv::ChartInput FakeHost::chartInput() const
{
    // For the default 390x312 window, the client is 382x280 and the chart 382 by 123 (280 - 21 -
    // 19 - 117).
    const QSize client = outer - QSize(8, 32);
    kv::ChartInput input;
    input.chartSize = QSize(client.width(), client.height() - 21 - 19 - 117);
    input.stripSize = QSize(client.width(), 19);
    input.monthStripSize = QSize(client.width(), 21);
    input.daysEachSide = daysShown;
    input.periods = kv::periods(kv::PeriodSet::Standard);
    input.birth = birth;
    input.current = kv::dateValue(current, currentTime);
    input.locale = locale();
    input.font = windowFont();
    return input;
}

kv::ChartOutput FakeHost::render()
{
    kv::ChartOutput out = m_renderer.render(chartInput());
    m_days = out.dayInCycle;
    return out;
}

void FakeHost::chooseFaces()
{
    // Each face depends on its period, the day in that cycle and the face held before, so one
    // choice carries into the next.
    static const int periods[3] = {23, 28, 33};
    for (std::size_t i = 0; i < m_faces.size(); ++i)
        m_faces[i] = kv::potentialFace(periods[i], m_days[i], m_faces[i]);
}

void FakeHost::note(const QString& line)
{
    // The line is logged before the hook runs, so onCall finds it already in log.
    log << line;
    if (onCall)
        onCall(line);
}

} // namespace kvtest
