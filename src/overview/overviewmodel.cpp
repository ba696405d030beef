// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "overview/overviewmodel.h"

#include "controls/faces.h"
#include "core/dateformat.h"
#include "core/palette.h"
#include "register/personmodel.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>

namespace kv {

namespace {

// The colours of the special days list for the days it calls the worst.
const QColor AlarmText(0xB0, 0, 0);
const QColor AlarmBackground(0xFF, 0xE4, 0xE1);

QString words(const char* source)
{
    return QCoreApplication::translate("kv::OverviewModel", source);
}

Cycle cycleOf(int column)
{
    return static_cast<Cycle>(column - OverviewModel::PhysicalColumn);
}

} // namespace

// Every face icon from Laughing to Angry is built once here, so data() only indexes the cache.
OverviewModel::OverviewModel(const PersonModel& persons, QDate date, const Periods& periods,
                             QObject* parent)
    : QAbstractTableModel(parent), m_persons(persons), m_date(date), m_periods(periods)
{
    for (int face = Laughing; face <= Angry; ++face)
        m_faceIcons[static_cast<std::size_t>(face)] = faceIcon(face);
    // The rows are filled before any signal is connected, so the table starts out matching the
    // register.
    recomputeAll();
    // Each begin signal from the person model is paired with its end signal here, so views see the
    // same bracketing of inserts and removals.
    connect(&persons, &QAbstractItemModel::rowsAboutToBeInserted, this,
            &OverviewModel::personsInserting);
    connect(&persons, &QAbstractItemModel::rowsInserted, this, &OverviewModel::personsInserted);
    connect(&persons, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &OverviewModel::personsRemoving);
    connect(&persons, &QAbstractItemModel::rowsRemoved, this, &OverviewModel::personsRemoved);
    connect(&persons, &QAbstractItemModel::dataChanged, this, &OverviewModel::personsChanged);
    // A reset, a new order or a move: everything is read again.
    const auto resetting = [this] { beginResetModel(); };
    const auto reset = [this] {
        recomputeAll();
        endResetModel();
    };
    connect(&persons, &QAbstractItemModel::modelAboutToBeReset, this, resetting);
    connect(&persons, &QAbstractItemModel::modelReset, this, reset);
    connect(&persons, &QAbstractItemModel::layoutAboutToBeChanged, this, resetting);
    connect(&persons, &QAbstractItemModel::layoutChanged, this, reset);
    connect(&persons, &QAbstractItemModel::rowsAboutToBeMoved, this, resetting);
    connect(&persons, &QAbstractItemModel::rowsMoved, this, reset);
}

// The row must exist in the person model, because the record is dereferenced without a check.
OverviewRow OverviewModel::compute(int personRow) const
{
    const TFIO* record = m_persons.record(personRow);
    return overviewRow(record->Fio, record->BirthDate, m_date, m_periods);
}

// A marked row past the new end is dropped: 5 persons cut to 3 with row 4 marked gives -1.
void OverviewModel::recomputeAll()
{
    m_rows.clear();
    m_rows.reserve(static_cast<std::size_t>(m_persons.count()));
    for (int i = 0; i < m_persons.count(); ++i)
        m_rows.push_back(compute(i));
    if (m_marked >= static_cast<int>(m_rows.size()))
        m_marked = -1;
}

// The event words are translated when a row is computed, so every row is computed again, then all
// headers and cells are signalled.
void OverviewModel::retranslate()
{
    // The event words are kept in the rows.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i] = compute(static_cast<int>(i));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// A date equal to the current one, or an invalid date, changes nothing. Only the columns from
// Lived to Event are signalled, because the name and the birth date do not depend on the date.
void OverviewModel::setDate(QDate date)
{
    if (date == m_date || !date.isValid())
        return;
    m_date = date;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i] = compute(static_cast<int>(i));
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, LivedColumn), index(rowCount() - 1, EventColumn));
}

// An out-of-range row means none. The old and the new marked rows are both repainted; moving the
// mark from 2 to 5 signals rows 2 and 5, and -1 is skipped.
void OverviewModel::setMarkedRow(int row)
{
    if (row < 0 || row >= rowCount())
        row = -1;
    if (row == m_marked)
        return;
    const int before = m_marked;
    m_marked = row;
    for (int r : {before, row}) {
        if (r >= 0)
            Q_EMIT dataChanged(index(r, 0), index(r, ColumnCount - 1));
    }
}

void OverviewModel::personsInserting(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid())
        beginInsertRows(QModelIndex(), first, last);
}

// Rows with a valid parent are ignored, just as personsInserting ignored them. The person model
// already holds the new records, so they can be computed.
void OverviewModel::personsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    std::vector<OverviewRow> added;
    for (int i = first; i <= last; ++i)
        added.push_back(compute(i));
    m_rows.insert(m_rows.begin() + first, std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
    // A mark at or after the insertion point moves down by the number of rows added: mark 4, rows
    // 2..3 inserted, mark becomes 6.
    if (m_marked >= first)
        m_marked += last - first + 1;
    endInsertRows();
}

void OverviewModel::personsRemoving(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid())
        beginRemoveRows(QModelIndex(), first, last);
}

