// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

// Pixel access for the chart's pictures, shared by its label cells, curves
// and passes.

#include "core/palette.h"

#include <QImage>
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace kv::chart {

inline const QRgb Black = qRgb(0, 0, 0);
inline const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
inline const QRgb Red = qRgb(0xFF, 0, 0);

inline QRgb infoBk()
{
    return clInfoBk.rgb();
}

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

} // namespace kv::chart
