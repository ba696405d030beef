// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "chart/labelcells.h"

#include "chart/canvas.h"
#include "chart/chartrenderer.h"
#include "chart/layout.h"
#include "core/datevalue.h"

#include <QFontMetrics>
#include <QPainter>

namespace kv {

namespace chart {

namespace {

// Renders the text as one opaque cell: the width is the text's horizontal advance, the height is
// the font's height, and the glyphs sit on the baseline at the ascent. An empty text or a font
// with no height gives a null image, and the caches below keep that null image as the label's
// picture.
QImage renderCell(const QFont& font, const QString& text, QRgb colour)
{
    const QImage probe(1, 1, QImage::Format_RGB32); // metrics as on the pictures
    const QFontMetrics metrics(font, &probe);
    const int width = metrics.horizontalAdvance(text);
    if (width <= 0 || metrics.height() <= 0)
        return QImage();
    QImage cell(width, metrics.height(), QImage::Format_RGB32);
    cell.fill(infoBk());
    QPainter painter(&cell);
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.drawText(0, metrics.ascent(), text);
    return cell;
}

// Grey only: colour fringes would show on the cells copied at fixed places.
constexpr auto Smoothed =
    static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::NoSubpixelAntialias);

} // namespace

QFont monthFont(QFont font)
{
    // Aliased, the face's hinted advances tear names apart ("ян варь").
    font.setStyleStrategy(Smoothed);
    return font;
}

QFont weekdayFont(QFont font)
{
    // At 8 pixels only a face hinted for the screen keeps "ср" and "пн" apart;
    // full hinting puts its stems on whole pixels, dark instead of blurred.
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setPixelSize(8); // 6 points at 96 dpi
    font.setStyleStrategy(Smoothed);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QString cut(QString text, int length)
{
    // Counts UTF-16 units. If the cut ends on a high surrogate, that unit goes too, so a length of
    // 10 over a pair in units 10 and 11 leaves 9 units.
    if (text.size() > length) {
        text.truncate(length);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

QString monthText(const QLocale& locale, int month)
{
    return cut(locale.standaloneMonthName(month), 10);
}

QString weekdayText(const QLocale& locale, int isoDay)
{
    return cut(locale.dayName(isoDay, QLocale::ShortFormat), 10);
}

std::vector<StripName> weekdayNames(const ChartInput& input)
{
    // The renderer's rule: a name for every day whose column is wider than 16 pixels.
    std::vector<StripName> names;
    const Layout layout = chartLayout(input);
    // For example, a 140-pixel chart with 20-pixel days gives a name at x = 0, 20, ... 140, which
    // is eight names. An invalid date skips its name but still moves x on.
    if (layout.dayWidth <= 16 || input.stripSize.isEmpty())
        return names;
    DayWalker date(dateOf(input.current).addDays(-layout.daysEachSide));
    for (int x = 0; x <= layout.width; x += layout.dayWidth, date.next())
        if (date.valid())
            names.push_back(
                {x, layout.dayWidth, date.isoDay(), weekdayText(input.locale, date.isoDay())});
    return names;
}

void DayWalker::next()
{
    // Once the walk has left QDate's range it stays invalid, and every later day is skipped.
    if (!m_valid)
        return;
    // Wraps 7 to 1, so Sunday (7) becomes Monday (1) and Wednesday (3) becomes Thursday (4).
    m_isoDay = m_isoDay % 7 + 1;
    if (++m_day > m_daysInMonth)
        set(QDate(m_year, m_month, m_daysInMonth).addDays(1));
}

void DayWalker::set(QDate date)
{
    m_valid = date.isValid();
    if (!m_valid)
        return;
    date.getDate(&m_year, &m_month, &m_day);
    m_isoDay = date.dayOfWeek();
    m_daysInMonth = date.daysInMonth();
}

LabelCells::LabelCells(const QFont& font, const QLocale& locale)
    : m_original(font), m_font(font), m_monthFont(monthFont(font)), m_small(weekdayFont(font)),
      m_locale(locale)
{
    // m_original keeps the font as given, so matches compares it with the caller's font rather
    // than with this aliased copy.
    m_font.setStyleStrategy(QFont::NoAntialias);
}

template <std::size_t N, typename Render>
const QImage& LabelCells::get(std::array<std::optional<QImage>, N>& cells, int index, Render render)
{
    static const QImage none;
    // An index outside the array gets one shared null image. Otherwise the cell is rendered on its
    // first request, and the reference lives as long as this LabelCells.
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return none;
    auto& cell = cells[static_cast<std::size_t>(index)];
    if (!cell)
        cell = render();
    return *cell;
}

const QImage& LabelCells::dayNumber(int day)
{
    return get(m_days, day, [&] { return renderCell(m_font, QString::number(day), Black); });
}

const QImage& LabelCells::month(int month)
{
    return get(m_months, month,
               [&] { return renderCell(m_monthFont, monthText(m_locale, month), Black); });
}

const QImage& LabelCells::newMonth(int month)
{
    return get(m_newMonths, month, [&] {
        // The bar and its space count toward the 12 units, which leaves the name at most 10.
        const QString text = cut(QStringLiteral("| ") + monthText(m_locale, month), 12);
        return renderCell(m_monthFont, text, Black);
    });
}

const QImage& LabelCells::weekday(int isoDay)
{
    return get(m_weekdays, isoDay, [&] {
        // Qt numbers Sunday 7, and only Sunday is drawn in Red.
        return renderCell(m_small, weekdayText(m_locale, isoDay), isoDay == 7 ? Red : Black);
    });
}

LabelCells& LabelCache::cells(const QFont& font, const QLocale& locale)
{
    for (const auto& entry : m_entries)
        if (entry->matches(font, locale))
            return *entry;
    // At eight entries the earliest added is erased before the new one is pushed. A reference
    // returned for it must not be held across a call that may evict it.
    if (m_entries.size() >= 8)
        m_entries.erase(m_entries.begin());
    m_entries.push_back(std::make_unique<LabelCells>(font, locale));
    return *m_entries.back();
}

} // namespace chart

TDayLabel GetDayLabel(DateValue current, int offset, const QLocale& locale)
{
    TDayLabel label;
    const QDate date = dateOf(current).addDays(offset);
    // A date outside QDate's range leaves every text empty and WeekDay at 0.
    if (!date.isValid())
        return label;
    label.DayText = QString::number(date.day());
    label.MonthText = chart::monthText(locale, date.month());
    label.WeekdayText = chart::weekdayText(locale, date.dayOfWeek());
    // Turns Qt's Monday = 1 ... Sunday = 7 into Sunday = 1: Sunday gives 7 % 7 + 1 = 1 and Monday
    // gives 1 % 7 + 1 = 2.
    label.WeekDay = date.dayOfWeek() % 7 + 1;
    return label;
}

} // namespace kv
