// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "compare/chartstretch.h"

#include <cmath>
#include <utility>

namespace kv {

namespace {

// The source span [begin, end) that lands on target cell i of n; never empty.
std::pair<int, int> sourceSpan(int i, int n, int sourceLength)
{
    const auto begin = static_cast<int>(qint64(i) * sourceLength / n);
    const auto end = static_cast<int>(qint64(i + 1) * sourceLength / n);
    return {begin, qMax(end, begin + 1)};
}

} // namespace

QImage stretchChart(const QImage& chart, QSize size)
{
    if (chart.isNull() || size.isEmpty())
        return QImage();
    const QImage source = chart.convertToFormat(QImage::Format_RGB32);
    // A chart drawn at device resolution fills the target at the same ratio.
    const qreal ratio = chart.devicePixelRatio();
    if (ratio > 1.0)
        size = QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                     static_cast<int>(std::ceil(size.height() * ratio)));
    QImage target(size, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    for (int y = 0; y < size.height(); ++y) {
        const auto [y0, y1] = sourceSpan(y, size.height(), source.height());
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const auto [x0, x1] = sourceSpan(x, size.width(), source.width());
            QRgb combined = 0xFFFFFFFF;
            for (int sy = y0; sy < y1; ++sy) {
                const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
                for (int sx = x0; sx < x1; ++sx)
                    combined &= in[sx];
            }
            out[x] = combined;
        }
    }
    return target;
}

} // namespace kv
