#include "main/chartrenderer.h"

#include "core/palette.h"
#include "main/chartrenderer_p.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace kv {

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Red = qRgb(0xFF, 0, 0);

QRgb infoBk()
{
    return clInfoBk.rgb();
}

// Cuts to at most `length` UTF-16 units without splitting a surrogate pair.
QString cut(QString text, int length)
{
    if (text.size() > length) {
        text.truncate(length);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

// Month and weekday names of the locale, looked up once per name and redraw.
class DayNames {
public:
    explicit DayNames(const QLocale& locale) : m_locale(locale) {}

    TDayLabel label(QDate date)
    {
        TDayLabel result;
        if (!date.isValid())
            return result;
        result.DayText = QString::number(date.day());
        const int month = date.month();
        QString& monthName = m_months[static_cast<std::size_t>(month - 1)];
        if (monthName.isNull())
            monthName = cut(m_locale.standaloneMonthName(month), 10);
        result.MonthText = monthName;
        const int dayOfWeek = date.dayOfWeek(); // 1 = Monday ... 7 = Sunday
        QString& weekdayName = m_weekdays[static_cast<std::size_t>(dayOfWeek - 1)];
        if (weekdayName.isNull())
            weekdayName = cut(m_locale.dayName(dayOfWeek, QLocale::ShortFormat), 10);
        result.WeekdayText = weekdayName;
        result.WeekDay = dayOfWeek % 7 + 1;
        return result;
    }

private:
    const QLocale& m_locale;
    std::array<QString, 12> m_months;
    std::array<QString, 7> m_weekdays;
};

// Pixel access to a Format_RGB32 image with the GDI conventions: ranges are
// half-open (x1 ... x2 - 1), everything is clipped to the image.
class Canvas {
public:
    explicit Canvas(QImage& image)
        : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()),
          m_height(image.height())
    {
    }

    QRgb* row(int y) { return reinterpret_cast<QRgb*>(m_bits + y * m_stride); }

    void fill(int x1, int y1, int x2, int y2, QRgb colour)
    {
        x1 = std::max(x1, 0);
        y1 = std::max(y1, 0);
        x2 = std::min(x2, m_width);
        y2 = std::min(y2, m_height);
        if (x1 >= x2)
            return;
        for (int y = y1; y < y2; ++y)
            std::fill(row(y) + x1, row(y) + x2, colour);
    }

    // A GDI rectangle: clInfoBk inside a black one-pixel frame, all within
    // x1 ... x2 - 1 by y1 ... y2 - 1.
    void rectangle(int x1, int y1, int x2, int y2)
    {
        if (x2 <= x1 || y2 <= y1)
            return;
        fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, infoBk());
        fill(x1, y1, x2, y1 + 1, Black);
        fill(x1, y2 - 1, x2, y2, Black);
        fill(x1, y1, x1 + 1, y2, Black);
        fill(x2 - 1, y1, x2, y2, Black);
    }

    void blit(const QImage& cell, int x, int y)
    {
        const int x1 = std::max(x, 0);
        const int x2 = std::min(x + cell.width(), m_width);
        const int y1 = std::max(y, 0);
        const int y2 = std::min(y + cell.height(), m_height);
        if (x1 >= x2)
            return;
        const auto bytes = static_cast<std::size_t>(x2 - x1) * sizeof(QRgb);
        for (int row = y1; row < y2; ++row) {
            const auto* source =
                reinterpret_cast<const QRgb*>(cell.constScanLine(row - y)) + (x1 - x);
            std::memcpy(this->row(row) + x1, source, bytes);
        }
    }

private:
    uchar* m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
};

// Text as GDI draws it with an opaque background: the cell of the text
// (advance width by font height) in clInfoBk with the glyphs on it. The few
// dozen distinct labels are rendered once and then copied, which keeps a
// redraw close to the cost of filling the picture.
class TextCells {
public:
    struct Font {
        QFont font;
        int ascent = 0;
        int height = 0;
        std::array<std::map<QString, QImage>, 2> cells; // black, red
    };

