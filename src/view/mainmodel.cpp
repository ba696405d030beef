// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "view/mainmodel.h"

namespace kv {

// The chart gets the client height that the month strip, the weekday strip and the panel leave
// free. At the start size of 382×280, that is 382×(280−21−19−117) = 382×123. The device pixel
// ratio is not set here, so it stays at the struct's default of 1.
MainModel::Surface MainModel::surfaceOf(QSize client, const QFont& font, const QLocale& locale)
{
    Surface surface;
    surface.chart = mainlayout::chartSize(client);
    surface.strip = mainlayout::stripSize(client);
    surface.monthStrip = mainlayout::monthStripSize(client);
    surface.font = font;
    surface.locale = locale;
    return surface;
}

void MainModel::setBirthDateOf(DateValue stored)
{
    // Only the date part of stored is taken. The time of day already held in m_birth is kept, so
    // the stored value's own time never reaches the picker.
    m_birth = dateValue(dateOf(stored), timeOfDay(m_birth));
}

void MainModel::setCurrentDate(QDate date)
{
    m_current = dateValue(date, timeOfDay(m_current));
}

ChartInput MainModel::chartInput(const Surface& surface) const
{
    ChartInput in;
    in.chartSize = surface.chart;
    in.stripSize = surface.strip;
    in.monthStripSize = surface.monthStrip;
    in.daysEachSide = m_daysShown;
    in.periods = m_periods;
    in.birth = m_birth;
    in.current = m_current;
    in.intuitive = m_intuitive;
    in.curves = anybody();
    in.locale = surface.locale;
    in.font = surface.font;
    in.devicePixelRatio = surface.devicePixelRatio;
    return in;
}

CycleDays MainModel::shownNumbers() const
{
    return cycleDays(m_birth, m_current, m_periods);
}

void MainModel::publishShown()
{
    // With nobody shown, the published numbers are cleared instead of being computed from the
    // pickers' defaults.
    if (anybody())
        m_published = shownNumbers();
    else
        m_published.reset();
}

// Returns false and leaves the face alone when nothing is published, when potentialFace finds no
// rule (NoFace), or when it gives back the face already shown. So true means the indicator needs
// redrawing.
bool MainModel::showPotential(Cycle cycle, int period)
{
    const auto n = static_cast<std::size_t>(cycle);
    const Face previous = m_faces[n];
    if (!m_published)
        return false;
    const Face face = potentialFace(period, m_published->day[n], previous);
    if (face == NoFace || face == previous)
        return false;
    m_faces[n] = face;
    return true;
}

} // namespace kv
