#include "chart/chartrenderer.h"

#include "core/palette.h"
#include "chart/chartrenderer_p.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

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

QString monthText(const QLocale& locale, int month)
{
    return cut(locale.standaloneMonthName(month), 10);
}

QString weekdayText(const QLocale& locale, int isoDay)
{
    return cut(locale.dayName(isoDay, QLocale::ShortFormat), 10);
}

// Consecutive days from a start date, without a calendar lookup per day.
class DayWalker {
public:
    explicit DayWalker(QDate date) { set(date); }

    bool valid() const { return m_valid; }
    int day() const { return m_day; }
    int month() const { return m_month; }
    int isoDay() const { return m_isoDay; } // 1 = Monday ... 7 = Sunday

    void next()
    {
        if (!m_valid)
            return;
        m_isoDay = m_isoDay % 7 + 1;
        if (++m_day > m_daysInMonth)
            set(QDate(m_year, m_month, m_daysInMonth).addDays(1));
    }

private:
    void set(QDate date)
    {
        m_valid = date.isValid();
        if (!m_valid)
            return;
        date.getDate(&m_year, &m_month, &m_day);
        m_isoDay = date.dayOfWeek();
        m_daysInMonth = date.daysInMonth();
    }

    bool m_valid = false;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_isoDay = 0;
    int m_daysInMonth = 0;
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
        if (x1 >= x2 || y1 >= y2)
            return;
        std::fill(row(y1) + x1, row(y1) + x2, colour);
        // Wide areas: copying the first row is faster than filling again.
        const auto bytes = static_cast<std::size_t>(x2 - x1) * sizeof(QRgb);
        for (int y = y1 + 1; y < y2; ++y) {
            if (x2 - x1 >= 16)
                std::memcpy(row(y) + x1, row(y1) + x1, bytes);
            else
                std::fill(row(y) + x1, row(y) + x2, colour);
        }
    }

    // A GDI rectangle: clInfoBk inside a black one-pixel frame, all within
    // x1 ... x2 - 1 by y1 ... y2 - 1; `filled` when the inside is clInfoBk already.
    void rectangle(int x1, int y1, int x2, int y2, bool filled = false)
    {
        if (x2 <= x1 || y2 <= y1)
            return;
        if (!filled)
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
        const uchar* source = cell.constBits() + (y1 - y) * cell.bytesPerLine();
        for (int row = y1; row < y2; ++row, source += cell.bytesPerLine())
            std::memcpy(this->row(row) + x1, reinterpret_cast<const QRgb*>(source) + (x1 - x),
                        bytes);
    }

private:
    uchar* m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
};

// Text as GDI draws it with an opaque background: the cell of the text
// (advance width by font height) in clInfoBk with the glyphs on it, which
// the chart copies where the text goes.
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

// The pictures of every label of one font and locale, each rendered on its
// first use: a redraw then only copies them, which keeps it close to the
// cost of filling the chart.
class LabelCells {
public:
    LabelCells(const QFont& font, const QLocale& locale)
        : m_original(font), m_font(font), m_small(font), m_locale(locale)
    {
        m_font.setStyleStrategy(QFont::NoAntialias);
        m_small.setStyleStrategy(QFont::NoAntialias);
        m_small.setPixelSize(8); // 6 points at 96 dpi
    }

    bool matches(const QFont& font, const QLocale& locale) const
    {
        return m_original == font && m_locale == locale;
    }

    const QImage& dayNumber(int day)
    {
        return get(m_days, day, [&] { return renderCell(m_font, QString::number(day), Black); });
    }
    const QImage& month(int month)
    {
        return get(m_months, month,
                   [&] { return renderCell(m_font, monthText(m_locale, month), Black); });
    }
    // The first of a month: a bar, then the name, 12 characters at most.
    const QImage& newMonth(int month)
    {
        return get(m_newMonths, month, [&] {
            const QString text = cut(QStringLiteral("| ") + monthText(m_locale, month), 12);
            return renderCell(m_font, text, Black);
        });
    }
    // Sundays in red.
    const QImage& weekday(int isoDay)
    {
        return get(m_weekdays, isoDay, [&] {
            return renderCell(m_small, weekdayText(m_locale, isoDay), isoDay == 7 ? Red : Black);
        });
    }

private:
    template <std::size_t N, typename Render>
    static const QImage& get(std::array<std::optional<QImage>, N>& cells, int index, Render render)
    {
        static const QImage none;
        if (index < 0 || static_cast<std::size_t>(index) >= N)
            return none;
        auto& cell = cells[static_cast<std::size_t>(index)];
        if (!cell)
            cell = render();
        return *cell;
    }

