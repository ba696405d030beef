#pragma once

#include "core/datevalue.h"

#include <QDateEdit>

namespace kv {

// A date control that holds a date value with a time of day of its own:
// setting a date replaces the date and keeps that time of day.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(DateValue initial, QWidget* parent = nullptr);

    DateValue value() const;
    // Takes the date and the time of day of the value.
    void setValue(DateValue value);
    // Takes the date of the value and keeps the control's own time of day.
    void setDateOf(DateValue value) { setDate(dateOf(value)); }

private:
    double m_timeOfDay = 0.0;
};

} // namespace kv
