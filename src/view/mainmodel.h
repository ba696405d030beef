// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "chart/chartrenderer.h"
#include "core/biorhythm.h"
#include "core/daystate.h"
#include "core/potential.h"
#include "view/mainlayout.h"

#include <QDate>
#include <QFont>
#include <QLocale>
#include <QSize>
#include <array>
#include <optional>

namespace kv {

// What the main window shows, without the window: the person, the two dates,
// the days shown, the period set and the intuitive option, and what follows
// from them (the chart's input, the published numbers, the faces of the
// potential indicators). The main window shows it and its controls change
// it; the print window moves it through a month and the command line's month
// page composes from one of its own.
class MainModel {
public:
    // The pictures' sizes in the window, and what the window draws them with.
    struct Surface {
        QSize chart;
        QSize strip;
        QSize monthStrip;
        QFont font;
        QLocale locale;
        qreal devicePixelRatio = 1.0;
    };
    // The surface of a window with this client area.
    static Surface surfaceOf(QSize client, const QFont& font, const QLocale& locale);

    // The register line shown; -1 while nobody is.
    int person() const { return m_person; }
    void setPerson(int index) { m_person = index; }
    bool anybody() const { return m_person >= 0; }

    // The two dates with the times of day the pickers keep.
    DateValue birth() const { return m_birth; }
    void setBirth(DateValue birth) { m_birth = birth; }
    // A stored birth date as the birth-date picker takes it: the date, with
    // the picker's own time of day.
    void setBirthDateOf(DateValue stored);
    DateValue current() const { return m_current; }
    void setCurrent(DateValue current) { m_current = current; }
    QDate currentDate() const { return dateOf(m_current); }
    // Another current date; the time of day stays.
    void setCurrentDate(QDate date);

    int daysShown() const { return m_daysShown; }
    void setDaysShown(int days) { m_daysShown = days; }
    const Periods& periods() const { return m_periods; }
    void setPeriodSet(PeriodSet set) { m_periods = kv::periods(set); }
    void setPeriods(const Periods& periods) { m_periods = periods; }
    bool intuitive() const { return m_intuitive; }
    void setIntuitive(bool on) { m_intuitive = on; }

    // The chart of the state on a surface; curves only while somebody is shown.
    ChartInput chartInput(const Surface& surface) const;
    // The numbers of the state, as the chart of chartInput() publishes them.
    CycleDays shownNumbers() const;

    // What the labels show: the numbers the last chart published (nothing
    // while nobody is shown), or a comparison chart's.
    const std::optional<CycleDays>& published() const { return m_published; }
    // The state's own numbers become the published ones, or none when nobody is shown.
    void publishShown();
    void publish(const CycleDays& days) { m_published = days; }

    // The face each potential indicator shows (NoFace before the first).
    Face face(Cycle cycle) const { return m_faces[static_cast<std::size_t>(cycle)]; }
    // Lets the cycle's indicator follow the published day under an integer
    // period (the cycle's own by default); a day that matches no rule keeps
    // the face. True when it changed.
    bool showPotential(Cycle cycle, int period);
    bool showPotential(Cycle cycle)
    {
        return showPotential(cycle, cycleTable()[static_cast<std::size_t>(cycle)].indicatorPeriod);
    }

private:
    int m_person = -1;
    DateValue m_birth = BirthPickerInitial;
    DateValue m_current = CurrentPickerInitial;
    int m_daysShown = mainlayout::StartDaysEachSide;
    Periods m_periods = kv::periods(PeriodSet::Precise);
    bool m_intuitive = false;
    std::optional<CycleDays> m_published;
    std::array<Face, CycleCount> m_faces{};
};

} // namespace kv