    QFont m_original;
    QFont m_font;
    QFont m_small; // the weekday strip's
    QLocale m_locale;
    std::array<std::optional<QImage>, 32> m_days;
    std::array<std::optional<QImage>, 13> m_months;
    std::array<std::optional<QImage>, 13> m_newMonths;
    std::array<std::optional<QImage>, 8> m_weekdays;
};

// The few fonts and locales in use. Renders run on the user-interface
// thread; the lock only keeps a stray caller elsewhere safe. Fonts must go
// before the application does, hence the post routine.
std::mutex labelCacheMutex;
std::vector<std::unique_ptr<LabelCells>> labelCache;
bool labelCacheClearedAtExit = false;

void clearLabelCache()
{
    const std::lock_guard lock(labelCacheMutex);
    labelCache.clear();
    labelCacheClearedAtExit = false; // a later application registers again
}

// With labelCacheMutex held.
LabelCells& labelCells(const QFont& font, const QLocale& locale)
{
    if (!labelCacheClearedAtExit) {
        qAddPostRoutine(clearLabelCache);
        labelCacheClearedAtExit = true;
    }
    for (const auto& entry : labelCache)
        if (entry->matches(font, locale))
            return *entry;
    if (labelCache.size() >= 8)
        labelCache.erase(labelCache.begin());
    labelCache.push_back(std::make_unique<LabelCells>(font, locale));
    return *labelCache.back();
}

// Some code paths of the libraries leave the upper halves of the AVX
// registers in use; each call into libm's AVX sine then pays a state
// transition that makes it many times slower (twenty times on the build
// machine). Clearing them before the curve loop costs nothing. A build that
// itself targets AVX manages this on its own.
void clearUpperVectorState()
{
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && !defined(__AVX__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        asm volatile("vzeroupper");
#endif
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
    QImage shown(shownSize, QImage::Format_RGB32);
    if (shown.isNull())
        return shown;
    const int sourceRows = std::min(strip.height() - 2, shownSize.height());
    const int targetRows = shownSize.height() - 1;
    Canvas(shown).fill(0, targetRows, shown.width(), shown.height(), infoBk()); // not painted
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

// One pass that draws: the strips' frames, the chart's lines, the days with
// their labels, the curves.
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

    const std::lock_guard lock(labelCacheMutex);
    LabelCells& cells = labelCells(input.font, input.locale);
    const int dayWidth = layout.dayWidth;
    const int half = static_cast<int>(roundHalfEven(dayWidth / 2.0));
    const int numberY = static_cast<int>(roundHalfEven(H / 2.0)) - 25;
    DayWalker date(dateOf(input.current).addDays(-layout.daysEachSide));
    for (int x = 0; x <= W; x += dayWidth, date.next()) {
        chart.fill(x, y0 - 3, x + 1, y0 + 3, Black); // tick
        if (!date.valid())
            continue;
        const int day = date.day();
        if (dayWidth >= 12)
            chart.blit(cells.dayNumber(day), x + half - 9, numberY);
        if (day == 1) {
            const int previous = date.month() == 1 ? 12 : date.month() - 1;
            month.blit(cells.month(previous), x - dayWidth - 10, 7);
            month.blit(cells.newMonth(date.month()), x, 7);
        } else if (day == 8 || day == 17 || day == 23) {
            month.blit(cells.month(date.month()), x, 7);
        }
        if (dayWidth > 16)
            weekdays.blit(cells.weekday(date.isoDay()), x + half, 0);
    }

    drawer(chartImage, curves);
}

} // namespace

