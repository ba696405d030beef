// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "chart/chartrenderer.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>

namespace kv {

// What the month page needs of the main window. The page has no calculator of
// its own: it moves the window's current date through the month, lets the
// window redraw and choose its faces for each day, and borrows one chart
// render, at a fixed window size, for the page's band.
class PrintHost {
public:
    // Image6, Image7, Image8: the physical, emotional and intellectual faces.
    using Faces = std::array<QPixmap, 3>;

    // The two bitmaps of one render, whole, as the page stretches them.
    struct Band {
        QImage chart; // the chart bitmap (Image11's size)
        QImage strip; // the weekday strip bitmap (PB2's size plus two rows)
        // What was rendered, so that the page can render it again at the
        // resolution it is drawn at (an empty chart size when unknown).
        ChartInput input;
    };

    virtual ~PrintHost();

    // DateTimePicker2 := date; the control keeps its own time of day. Nothing is
    // redrawn: the next render reads the new date.
    virtual void setCurrentDate(QDate date) = 0;
    // DateTimePicker1Change: the caption from the title, name and birth date,
    // then the chart and the indicators for the current date.
    virtual void refreshPerson() = 0;
    // Image11Paint, then ShowPotential for 23, 28 and 33 (Image6, Image7,
    // Image8); returns the pictures these three images show afterwards (a null
    // pixmap for an image that has none yet).
    virtual Faces redrawDay() = 0;

    // The window's caption: the page's title.
    virtual QString windowCaption() const = 0;
    // The window's outer size (frame included).
    virtual QSize outerSize() const = 0;
    // Resizes the window by program; the chart's size follows at once, so the
    // next render draws at the new size.
    virtual void setOuterSize(QSize size) = 0;
    // SpinEdit2 := days; when this changes its value, SpinEdit1Change runs.
    virtual void setDaysShown(int days) = 0;
    // One render (SpinEdit1Change) for the page's band; returns the chart and
    // weekday strip bitmaps of that render.
    virtual Band renderPrintBand() = 0;

    // The window's font (the cell pitch is measured in it) and locale.
    virtual QFont windowFont() const = 0;
    virtual QLocale locale() const = 0;

    // A composition runs between these two calls. In between the window must
    // not make today its current date on its own (its repaint binding), so that
    // nothing but the page moves the date that the page's renders use.
    virtual void compositionStarted() = 0;
    virtual void compositionFinished() = 0;
};

} // namespace kv
