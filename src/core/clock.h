// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QDate>
#include <optional>

namespace kv {

// Source of "today". The program uses the system date; tests fix it.
class Clock {
public:
    QDate today() const { return m_fixed ? *m_fixed : QDate::currentDate(); }
    void setFixedToday(QDate date) { m_fixed = date; }
    void clearFixedToday() { m_fixed.reset(); }

private:
    std::optional<QDate> m_fixed;
};

} // namespace kv
