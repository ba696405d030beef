// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/datepicker.h"

#include "core/dateformat.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionComplex>
#include <QToolTip>
#include <QWheelEvent>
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

// A numeric field of the display format: 'd', 'M' or 'y', and how many
// letters the format gives it (dd pads the day to two digits, d does not).
struct Field {
    QChar letter;
    int width = 1;
};

std::vector<Field> numericFields(const QString& format)
{
    std::vector<Field> fields;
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
            fields.push_back({c, static_cast<int>(run)});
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

// The field at a text position: the digit run that holds it or ends before it.
size_t fieldAt(const std::vector<std::pair<qsizetype, qsizetype>>& runs, qsizetype at)
{
    for (size_t i = 0; i < runs.size(); ++i)
        if (at <= runs[i].second)
            return i;
    return runs.size() - 1;
}

// What people type between the fields: the locale's separator or another.
bool isSeparator(const QString& text)
{
    return text.size() == 1 && text.front().isPrint() &&
           (text.front().isPunct() || text.front().isSpace());
}

// The keys that step a date.
bool isStepKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown;
}

int maxDigits(const Field& field)
{
    return field.letter == QLatin1Char('y') ? 4 : 2;
}

// True when no further digit can follow: the field is full, or one more digit
// would pass the largest day or month.
bool fieldComplete(const Field& field, const QString& digits)
{
    if (digits.size() >= maxDigits(field))
        return true;
    if (field.letter == QLatin1Char('y'))
        return false;
    const int largest = field.letter == QLatin1Char('d') ? 31 : 12;
    return digits.toInt() * 10 > largest;
}