TDayLabel GetDayLabel(DateValue current, int offset, const QLocale& locale)
{
    TDayLabel label;
    const QDate date = dateOf(current).addDays(offset);
    if (!date.isValid())
        return label;
    label.DayText = QString::number(date.day());
    label.MonthText = monthText(locale, date.month());
    label.WeekdayText = weekdayText(locale, date.dayOfWeek());
    label.WeekDay = date.dayOfWeek() % 7 + 1;
    return label;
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

CurveRow::CurveRow(int amplitude, double step)
    : m_amplitude(amplitude), m_step(step), m_cosStep(std::cos(step)), m_sinStep(std::sin(step)),
      m_cosLane(std::cos(Lanes * step)), m_sinLane(std::sin(Lanes * step)),
      m_margin(1e-7 * (std::abs(static_cast<double>(amplitude)) + 1.0))
{
}

namespace {

// Two doubles at once (SSE2 on x86-64), a GCC and Clang extension.
using Double2 = double __attribute__((vector_size(16)));
using Int64x2 = std::int64_t __attribute__((vector_size(16)));
using Int32x2 = std::int32_t __attribute__((vector_size(8)));

Double2 both(double value)
{
    return Double2{value, value};
}

} // namespace

void CurveRow::rows(std::int64_t first, int count, int* out) const
{
    // The sine comes from rotations: libm's sine and cosine at the first
    // angle, one step further for each of eight lanes, then eight steps at a
    // time down each lane, two lanes at once. After at most 40 rotations the
    // error is of the order of 1e-14, far inside the margin below, so only a
    // value within the margin of a half needs libm's sine to round right.
    const auto base = static_cast<double>(first);
    std::array<double, Lanes> sine;
    std::array<double, Lanes> cosine;
    sine[0] = std::sin(base * m_step);
    cosine[0] = std::cos(base * m_step);
    for (std::size_t m = 1; m < Lanes; ++m) {
        sine[m] = sine[m - 1] * m_cosStep + cosine[m - 1] * m_sinStep;
        cosine[m] = cosine[m - 1] * m_cosStep - sine[m - 1] * m_sinStep;
    }
    constexpr std::size_t Pairs = Lanes / 2;
    std::array<Double2, Pairs> sines;
    std::array<Double2, Pairs> cosines;
    for (std::size_t q = 0; q < Pairs; ++q) {
        sines[q] = Double2{sine[2 * q], sine[2 * q + 1]};
        cosines[q] = Double2{cosine[2 * q], cosine[2 * q + 1]};
    }
    const Double2 cosLane = both(m_cosLane);
    const Double2 sinLane = both(m_sinLane);
    const Double2 amplitude = both(m_amplitude);
    const Double2 top = both(m_amplitude + 3.0);
    // Adding and taking away 1.5 x 2^52, whose ulp is 1, rounds to nearest
    // with ties to even in the default rounding mode (for |x| < 2^51).
    const Double2 shifter = both(6755399441055744.0);
    const Double2 limit = both(0.5 - m_margin);
    const Int64x2 magnitude = {INT64_MAX, INT64_MAX};
    std::array<Double2, MaxCount / 2> offsets; // from the rounded value, 0.5 at a tie
    Int64x2 clear = {-1, -1};                  // all lanes' values away from a half so far
    for (std::size_t n = 0; n < static_cast<std::size_t>(count); n += Lanes) {
        for (std::size_t q = 0; q < Pairs; ++q) {
            const Double2 value = top - sines[q] * amplitude;
            const Double2 rounded = (value + shifter) - shifter;
            const auto rows = __builtin_convertvector(rounded, Int32x2);
            std::memcpy(out + n + 2 * q, &rows, sizeof rows);
            const auto offset =
                reinterpret_cast<Double2>(reinterpret_cast<Int64x2>(value - rounded) & magnitude);
            offsets[n / 2 + q] = offset;
            clear &= offset < limit; // false for a value that is not a number
            const Double2 next = sines[q] * cosLane + cosines[q] * sinLane;
            cosines[q] = cosines[q] * cosLane - sines[q] * sinLane;
            sines[q] = next;
        }
    }
    const bool fast = std::abs(base * m_step) <= MaxFastAngle &&
                      std::abs((base + count - 1) * m_step) <= MaxFastAngle;
    if (fast && clear[0] != 0 && clear[1] != 0)
        return;
    for (int n = 0; n < count; ++n) {
        const auto index = static_cast<std::size_t>(n);
        if (!fast || !(offsets[index / 2][index % 2] < 0.5 - m_margin)) {
            const double exact = (1.0 - std::sin((base + n) * m_step)) * m_amplitude + 3.0;
            out[n] = static_cast<int>(roundHalfEven(exact));
        }
    }
}

void drawCurves(QImage& chart, const CurvePass& pass)
{
    // The plain loop runs j over 1 - c ... 5W and all cycles inside; a pixel
    // that two curves share ends with the colour of the later write. For a
    // fixed x a curve writes at j = x + shift, so drawing whole curves in the
    // order of their shift (then of the cycle) leaves the same last writes,
    // and each curve needs only the j whose column lies in the picture.
    std::array<int, CycleCount> order{0, 1, 2, 3};
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int shiftA = pass.shift[static_cast<std::size_t>(a)];
        const int shiftB = pass.shift[static_cast<std::size_t>(b)];
        return shiftA != shiftB ? shiftA < shiftB : a < b;
    });
    clearUpperVectorState();
    Canvas canvas(chart);
    const int width = chart.width();
    const int height = chart.height();
    const std::int64_t first = 1 - static_cast<std::int64_t>(pass.centre);
    const std::int64_t last = 5 * static_cast<std::int64_t>(width);
    for (int cycle : order) {
        if (!curveDrawn(pass, cycle))
            continue;
        const auto index = static_cast<std::size_t>(cycle);
        const std::int64_t shift = pass.shift[index];
        const CurveRow row(pass.amplitude, pass.step[index]);
        const QRgb colour = pass.colour[index];
        const bool thick = pass.dayWidth > 55 && pass.flags[index] == 0;
        const std::int64_t from = std::max(first, shift);
        const std::int64_t to = std::min(last, shift + width - 1);
        std::array<int, CurveRow::MaxCount> rows;
        for (std::int64_t start = from; start <= to; start += CurveRow::MaxCount) {
            const auto count =
                static_cast<int>(std::min<std::int64_t>(CurveRow::MaxCount, to - start + 1));
            row.rows(start, count, rows.data());
            for (int n = 0; n < count; ++n) {
                const int y = rows[static_cast<std::size_t>(n)];
                const auto x = static_cast<int>(start + n - shift);
                if (y >= 0 && y < height)
                    canvas.row(y)[x] = colour;
                if (thick && y + 1 >= 0 && y + 1 < height)
                    canvas.row(y + 1)[x] = colour;
            }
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
    layout.centre = D * dayWidth; // cannot overflow: DayWidth is 0 unless D < W
    layout.amplitude = static_cast<int>(roundHalfEven(H / 2.0 - 4));
    layout.axis = layout.amplitude + 4;
    layout.dashStep = static_cast<int>(roundHalfEven(H / 10.0));

    // Both loops of a pass end only with DayWidth >= 1 and a dash step >= 1.
    const QSize stripBitmapSize(input.stripSize.width(), input.stripSize.height() + 2);
    bool drawable = !input.chartSize.isEmpty() && !input.stripSize.isEmpty() &&
                    !input.monthStripSize.isEmpty() && dayWidth >= 1 && layout.dashStep >= 1;
    QImage strip;
    if (drawable) {
        out.chart = QImage(input.chartSize, QImage::Format_RGB32);
        strip = QImage(stripBitmapSize, QImage::Format_RGB32);
        out.monthStrip = QImage(input.monthStripSize, QImage::Format_RGB32);
        drawable = !out.chart.isNull() && !strip.isNull() && !out.monthStrip.isNull();
    }
    if (drawable) {
        // Each picture is filled once: what the chart's rectangle, or the
        // strips' rectangles of every pass, leave uncovered keeps the colour
        // of a new bitmap (white) or of the month strip's widget (clInfoBk).
        out.chart.fill(infoBk());
        Canvas chart(out.chart);
        chart.fill(W - 1, 0, W, H, White);
        chart.fill(0, H - 1, W, H, White);
        chart.rectangle(0, 0, W - 1, H - 1, true);
        const int sw = strip.width();
        const int sh = strip.height();
        Canvas(strip).fill(0, std::max(0, sh - 5), sw, sh, White);
        Canvas(strip).fill(sw - 1, 0, sw, sh, White);
        const int mw = out.monthStrip.width();
        const int mh = out.monthStrip.height();
        Canvas(out.monthStrip).fill(0, 0, mw, 3, infoBk());
        Canvas(out.monthStrip).fill(mw - 1, 0, mw, mh, infoBk());
    }
    if (!drawable) {
        out.chart = blankImage(input.chartSize, White);
        out.strip = blankImage(stripBitmapSize, White);
        out.stripShown = blankImage(input.stripSize, infoBk());
        out.monthStrip = blankImage(input.monthStripSize, infoBk());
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
            if (input.curves && periodUsable && dayWidth > 0)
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