    Font& font(const QFont& font)
    {
        const QString key = font.key();
        auto found = m_fonts.find(key);
        if (found != m_fonts.end())
            return *found->second;
        auto entry = std::make_unique<Font>();
        entry->font = font;
        entry->font.setStyleStrategy(QFont::NoAntialias);
        const QImage probe(1, 1, QImage::Format_RGB32);
        const QFontMetrics metrics(entry->font, &probe);
        entry->ascent = metrics.ascent();
        entry->height = metrics.height();
        return *m_fonts.emplace(key, std::move(entry)).first->second;
    }

    const QImage& cell(Font& font, const QString& text, QRgb colour)
    {
        auto& cells = font.cells[colour == Black ? 0 : 1];
        auto found = cells.find(text);
        if (found != cells.end())
            return found->second;
        if (++m_count > MaxCells) { // unusual fonts or locales: start over
            for (auto& [key, entry] : m_fonts)
                for (auto& map : entry->cells)
                    map.clear();
            m_count = 1;
        }
        return cells.emplace(text, render(font, text, colour)).first->second;
    }

private:
    static constexpr int MaxCells = 4096;

    static QImage render(const Font& font, const QString& text, QRgb colour)
    {
        const QImage probe(1, 1, QImage::Format_RGB32);
        const int width = QFontMetrics(font.font, &probe).horizontalAdvance(text);
        if (width <= 0 || font.height <= 0)
            return QImage();
        QImage cell(width, font.height, QImage::Format_RGB32);
        cell.fill(infoBk());
        QPainter painter(&cell);
        painter.setFont(font.font);
        painter.setPen(QColor(colour));
        painter.drawText(0, font.ascent, text);
        return cell;
    }

    std::map<QString, std::unique_ptr<Font>> m_fonts;
    int m_count = 0;
};

TextCells& textCells()
{
    thread_local TextCells cells;
    return cells;
}

bool usablePeriod(double period)
{
    return std::isfinite(period) && period > 0;
}

bool usableElapsed(double elapsed)
{
    return std::isfinite(elapsed) && std::abs(elapsed) < 1e12;
}

QImage blankImage(QSize size, QRgb colour)
{
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(colour);
    return image;
}

bool anyFlag(const std::array<int, CycleCount>& flags, int value)
{
    return std::find(flags.begin(), flags.end(), value) != flags.end();
}

// The weekday strip as its widget shows it: the bitmap without its last two
// rows, squeezed by one row, nearest row without smoothing (rows are taken
// from the top, so only the strip's lowest row falls out).
QImage showStrip(const QImage& strip, QSize shownSize)
{
    QImage shown = blankImage(shownSize, infoBk());
    if (shown.isNull())
        return shown;
    const int sourceRows = std::min(strip.height() - 2, shownSize.height());
    const int targetRows = shownSize.height() - 1;
    const auto bytes =
        static_cast<std::size_t>(std::min(strip.width(), shown.width())) * sizeof(QRgb);
    for (int y = 0; y < targetRows && sourceRows > 0; ++y) {
        const auto source =
            static_cast<int>(static_cast<std::int64_t>(y) * sourceRows / targetRows);
        std::memcpy(shown.scanLine(y), strip.constScanLine(source), bytes);
    }
    return shown;
}

struct Layout {
    int width = 0;
    int height = 0;
    int daysEachSide = 0;
    int dayWidth = 0;
    int centre = 0;
    int amplitude = 0;
    int axis = 0;
    int dashStep = 0;
};