// A day or month as the format writes it: 1 as 01 under dd, 03 as 3 under d.
QString asFormatted(const Field& field, const QString& digits)
{
    const int value = digits.toInt();
    if (field.letter == QLatin1Char('y') || value == 0)
        return digits;
    return QStringLiteral("%1").arg(value, field.width, 10, QLatin1Char('0'));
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
    const std::vector<Field> fields = numericFields(format);
    const auto runs = digitRuns(text);
    if (fields.size() != 3 || runs.size() != 3)
        return std::nullopt;
    Fields f;
    for (size_t i = 0; i < 3; ++i) {
        const QString digits = text.mid(runs[i].first, runs[i].second - runs[i].first);
        const int value = digits.toInt();
        if (fields[i].letter == QLatin1Char('d'))
            f.day = value;
        else if (fields[i].letter == QLatin1Char('M'))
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
    // The wheel does not take the focus: scrolling past changes nothing.
    setFocusPolicy(Qt::StrongFocus);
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

bool DatePicker::widenTypedYear()
{
    const std::vector<Field> fields = numericFields(displayFormat());
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const auto runs = digitRuns(text);
    if (fields.size() != 3 || runs.size() != 3)
        return false;
    for (size_t i = 0; i < 3; ++i) {
        const auto [begin, end] = runs[i];
        if (fields[i].letter != QLatin1Char('y') || end - begin != 2)
            continue;
        const int thisYear = m_today().year();
        const int last = QStringView(text).sliced(begin, 2).toInt();
        const int year = thisYear - ((thisYear - last) % 100 + 100) % 100;
        edit->setText(text.left(begin) + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) +
                      text.mid(end));
        return true;
    }
    return false;
}

bool DatePicker::refuseImpossibleDate()
{
    if (!holdsImpossibleDate())
        return false;
    refuse();
    return true;
}

void DatePicker::showCalendar()
{
    if (isReadOnly() || !calendarPopup())
        return;
    // The control drops its calendar only for a press on its arrow; the
    // arrow is where the style puts it for an editable combo box.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
            .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const QString text = event->text();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = !(modifiers & ~Qt::ShiftModifier);
    // What the key before left holds for this key only.
    std::optional<Advance> advanced;
    std::swap(advanced, m_advanced);
    std::optional<Typing> typing;
    std::swap(typing, m_typing);

    if ((key == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
        (key == Qt::Key_Down && modifiers == Qt::AltModifier)) {
        showCalendar();
        event->accept();
        return;
    }
    // The control steps on these keys whatever the modifiers; a date changes
    // only on the keys alone.
    if (isStepKey(key) && modifiers != Qt::NoModifier) {
        event->ignore();
        return;
    }
    if (plain && text.size() == 1 && text.front().isDigit() && !isReadOnly() &&
        typeDigit(text.front().digitValue(), typing)) {
        event->accept();
        return;
    }
    if (plain && isSeparator(text) && !isReadOnly()) {
        const QLineEdit* edit = lineEdit();
        if (advanced && advanced->text == edit->text() &&
            advanced->start == edit->selectionStart() &&
            advanced->length == edit->selectedText().size()) {
            event->accept(); // the field moved on by itself already
            return;
        }
        if (typeSeparator()) {
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        widenTypedYear();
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
    m_advanced.reset();
    m_typing.reset();
    // A date is typed from its first field, whichever way the focus came:
    // Shift+Tab selects that field too, not the year.
    if (event->reason() == Qt::BacktabFocusReason) {
        QFocusEvent forward(QEvent::FocusIn, Qt::TabFocusReason);
        QDateEdit::focusInEvent(&forward);
        return;
    }
    QDateEdit::focusInEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    widenTypedYear();
    const bool impossible = holdsImpossibleDate();
    if (impossible)
        refuse();
    QDateEdit::focusOutEvent(event);
    // Typing committed every valid beginning (3 of 31); none of them was meant.
    if (impossible && m_beforeTyping.isValid())
        setDate(m_beforeTyping);
    markImpossible(); // the control rewrites its text without a signal
}

bool DatePicker::typeDigit(int digit, const std::optional<Typing>& typing)
{
    const std::vector<Field> fields = numericFields(displayFormat());
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const auto runs = digitRuns(text);
    if (fields.empty() || runs.size() != fields.size())
        return false;

    // The field at the cursor, or where the selection starts. A field that
    // the user has not been typing into just now starts anew, as it does when
    // Tab selects it whole: what a click lands in is not the first digit typed.
    const size_t field =
        fieldAt(runs, edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
    const auto [begin, end] = runs[field];
    const bool continuing = typing && typing->field == field && typing->text == text;
    const QString digits =
        (continuing ? text.mid(begin, end - begin) : QString()) + QString::number(digit);
    const bool complete = fieldComplete(fields[field], digits);

    // Through the editor's own insertion, as a typed key goes, so that a
    // beginning of a date may stand while it is being typed.
    edit->setSelection(static_cast<int>(begin), static_cast<int>(end - begin));
    edit->insert(complete ? asFormatted(fields[field], digits) : digits);
    const auto now = digitRuns(edit->text());
    if (complete && field + 1 < now.size()) {
        const auto next = now[field + 1];
        const int length = static_cast<int>(next.second - next.first);
        edit->setSelection(static_cast<int>(next.first), length);
        m_advanced = Advance{edit->text(), static_cast<int>(next.first), length};
    } else if (field < now.size()) {
        edit->setCursorPosition(static_cast<int>(now[field].second));
        if (!complete)
            m_typing = Typing{edit->text(), field};
    }
    return true;
}

bool DatePicker::typeSeparator()
{
    const std::vector<Field> fields = numericFields(displayFormat());
    QLineEdit* edit = lineEdit();
    const auto runs = digitRuns(edit->text());
    if (fields.empty() || runs.size() != fields.size())
        return false;
    const size_t field =
        fieldAt(runs, edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
    // The last field has no next one and keeps what it holds.
    if (field + 1 >= runs.size())
        return true;
    // A day or month typed short is written out as the format has it (1 as
    // 01), then the next field is selected whole, so that typing starts it anew.
    const auto [begin, end] = runs[field];
    const QString digits = edit->text().mid(begin, end - begin);
    const QString formatted = asFormatted(fields[field], digits);
    if (formatted != digits) {
        edit->setSelection(static_cast<int>(begin), static_cast<int>(end - begin));
        edit->insert(formatted);
    }
    const auto now = digitRuns(edit->text());
    if (field + 1 < now.size()) {
        const auto [nextBegin, nextEnd] = now[field + 1];
        edit->setSelection(static_cast<int>(nextBegin), static_cast<int>(nextEnd - nextBegin));
    }
    return true;
}

void DatePicker::wheelEvent(QWheelEvent* event)
{
    // Scrolling past a field is not meant for it: the wheel goes on to what
    // holds the field (a scroll area scrolls).
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QDateEdit::wheelEvent(event);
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
