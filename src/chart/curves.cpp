// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "chart/curves.h"

#include "chart/canvas.h"
#include "core/datevalue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace kv::chart {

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

bool curveTaken(const CurvePass& pass, int cycle)
{
    const int intuitiveFlag = pass.flags[Intuitive];
    return cycle != Intuitive || pass.intuitive || comparedCycle(intuitiveFlag);
}

bool curveDrawn(const CurvePass& pass, int cycle)
{
    const int flag = pass.flags[static_cast<std::size_t>(cycle)];
    return curveTaken(pass, cycle) && (flag == CompareNone || comparedCycle(flag));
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
    std::array<int, CycleCount> order{};
    std::iota(order.begin(), order.end(), 0);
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
        const bool thick = pass.dayWidth > 55 && pass.flags[index] == CompareNone;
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

} // namespace kv::chart
