// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/datepicker.h"

#include "core/dateformat.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QToolTip>
#include <optional>
#include <vector>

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

const QColor ImpossibleText(0xC0, 0, 0);

// A numeric field of the display format: 'd', 'M' or 'y'.
std::vector<QChar> numericFields(const QString& format)
{
    std::vector<QChar> fields;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('\'')) {
            quoted = run % 2 ? !quoted : quoted;
        } else if (!quoted && c.isLetter()) {
            const bool numeric = c == QLatin1Char('y') ||
                                 ((c == QLatin1Char('d') || c == QLatin1Char('M')) && run <= 2);
            if (!numeric)
                return {}; // names: the control's own typing
            fields.push_back(c);
        }
        i += run;
    }
    return fields;
}

// The runs of digits of a date text, as [begin, end) positions.
std::vector<std::pair<qsizetype, qsizetype>> digitRuns(const QString& text)
{
    std::vector<std::pair<qsizetype, qsizetype>> runs;
    for (qsizetype i = 0; i < text.size();) {
        if (!text.at(i).isDigit()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        runs.emplace_back(i, end);
        i = end;
    }
    return runs;
}

// The values of the digit runs, so that 02 and 2 count as one.
std::vector<int> numbersOf(const QString& text)
{
    std::vector<int> numbers;
    for (const auto& [begin, end] : digitRuns(text))
        numbers.push_back(QStringView(text).sliced(begin, end - begin).toInt());
    return numbers;
}

int maxDigits(QChar field)
{
    return field == QLatin1Char('y') ? 4 : 2;
}

// True when no further digit can follow: the field is full, or one more digit
// would pass the largest day or month.
bool fieldComplete(QChar field, const QString& digits)
{
    if (digits.size() >= maxDigits(field))
        return true;
    if (field == QLatin1Char('y'))
        return false;
    const int largest = field == QLatin1Char('d') ? 31 : 12;
    return digits.toInt() * 10 > largest;
}

// Day, month and year of a complete text whose fields are in range; nullopt
// while a field is missing, empty, out of range or the year is short.
struct Fields {
    int day = 0;
    int month = 0;
    int year = 0;
};
std::optional<Fields> completeFields(const QString& text, const QString& format)
{
    const std::vector<QChar> fields = numericFields(format);
    const auto runs = digitRuns(text);
    if (fields.size() != 3 || runs.size() != 3)
        return std::nullopt;
    Fields f;
    for (size_t i = 0; i < 3; ++i) {
        const QString digits = text.mid(runs[i].first, runs[i].second - runs[i].first);
        const int value = digits.toInt();
        if (fields[i] == QLatin1Char('d'))
            f.day = value;
        else if (fields[i] == QLatin1Char('M'))
            f.month = value;
        else if (digits.size() == 4)
            f.year = value;
        else
            return std::nullopt;
    }
    if (f.day < 1 || f.day > 31 || f.month < 1 || f.month > 12 || f.year < 1)
        return std::nullopt;
    return f;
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
    connect(lineEdit(), &QLineEdit::textChanged, this, &DatePicker::markImpossible);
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

bool DatePicker::holdsImpossibleDate() const
{
    const auto f = completeFields(lineEdit()->text(), displayFormat());
    return f && !QDate(f->year, f->month, f->day).isValid();
}

QValidator::State DatePicker::validate(QString& input, int& pos) const
{
    // The control's parser turns a day that the month lacks into its last
    // day; such a text is left as typed, to be completed or refused.
    QString parsed = input;
    int parsedPos = pos;
    const QValidator::State state = QDateEdit::validate(parsed, parsedPos);
    if (parsed != input && numbersOf(parsed) != numbersOf(input))
        return QValidator::Intermediate;
    input = parsed;
    pos = parsedPos;
    return state;
}

void DatePicker::changeEvent(QEvent* event)
{
    QDateEdit::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        setDisplayFormat(fourDigitYearFormat(locale()));
}

void DatePicker::fixup(QString& input) const
{
    // A date that does not exist is not replaced by a neighbour.
    if (completeFields(input, displayFormat()))
        return;
    QDateEdit::fixup(input);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool plain = !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
    if (plain && text.size() == 1 && text.front().isDigit() && !isReadOnly() &&
        typeDigit(text.front().digitValue())) {
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        holdsImpossibleDate()) {
        refuse(); // stays for correction; the dialog does not take the Enter either
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
    m_beforeTyping = date();
    QDateEdit::focusInEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    const bool impossible = holdsImpossibleDate();
    if (impossible)
        refuse();
    QDateEdit::focusOutEvent(event);
    // Typing committed every valid beginning (3 of 31); none of them was meant.
    if (impossible && m_beforeTyping.isValid())
        setDate(m_beforeTyping);
    markImpossible(); // the control rewrites its text without a signal
}

bool DatePicker::typeDigit(int digit)
{
    const std::vector<QChar> fields = numericFields(displayFormat());
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const auto runs = digitRuns(text);
    if (fields.empty() || runs.size() != fields.size())
        return false;

    // The field at the cursor, or where the selection starts.
    const qsizetype at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    size_t field = runs.size() - 1;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (at <= runs[i].second) {
            field = i;
            break;
        }
    }
    const auto [begin, end] = runs[field];
    const QString old = text.mid(begin, end - begin);
    const bool wholeSelected =
        edit->hasSelectedText() && edit->selectionStart() <= begin && edit->selectionEnd() >= end;
    const bool startAnew = wholeSelected || old.size() >= maxDigits(fields[field]);
    const QString digits = (startAnew ? QString() : old) + QString::number(digit);

    // Through the editor's own insertion, as a typed key goes, so that a
    // beginning of a date may stand while it is being typed.
    edit->setSelection(static_cast<int>(begin), static_cast<int>(end - begin));
    edit->insert(digits);
    const auto now = digitRuns(edit->text());
    if (fieldComplete(fields[field], digits) && field + 1 < now.size()) {
        const auto next = now[field + 1];
        edit->setSelection(next.first, static_cast<int>(next.second - next.first));
    } else if (field < now.size()) {
        edit->setCursorPosition(static_cast<int>(now[field].second));
    }
    return true;
}

void DatePicker::refuse()
{
    const QString text = lineEdit()->text();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), tr("Такой даты нет: %1").arg(text), this);
    Q_EMIT dateRefused(text);
}

void DatePicker::markImpossible()
{
    QPalette palette = lineEdit()->palette();
    const QColor colour =
        holdsImpossibleDate() ? ImpossibleText : this->palette().color(QPalette::Text);
    if (palette.color(QPalette::Text) == colour)
        return;
    palette.setColor(QPalette::Text, colour);
    lineEdit()->setPalette(palette);
}

} // namespace kv
