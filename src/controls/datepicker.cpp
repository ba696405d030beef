#include "controls/datepicker.h"

#include "core/dateformat.h"

#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace kv {

namespace {

// The classic pickers are narrow: a slimmer drop-down button leaves the whole
// date readable.
class SlimArrowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control != CC_ComboBox)
            return r;
        const QRect frame = option->rect;
        constexpr int ArrowWidth = 14;
        if (sub == SC_ComboBoxArrow)
            return QRect(frame.right() - ArrowWidth + 1, frame.top(), ArrowWidth, frame.height());
        if (sub == SC_ComboBoxEditField)
            return QRect(frame.left() + 2, r.top(), frame.width() - ArrowWidth - 3, r.height());
        return r;
    }
};

QStyle* slimArrowStyle()
{
    static QPointer<QStyle> style;
    if (!style)
        style = new SlimArrowStyle(QStringLiteral("Fusion"));
    return style;
}

} // namespace

DatePicker::DatePicker(DateValue initial, QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setStyle(slimArrowStyle());
    setDisplayFormat(fourDigitYearFormat(locale()));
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
