#include "controls/datepicker.h"

#include <QLocale>

namespace kv {

DatePicker::DatePicker(DateValue initial, QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(locale().dateFormat(QLocale::ShortFormat));
    setMinimumDate(QDate(100, 1, 1));
    setMaximumDate(QDate(9999, 12, 31));
    setValue(initial);
}

DateValue DatePicker::value() const
{
    return dateValue(date(), m_timeOfDay);
}

void DatePicker::setValue(DateValue value)
{
    m_timeOfDay = timeOfDay(value);
    setDate(dateOf(value));
}

} // namespace kv
