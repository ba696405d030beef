// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "chart/chartrenderer.h"
#include "controls/faces.h"
#include "core/biorhythm.h"
#include "core/datevalue.h"
#include "core/potential.h"
#include "print/printhost.h"

#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace kvtest {

// A main window stand-in on the real chart renderer and face rule. Its window
// state (date, size, days shown) is what a test sets up beforehand; what the
// composer did is in the calls it logs.
class FakeHost : public kv::PrintHost {
public:
    // The window as renderPrintBand() found it.
    struct BandCall {
        QDate date;
        int daysShown = 0;
        QSize outer;
    };

    QDate current{2001, 7, 6};
    double currentTime = 0.5044871875;
    kv::DateValue birth = 27926.5044569444; // 15.06.1976
    QSize outer{390, 312};
    int daysShown = 7;

    // One line per call: "started", "date 2026-06-01", "refresh", "day",
    // "size 600x312", "days 15", "band", "finished".
    QStringList log;
    std::vector<QDate> dayRenders;
    std::vector<BandCall> bandCalls;
    kv::ChartOutput lastBand; // what the last renderPrintBand() drew
    int started = 0;
    int finished = 0;
    // Runs after each logged call, with its log line.
    std::function<void(const QString&)> onCall;
    // Replaces the faces of a day when set.
    std::function<Faces(QDate)> facesFor;

    void setCurrentDate(QDate date) override;
    void refreshPerson() override;
    Faces redrawDay() override;
    QString windowCaption() const override { return m_caption; }
    QSize outerSize() const override { return outer; }
    void setOuterSize(QSize size) override;
    void setDaysShown(int days) override;
    Band renderPrintBand() override;
    QFont windowFont() const override;
    QLocale locale() const override;
    void compositionStarted() override;
    void compositionFinished() override;

    // The main window's chart at its current size, as the renderer draws it.
    kv::ChartInput chartInput() const;

private:
    kv::ChartOutput render();
    void chooseFaces();
    void note(const QString& line);

    QString m_caption;
    kv::ChartRenderer m_renderer;
    std::array<int, kv::CycleCount> m_days{};
    std::array<kv::Face, 3> m_faces{kv::NoFace, kv::NoFace, kv::NoFace};
};

} // namespace kvtest
