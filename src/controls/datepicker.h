// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/datevalue.h"

#include <QDateEdit>
#include <functional>
#include <optional>

namespace kv {

// A date control that holds a date value with a time of day of its own:
// setting a date replaces the date and keeps that time of day.
//
// Typed digits fill the day, month and year fields as they come, and a day
// that the month does not have in the shown year stays as typed until the
// date is complete (29.02 typed over 2001 waits for 1988). A complete date
// that does not exist (31.02.1988) is never changed into another one: its
// text turns red, Enter leaves it for correction, and leaving the field
// brings back the date from before the typing; both say so in a tool tip.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(DateValue initial, QWidget* parent = nullptr);

    DateValue value() const;
    // Takes the date and the time of day of the value.
    void setValue(DateValue value);
    // Takes the date of the value and keeps the control's own time of day.
    void setDateOf(DateValue value) { setDate(dateOf(value)); }

    // True while the text is a complete date that no calendar has.
    bool holdsImpossibleDate() const;
    // Says so, as leaving the field would, when the text is such a date.
    bool refuseImpossibleDate();

    // Drops the calendar down, as a click on the arrow does.
    void showCalendar();

    // Where "today" comes from: a year typed with two digits («15.06.76»)
    // becomes the latest such year that is not after today's.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }
    // Widens a two-digit year in the text to four digits; false when the
    // text holds none.
    bool widenTypedYear();

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

Q_SIGNALS:
    // A complete date that does not exist was refused; text is what was typed.
    void dateRefused(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // A new locale brings its own date format.
    void changeEvent(QEvent* event) override;

private:
    // A field being typed into, and the text that its last digit left.
    struct Typing {
        QString text;
        size_t field = 0;
    };
    // Puts a typed digit into the field at the cursor, after the digits typed
    // into it just before; false when the format is not made of numeric
    // fields only, so the control's own typing applies.
    bool typeDigit(int digit, const std::optional<Typing>& typing);
    // Handles a typed separator; false when the format has names.
    bool typeSeparator();
    void refuse();
    void markImpossible();

    double m_timeOfDay = 0.0;
    QDate m_beforeTyping; // what a refused date gives way to
    // The text and selection that a field which filled itself moved on to;
    // a separator typed there and then belongs to the field before.
    struct Advance {
        QString text;
        int start = -1;
        int length = 0;
    };
    std::optional<Advance> m_advanced;
    std::optional<Typing> m_typing;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
};

} // namespace kv