// Steps 6 to 12 of a pass that draws: the strips' frames, the chart's lines,
// the days with their labels, the curves.
void drawPass(const ChartInput& input, const Layout& layout, const chart::CurvePass& curves,
              chart::CurveDrawer drawer, QImage& chartImage, QImage& strip, QImage& monthStrip)
{
    Canvas month(monthStrip);
    month.rectangle(0, 3, monthStrip.width() - 1, monthStrip.height() + 1);
    Canvas weekdays(strip);
    weekdays.rectangle(0, -1, strip.width() - 1, strip.height() - 5);

    const int W = layout.width;
    const int H = layout.height;
    const int c = layout.centre;
    const int y0 = layout.axis;
    Canvas chart(chartImage);
    chart.fill(c, 0, c + 1, H - 1, Black); // centre line, end point left out
    chart.fill(0, y0, W, y0 + 1, Black);   // axis
    for (int y = 0; y <= H - 1; y += layout.dashStep)
        chart.fill(c - 2, y, c + 3, y + 1, Red);

    TextCells& cells = textCells();
    TextCells::Font& labelFont = cells.font(input.font);
    QFont smallFont = input.font;
    smallFont.setPixelSize(8); // 6 points at 96 dpi
    TextCells::Font& weekdayFont = cells.font(smallFont);

    DayNames names(input.locale);
    const QDate centreDate = dateOf(input.current);
    const int dayWidth = layout.dayWidth;
    const int half = static_cast<int>(roundHalfEven(dayWidth / 2.0));
    const int numberY = static_cast<int>(roundHalfEven(H / 2.0)) - 25;
    for (int i = 0, x = 0; x <= W; ++i, x += dayWidth) {
        chart.fill(x, y0 - 3, x + 1, y0 + 3, Black); // tick
        const QDate date = centreDate.addDays(i - layout.daysEachSide);
        const TDayLabel label = names.label(date);
        if (dayWidth >= 12)
            chart.blit(cells.cell(labelFont, label.DayText, Black), x + half - 9, numberY);
        const int day = date.day();
        if (day == 1) {
            const QString previous = names.label(date.addDays(-1)).MonthText;
            month.blit(cells.cell(labelFont, previous, Black), x - dayWidth - 10, 7);
            const QString next = cut(QStringLiteral("| ") + label.MonthText, 12);
            month.blit(cells.cell(labelFont, next, Black), x, 7);
        } else if (day == 8 || day == 17 || day == 23) {
            month.blit(cells.cell(labelFont, label.MonthText, Black), x, 7);
        }
        if (dayWidth > 16) {
            const QRgb colour = label.WeekDay == 1 ? Red : Black;
            weekdays.blit(cells.cell(weekdayFont, label.WeekdayText, colour), x + half, 0);
        }
    }

    drawer(chartImage, curves);
}

} // namespace

TDayLabel GetDayLabel(DateValue current, int offset, const QLocale& locale)
{
    DayNames names(locale);
    return names.label(dateOf(current).addDays(offset));
}

namespace chart {

bool curveTaken(const CurvePass& pass, int cycle)
{
    const int intuitiveFlag = pass.flags[Intuitive];
    return cycle != Intuitive || pass.intuitive || intuitiveFlag == 1 || intuitiveFlag == 2;
}

bool curveDrawn(const CurvePass& pass, int cycle)
{
    const int flag = pass.flags[static_cast<std::size_t>(cycle)];
    return curveTaken(pass, cycle) && (flag == 0 || flag == 1 || flag == 2);
}

void drawCurves(QImage& chart, const CurvePass& pass)
{
    // The plain loop runs j over 1 - c ... 5W and all cycles inside; a pixel
    // that two curves share ends with the colour of the later write. For a
    // fixed x a curve writes at j = x + shift, so drawing whole curves in the
    // order of their shift (then of the cycle) leaves the same last writes,
    // and each curve needs only the j whose column lies in the picture.
    std::array<int, CycleCount> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return pass.shift[static_cast<std::size_t>(a)] < pass.shift[static_cast<std::size_t>(b)];
    });
    Canvas canvas(chart);
    const int width = chart.width();
    const int height = chart.height();
    const std::int64_t first = 1 - static_cast<std::int64_t>(pass.centre);
    const std::int64_t last = 5 * static_cast<std::int64_t>(width);
    const double amplitude = pass.amplitude;
    for (int cycle : order) {
        if (!curveDrawn(pass, cycle))
            continue;
        const auto index = static_cast<std::size_t>(cycle);
        const std::int64_t shift = pass.shift[index];
        const double k = pass.step[index];
        const QRgb colour = pass.colour[index];
        const bool thick = pass.dayWidth > 55 && pass.flags[index] == 0;
        const std::int64_t from = std::max(first, shift);
        const std::int64_t to = std::min(last, shift + width - 1);
        for (std::int64_t j = from; j <= to; ++j) {
            const auto y =
                roundHalfEven((1.0 - std::sin(static_cast<double>(j) * k)) * amplitude + 3.0);
            const auto x = static_cast<int>(j - shift);
            if (y >= 0 && y < height)
                canvas.row(static_cast<int>(y))[x] = colour;
            if (thick && y + 1 >= 0 && y + 1 < height)
                canvas.row(static_cast<int>(y + 1))[x] = colour;
        }
    }
}

