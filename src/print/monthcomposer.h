// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "print/monthgrid.h"
#include "print/monthpage.h"
#include "print/printhost.h"

#include <QImage>
#include <functional>

namespace kv {

// Composes the month page by driving the main window through the month: one
// render and three faces per day for the calendar, then one render at a fixed
// window size for the chart band. The window is restored afterwards.
class MonthPageComposer {
public:
    struct Hooks {
        // Pending events are processed between days; empty means
        // QCoreApplication::processEvents.
        std::function<void()> processEvents;
        // The progress percentage after each day (3 per day).
        std::function<void(int)> progress;
        // The page control is hidden while the grid is laid out.
        std::function<void(bool)> pageShown;
        // The page picture has changed.
        std::function<void()> pageChanged;
    };

    struct Request {
        int year = 0;
        int month = 0;     // 1 ... 12
        QString monthLine; // "Месяц" and the month's name
        // Device pixels per page pixel of the picture: the screen's that shows it.
        qreal devicePixelRatio = 1.0;
    };

    explicit MonthPageComposer(PrintHost& host) : m_host(host) {}

    // Composes into page (made 553 x 757 at the request's ratio when it is
    // not). Returns false and changes nothing while any composition is
    // running: compositions never nest.
    bool compose(QImage& page, const Request& request, const Hooks& hooks);

    // What the last composition drew, with the credit line if added since:
    // the page as printing draws it again.
    const PageContent& content() const { return m_content; }
    // The credit line that printing adds, on the page and in its content.
    void addCreditLine(QImage& page);

    // Whether a composition is running anywhere in the program.
    static bool composing();

    // The last composition's grid.
    const MonthLayout& layout() const { return m_layout; }

private:
    void layOutGrid(QImage& page, const Request& request, const Hooks& hooks);
    void addBandAndTitles(QImage& page, const Request& request, const Hooks& hooks);

    PrintHost& m_host;
    MonthLayout m_layout;
    PageContent m_content;
};

} // namespace kv
