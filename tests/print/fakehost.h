/*
 * Stands in for the main window in printing tests. It holds the window's date, outer size, days
 * shown and print state as public fields. It draws the chart with the real ChartRenderer, picks
 * faces with potentialFace, and logs each overridden call. Every render reads chartInput(), so
 * fields changed between calls shape the next chart. chooseFaces reads the m_days of the last
 * render and the faces picked before, so the order of refreshPerson and redrawDay calls changes
 * the faces. Tests read log, dayRenders and bandCalls afterwards, or watch calls as they happen
 * through onCall.
 */
#pragma once

#include "chart/chartrenderer.h"
#include "controls/faces.h"
#include "core/biorhythm.h"
#include "core/datevalue.h"
#include "core/potential.h"
#include "main/appsetup.h"
#include "print/printhost.h"

#include <QApplication>
#include <QStringList>
#include <functional>
#include <vector>

// A main window stand-in on the real chart renderer and face rule: it keeps
// the window's state (date, size, days shown, PrintState) and logs every call.
class FakeHost : public kv::PrintHost {
public:
    // A snapshot taken at each renderPrintBand call after printState is set to 3, so its
    // printState is 3 in every record.
    struct BandCall {
        QDate date;
        int daysShown = 0;
        QSize outer;
        int printState = 0;
    };

    QDate current{2001, 7, 6};
    double currentTime = 0.5044871875;
    kv::DateValue birth = 27926.5044569444; // 15.06.1976
    QSize outer{390, 312};
    int daysShown = 7;
    int printState = 0;
    QString caption;
    bool composing = false;

    QStringList log;
    std::vector<QDate> dayRenders;
    std::vector<BandCall> bandCalls;
    kv::ChartOutput lastBand;
    // Counts of compositionStarted and compositionFinished calls, kept apart from composing so a
    // repeated or unmatched call shows.
    int started = 0;
    int finished = 0;
    // Runs after each logged call, with its log line.
    std::function<void(const QString&)> onCall;
    // Replaces the faces of a day when set.
    std::function<Faces(QDate)> facesFor;

    void setCurrentDate(QDate date) override
    {
        current = date;
        note(QStringLiteral("date %1").arg(date.toString(Qt::ISODate)));
    }
    void refreshPerson() override
    {
        // The caption stays the same whatever birth holds; only the chart reads birth.
        caption = kv::AppTitle + QStringLiteral("  Зарен Ольвин (15.06.1976)");
        render();
        // Faces are chosen after the render because chooseFaces reads the m_days that render just
        // stored.
        chooseFaces();
        note(QStringLiteral("refresh"));
    }
    Faces redrawDay() override
    {
        render();
        chooseFaces();
        dayRenders.push_back(current);
        note(QStringLiteral("day"));
        // Faces were still chosen above, so m_faces advances in the same way when facesFor
        // replaces the pictures.
        if (facesFor)
            return facesFor(current);
        Faces faces;
        for (std::size_t i = 0; i < 3; ++i)
            faces[i] = kv::facePixmap(m_faces[i]);
        return faces;
    }
    QString windowCaption() const override { return caption; }
    QSize outerSize() const override { return outer; }
    void setOuterSize(QSize size) override
    {
        outer = size;
        note(QStringLiteral("size %1x%2").arg(size.width()).arg(size.height()));
    }
    void setDaysShown(int days) override
    {
        const bool changed = days != daysShown;
        daysShown = days;
        // The call is logged even when the value does not change, but only a change re-renders.
        if (changed)
            render();
        note(QStringLiteral("days %1").arg(days));
    }
    Band renderPrintBand() override
    {
        printState = 3;
        bandCalls.push_back({current, daysShown, outer, printState});
        lastBand = render();
        // The recorded call sees state 3, and the field is left at 5 afterwards.
        printState = 5;
        note(QStringLiteral("band"));
        return {lastBand.chart, lastBand.strip};
    }
    QFont windowFont() const override { return QApplication::font(); }
    QLocale locale() const override { return kv::appLocale(); }
    void compositionStarted() override
    {
        ++started;
        composing = true;
        note(QStringLiteral("started"));
    }
    void compositionFinished() override
    {
        ++finished;
        composing = false;
        note(QStringLiteral("finished"));
    }

    // The main window's chart at its current size, as the renderer draws it.
    kv::ChartInput chartInput() const
    {
        // For the default 390x312 this gives a client area of 382x280, a strip of 382x19, a month
        // strip of 382x21 and a chart of 382 by 280-21-19-117 = 123.
        const QSize client = outer - QSize(8, 32);
        kv::ChartInput input;
        input.chartSize = QSize(client.width(), client.height() - 21 - 19 - 117);
        input.stripSize = QSize(client.width(), 19);
        input.monthStripSize = QSize(client.width(), 21);
        input.daysEachSide = daysShown;
        input.periods = kv::periods(kv::PeriodSet::Standard);
        input.birth = birth;
        input.current = kv::dateValue(current, currentTime);
        input.locale = locale();
        input.font = windowFont();
        return input;
    }

private:
    kv::ChartOutput render()
    {
        kv::ChartOutput out = m_renderer.render(chartInput());
        m_days = out.dayInCycle;
        return out;
    }
    void chooseFaces()
    {
        // Each of the three values is paired with the matching m_days entry and the face picked
        // last time, so the result depends on earlier calls.
        static const int periods[3] = {23, 28, 33};
        for (std::size_t i = 0; i < 3; ++i)
            m_faces[i] = kv::potentialFace(periods[i], m_days[i], m_faces[i]);
    }
    void note(const QString& line)
    {
        // The line is added to log before onCall runs, so the hook already sees it there.
        log << line;
        if (onCall)
            onCall(line);
    }

    kv::ChartRenderer m_renderer;
    std::array<int, kv::CycleCount> m_days{};
    // These stay NoFace until the first chooseFaces call.
    std::array<kv::Face, 3> m_faces{kv::NoFace, kv::NoFace, kv::NoFace};
};