ChartOutput renderChartWith(const ChartInput& input, CurveDrawer drawer)
{
    ChartOutput out;
    Layout layout;
    layout.width = input.chartSize.width();
    layout.height = input.chartSize.height();
    layout.daysEachSide = input.daysEachSide;
    const int W = layout.width;
    const int H = layout.height;
    const int D = layout.daysEachSide;
    if (D >= 1 && W > 0)
        layout.dayWidth = static_cast<int>(roundHalfEven(W / (2.0 * D)));
    const int dayWidth = layout.dayWidth;
    out.dayWidth = dayWidth;
    layout.centre = D * dayWidth; // DayWidth is 0 unless D <= W
    layout.amplitude = static_cast<int>(roundHalfEven(H / 2.0 - 4));
    layout.axis = layout.amplitude + 4;
    layout.dashStep = static_cast<int>(roundHalfEven(H / 10.0));

    // Both loops of a pass end only with DayWidth >= 1 and a dash step >= 1.
    const QSize stripBitmapSize(input.stripSize.width(), input.stripSize.height() + 2);
    bool drawable = !input.chartSize.isEmpty() && !input.stripSize.isEmpty() &&
                    !input.monthStripSize.isEmpty() && dayWidth >= 1 && layout.dashStep >= 1;
    QImage strip;
    if (drawable) {
        // The chart's rectangle covers all but its last row and column, which
        // stay as white as a new bitmap.
        out.chart = QImage(input.chartSize, QImage::Format_RGB32);
        strip = blankImage(stripBitmapSize, White);
        out.monthStrip = blankImage(input.monthStripSize, infoBk());
        drawable = !out.chart.isNull() && !strip.isNull() && !out.monthStrip.isNull();
        if (drawable) {
            Canvas chart(out.chart);
            chart.fill(W - 1, 0, W, H, White);
            chart.fill(0, H - 1, W, H, White);
            chart.rectangle(0, 0, W - 1, H - 1);
        }
    }
    if (!drawable) {
        out.chart = blankImage(input.chartSize, White);
        out.strip = blankImage(stripBitmapSize, White);
        out.stripShown = blankImage(input.stripSize, infoBk());
        out.monthStrip = blankImage(input.monthStripSize, infoBk());
        strip = QImage();
    }

    auto& flags = out.compareFlags;
    flags = input.compareFlags;
    const bool comparison = std::any_of(flags.begin(), flags.end(), [](int f) { return f != 0; });
    for (;;) {
        const DateValue birth = comparison && anyFlag(flags, 2) ? input.secondBirth : input.birth;
        const double elapsed = elapsedDays(birth, input.current);
        const bool usable = usableElapsed(elapsed);
        out.daysLived = usable ? daysLived(elapsed) : 0;

        chart::CurvePass curves;
        curves.dayWidth = dayWidth;
        curves.centre = layout.centre;
        curves.amplitude = layout.amplitude;
        curves.intuitive = input.intuitive;
        curves.flags = flags;
        for (std::size_t i = 0; i < CycleCount; ++i) {
            const double period = input.periods[i];
            const bool periodUsable = usablePeriod(period);
            const int pos = usable && periodUsable ? dayInCycle(elapsed, period) : 0;
            out.dayInCycle[i] = pos;
            out.shift[i] = dayWidth == 0 ? 0 : (pos - D) * dayWidth;
            curves.shift[i] = out.shift[i];
            curves.colour[i] = cycleTable()[i].colour;
            if (periodUsable && dayWidth > 0)
                curves.step[i] = FullTurn / (dayWidth * period);
            else
                curves.flags[i] = CompareOther; // nothing sensible to draw
        }

        if (drawable)
            drawPass(input, layout, curves, drawer, out.chart, strip, out.monthStrip);

        if (!anyFlag(flags, 1))
            break;
        std::replace(flags.begin(), flags.end(), 1, 2);
    }

    if (drawable) {
        if (!comparison)
            out.stripShown = showStrip(strip, input.stripSize);
        for (std::size_t i = 0; i < CycleCount; ++i)
            if (flags[i] == 1 || flags[i] == 2)
                out.compareCharts[i] = out.chart;
        out.strip = strip;
    }
    out.drawn = drawable;
    return out;
}

} // namespace chart

ChartOutput renderChart(const ChartInput& input)
{
    return chart::renderChartWith(input, &chart::drawCurves);
}

} // namespace kv
