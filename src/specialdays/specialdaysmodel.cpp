// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "specialdays/specialdaysmodel.h"

#include "core/dateformat.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>

namespace kv {

namespace {

// Red as the month page draws weekend days, darkened or lightened until it
// reads (4.5:1) on a white or a dark base.
const QColor WeekendRed(0xD0, 0, 0);
// This colour is chosen by followBase when the base colour's grey level is below 128.
const QColor WeekendRedOnDark(0xFF, 0x7B, 0x7B);
// The days the forecast calls the worst stand out from the weekend red too.
const QColor AlarmText(0xB0, 0, 0);
// These colours go with AlarmText and apply to every column of an alarming row, not only to the
// dates.
const QColor AlarmBackground(0xFF, 0xE4, 0xE1);

// Headers are indexed by the Column enum; the ColumnCount size keeps the two in step.
const std::array<const char*, SpecialDaysModel::ColumnCount> Headers{
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "Дата"),
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "День недели"),
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "Физ."),
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "Эмоц."),
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "Интел."),
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "Интуит."),
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "Событие")};
// The date and weekday columns have empty tips, and headerData tests the first character so that
// they get no tooltip.
const std::array<const char*, SpecialDaysModel::ColumnCount> HeaderTips{
    "",
    "",
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "Физический цикл, %"),
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "Эмоциональный цикл, %"),
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "Интеллектуальный цикл, %"),
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "Интуитивный цикл, %"),
    QT_TRANSLATE_NOOP("kv::SpecialDaysModel", "Что это за день")};

QString translated(const char* source)
{
    return QCoreApplication::translate("kv::SpecialDaysModel", source);
}

} // namespace

bool isWeekend(QDate date)
{
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so 6 and 7 are Saturday and Sunday.
    return date.dayOfWeek() >= 6;
}

SpecialDaysModel::SpecialDaysModel(QObject* parent)
    : QAbstractTableModel(parent), m_weekendRed(WeekendRed)
{
}

void SpecialDaysModel::followBase(const QColor& base)
{
    // A base darker than mid-grey (qGray below 128) takes the lighter red.
    const QColor red = qGray(base.rgb()) < 128 ? WeekendRedOnDark : WeekendRed;
    // When the red is unchanged, no signal is sent and the views keep their painted cells.
    if (red == m_weekendRed)
        return;
    m_weekendRed = red;
    // Only the date and weekday columns use the weekend red, so only their foreground is reported
    // changed; an empty list is skipped because index(-1, …) would be invalid.
    if (!m_days.empty())
        Q_EMIT dataChanged(index(0, DateColumn), index(rowCount() - 1, WeekdayColumn),
                           {Qt::ForegroundRole});
}

void SpecialDaysModel::setLocale(const QLocale& locale)
{
    m_locale = locale;
    // Dates and weekday names depend on the locale, so every cell is reported changed.
    retranslate();
}

void SpecialDaysModel::retranslate()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!m_days.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void SpecialDaysModel::setDays(std::vector<SpecialDay> days)
{
    // A reset is used because the whole list is replaced; views drop their selection and current
    // row.
    beginResetModel();
    m_days = std::move(days);
    endResetModel();
}

int SpecialDaysModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_days.size());
}

int SpecialDaysModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SpecialDaysModel::data(const QModelIndex& index, int role) const
{
    // This guards against stale indexes beyond the current list.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SpecialDay& d = day(index.row());
    const QDate date = d.reading.date;
    const int column = index.column();
    const bool alarm = d.alarming();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case DateColumn:
            return shownDate(date);
        case WeekdayColumn:
            return m_locale.standaloneDayName(date.dayOfWeek(), QLocale::LongFormat);
        case EventColumn:
            return specialDayText(d);
        default:
            // The four value columns map to values[0..3] through column - PhysicalColumn; the
            // date, weekday and event columns are handled above.
            return d.reading.values[static_cast<std::size_t>(column - PhysicalColumn)];
        }
    case Qt::ForegroundRole:
        // The alarm colour takes precedence over the weekend red in every column.
        if (alarm)
            return QBrush(AlarmText);
        if ((column == DateColumn || column == WeekdayColumn) && isWeekend(date))
            return QBrush(m_weekendRed);
        return {};
    case Qt::BackgroundRole:
        return alarm ? QVariant(QBrush(AlarmBackground)) : QVariant();
    case Qt::TextAlignmentRole:
        if (column >= PhysicalColumn && column <= IntuitiveColumn)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::UserRole:
        // UserRole gives the day as a QDate rather than its shown text.
        return date;
    default:
        return {};
    }
}

QVariant SpecialDaysModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const auto i = static_cast<std::size_t>(section);
    if (role == Qt::DisplayRole)
        return translated(Headers[i]);
    if (role == Qt::ToolTipRole && *HeaderTips[i])
        return translated(HeaderTips[i]);
    return {};
}

} // namespace kv
