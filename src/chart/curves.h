// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

// The curve loop of one pass, open to its tests: the renderer takes it as a
// replaceable function, so a test can run the whole renderer with a plain
// pixel-by-pixel loop and compare the pictures.

#include "chart/compareflag.h"
#include "core/biorhythm.h"

#include <QImage>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kv::chart {

// What the curve loop of one pass needs.
struct CurvePass {
    int dayWidth = 0;
    int centre = 0;    // c: DaysEachSide x DayWidth, the x of the current date
    int amplitude = 0; // A
    bool intuitive = false;
    std::array<int, CycleCount> flags{};   // a cycle is drawn only with flag 0, 1 or 2
    std::array<int, CycleCount> shift{};   // pixel shift of each curve
    std::array<double, CycleCount> step{}; // k: angle per pixel
    std::array<QRgb, CycleCount> colour{};
};

// Whether the curve loop takes cycle i at all, and whether it draws it.
bool curveTaken(const CurvePass& pass, int cycle);
bool curveDrawn(const CurvePass& pass, int cycle);

// The rows of a curve's pixels, round((1 - sin(j x step)) x A + 3), exactly
// as with libm's sine but mostly without calling it.
class CurveRow {
public:
    static constexpr double MaxFastAngle = 1e4;
    static constexpr std::size_t Lanes = 8;
    static constexpr int MaxCount = 256;

    CurveRow(int amplitude, double step);
    // The rows for j = first ... first + count - 1, count <= MaxCount; out
    // holds MaxCount values.
    void rows(std::int64_t first, int count, int* out) const;

private:
    double m_amplitude;
    double m_step;
    double m_cosStep;
    double m_sinStep;
    double m_cosLane;
    double m_sinLane;
    double m_margin;
};

// Before a loop of libm sines: see curves.cpp.
void clearUpperVectorState();

// Draws the curves of one pass onto the chart (Format_RGB32): the renderer's
// own curve loop, pixel-identical to the plain one.
void drawCurves(QImage& chart, const CurvePass& pass);

} // namespace kv::chart
