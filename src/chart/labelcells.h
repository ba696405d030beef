// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

// The texts of the chart's strips and day numbers, and the pictures of them
// that a renderer keeps.

#include <QDate>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QString>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace kv {
struct ChartInput;
} // namespace kv

namespace kv::chart {

// Cuts to at most `length` UTF-16 units without splitting a surrogate pair.
QString cut(QString text, int length);
// The month strip's name of a month and the weekday strip's name of a day.
QString monthText(const QLocale& locale, int month);
QString weekdayText(const QLocale& locale, int isoDay);
// The faces of the month and weekday strips, derived from the chart's font:
// smoothed in grey so that their small sizes stay legible.
QFont monthFont(QFont font);
QFont weekdayFont(QFont font);

// One name of the weekday strip as the renderer places it: the day's column
// starts at x (strip pixels), the name's left edge lies half a day further.
struct StripName {
    int x = 0;
    int dayWidth = 0;
    int isoDay = 0; // 1 = Monday ... 7 = Sunday (red)
    QString text;
};
// The names of the weekday strip of a render, for a picture that draws them at
// its own scale over the strip's frame; none where the days are too narrow.
std::vector<StripName> weekdayNames(const ChartInput& input);

// Consecutive days from a start date, without a calendar lookup per day.
class DayWalker {
public:
    explicit DayWalker(QDate date) { set(date); }

    bool valid() const { return m_valid; }
    int day() const { return m_day; }
    int month() const { return m_month; }
    int isoDay() const { return m_isoDay; } // 1 = Monday ... 7 = Sunday

    void next();

private:
    void set(QDate date);

    bool m_valid = false;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_isoDay = 0;
    int m_daysInMonth = 0;
};

// The pictures of every label of one font and locale, each rendered on its
// first use: a redraw then only copies them, which keeps it close to the
// cost of filling the chart. Each is the text's cell as GDI draws text with
// an opaque background: advance width by font height, clInfoBk behind the glyphs.
class LabelCells {
public:
    LabelCells(const QFont& font, const QLocale& locale);

    bool matches(const QFont& font, const QLocale& locale) const
    {
        return m_original == font && m_locale == locale;
    }

    const QImage& dayNumber(int day);
    const QImage& month(int month);
    // The first of a month: a bar, then the name, 12 characters at most.
    const QImage& newMonth(int month);
    // Sundays in red.
    const QImage& weekday(int isoDay);

private:
    template <std::size_t N, typename Render>
    static const QImage& get(std::array<std::optional<QImage>, N>& cells, int index, Render render);

    QFont m_original;
    QFont m_font; // the day numbers'
    QFont m_monthFont;
    QFont m_small; // the weekday strip's
    QLocale m_locale;
    std::array<std::optional<QImage>, 32> m_days;
    std::array<std::optional<QImage>, 13> m_months;
    std::array<std::optional<QImage>, 13> m_newMonths;
    std::array<std::optional<QImage>, 8> m_weekdays;
};

// The label cells of the few fonts and locales one renderer meets.
class LabelCache {
public:
    LabelCells& cells(const QFont& font, const QLocale& locale);

private:
    std::vector<std::unique_ptr<LabelCells>> m_entries;
};

} // namespace kv::chart