void OverviewModel::personsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // A mark after the removed block moves up, and a mark inside it is cleared: removing 2..4
    // turns mark 7 into 4, and mark 3 into -1.
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
    if (m_marked > last)
        m_marked -= last - first + 1;
    else if (m_marked >= first)
        m_marked = -1;
    endRemoveRows();
}

void OverviewModel::personsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!topLeft.isValid() || topLeft.parent().isValid())
        return;
    const int first = topLeft.row();
    // The last row is clamped to the rows held here. The whole row is signalled whatever columns
    // changed, because the name or birth date affects every value.
    const int last = std::min(bottomRight.row(), rowCount() - 1);
    for (int i = first; i <= last; ++i)
        m_rows[static_cast<std::size_t>(i)] = compute(i);
    if (first <= last)
        Q_EMIT dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

int OverviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int OverviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OverviewModel::displayed(const OverviewRow& row, int column) const
{
    switch (column) {
    case NameColumn:
        return row.name;
    case BirthColumn:
        return shownDate(row.birth());
    case LivedColumn:
        // As «Прошло» shows it: no digit grouping.
        return QString::number(row.lived);
    case EventColumn:
        return row.event;
    default:
        // Only columns Physical to Intuitive reach this branch; data() has already rejected
        // columns at or past ColumnCount.
        return QString::number(row.values[static_cast<std::size_t>(cycleOf(column))]);
    }
}

QVariant OverviewModel::sortKey(const OverviewRow& row, int column) const
{
    switch (column) {
    case NameColumn:
        return row.name;
    case BirthColumn:
        // The stored date value sorts chronologically, unlike the displayed text, whose form
        // depends on the language.
        return row.birthDate;
    case LivedColumn:
        // The cast gives QVariant a type it compares as a number.
        return static_cast<qlonglong>(row.lived);
    case EventColumn:
        return row.event;
    default:
        return row.values[static_cast<std::size_t>(cycleOf(column))];
    }
}

// What a screen reader says for a cell: the value with its face.
QString OverviewModel::spoken(const OverviewRow& row, int column) const
{
    const QString shown = displayed(row, column).toString();
    if (!isCycleColumn(column))
        return shown;
    const QString face = faceWord(row.faces[static_cast<std::size_t>(cycleOf(column))]);
    // A face that has no word leaves only the value, without a trailing comma.
    return face.isEmpty() ? shown : shown + QStringLiteral(", ") + face;
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const OverviewRow& row = person(index.row());
    const int column = index.column();
    const bool marked = index.row() == m_marked;
    // The alarm needs at least one special-day kind, as well as the day being alarming.
    const bool alarm = row.special.kinds && row.special.alarming();
    switch (role) {
    case Qt::DisplayRole:
        return displayed(row, column);
    case Qt::DecorationRole:
        if (isCycleColumn(column))
            return m_faceIcons[static_cast<std::size_t>(
                row.faces[static_cast<std::size_t>(cycleOf(column))])];
        return {};
    case Qt::AccessibleTextRole:
        return spoken(row, column);
    case Qt::AccessibleDescriptionRole:
        if (column == NameColumn && marked)
            return words(QT_TRANSLATE_NOOP("kv::OverviewModel", "показана в главном окне"));
        return {};
    case Qt::ToolTipRole:
        if (column == NameColumn && marked)
            return words(QT_TRANSLATE_NOOP("kv::OverviewModel", "Показана в главном окне"));
        if (isCycleColumn(column)) {
            const auto c = static_cast<std::size_t>(cycleOf(column));
            QString tip =
                words(QT_TRANSLATE_NOOP("kv::OverviewModel", "%1 цикл: день %2, значение %3"))
                    .arg(cycleCaption(static_cast<int>(c)), QString::number(row.dayInCycle[c]),
                         QString::number(row.values[c]));
            if (row.faces[c] != NoFace)
                tip += words(QT_TRANSLATE_NOOP("kv::OverviewModel", ", потенциал: %1"))
                           .arg(faceWord(row.faces[c]));
            return tip;
        }
        return {};
    case Qt::FontRole:
        if (marked) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        return alarm && column == EventColumn ? QVariant(QBrush(AlarmText)) : QVariant();
    case Qt::BackgroundRole:
        // The alarm colour takes precedence over the marked row's background; the bold font still
        // marks that row.
        if (alarm)
            return QBrush(AlarmBackground);
        if (marked)
            return QBrush(clInfoBk);
        return {};
    case Qt::TextAlignmentRole:
        if (column == LivedColumn || isCycleColumn(column))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case SortRole:
        return sortKey(row, column);
    case FaceRole:
        if (isCycleColumn(column))
            return static_cast<int>(row.faces[static_cast<std::size_t>(cycleOf(column))]);
        return {};
    default:
        return {};
    }
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const auto i = static_cast<std::size_t>(section);
    switch (role) {
    case Qt::DisplayRole:
        // Each call builds the full title array and takes one entry from it.
        return overviewShortTitles()[i];
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return overviewColumnTitles()[i];
    default:
        return {};
    }
}

} // namespace kv
