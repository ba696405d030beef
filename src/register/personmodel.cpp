// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "register/personmodel.h"

#include <algorithm>

namespace kv {

PersonModel::PersonModel(QObject* parent) : QAbstractListModel(parent) {}

PersonModel::~PersonModel() = default;

int PersonModel::rowCount(const QModelIndex& parent) const
{
    // A list model has no child rows: a valid parent means a row is asking for its own rows, and
    // the answer is zero.
    return parent.isValid() ? 0 : count();
}

QVariant PersonModel::data(const QModelIndex& index, int role) const
{
    // Only column 0 of a row inside the register has data; any other index gets an invalid
    // variant, which views show as empty.
    if (!index.isValid() || index.column() != 0 || !inRange(index.row()))
        return QVariant();
    const TFIO& person = *m_records[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Display and edit both give the name, so an editing delegate starts from the stored name.
        return person.Fio;
    case BirthDateRole:
        return person.BirthDate;
    default:
        return QVariant();
    }
}

const TFIO* PersonModel::record(int i) const
{
    return inRange(i) ? m_records[static_cast<size_t>(i)].get() : nullptr;
}

QString PersonModel::name(int i) const
{
    return inRange(i) ? m_records[static_cast<size_t>(i)]->Fio : QString();
}

int PersonModel::append(const QString& name, DateValue birthDate)
{
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    // The name is cut with cutFio before it is stored, as on every path that puts a name into the
    // register.
    m_records.push_back(std::make_unique<TFIO>(TFIO{birthDate, cutFio(name)}));
    endInsertRows();
    return row;
}

int PersonModel::insert(int i, const QString& name, DateValue birthDate)
{
    // Clamped so that any i yields a valid place: i = -3 inserts at 0, and i = count() + 5 inserts
    // at count(), the same as an append.
    const int row = std::clamp(i, 0, count());
    beginInsertRows(QModelIndex(), row, row);
    m_records.insert(m_records.begin() + row,
                     std::make_unique<TFIO>(TFIO{birthDate, cutFio(name)}));
    endInsertRows();
    return row;
}

bool PersonModel::remove(int i)
{
    if (!inRange(i))
        return false;
    beginRemoveRows(QModelIndex(), i, i);
    m_records.erase(m_records.begin() + i);
    endRemoveRows();
    return true;
}

bool PersonModel::replace(int i, const QString& name, DateValue birthDate)
{
    if (!inRange(i))
        return false;
    TFIO& person = *m_records[static_cast<size_t>(i)];
    const QString cut = cutFio(name);
    QList<int> roles;
    // The stored name is compared with the cut name, so a long name that is equal once cut counts
    // as unchanged. Each field adds only its own roles, and when nothing differs no signal is
    // sent.
    if (person.Fio != cut) {
        person.Fio = cut;
        roles << Qt::DisplayRole << Qt::EditRole;
    }
    if (person.BirthDate != birthDate) {
        person.BirthDate = birthDate;
        roles << BirthDateRole;
    }
    if (!roles.isEmpty())
        Q_EMIT dataChanged(index(i), index(i), roles);
    return true;
}

bool PersonModel::rename(int i, const QString& name)
{
    // The range is checked before the stored date is read, and the change goes through replace so
    // that the role bookkeeping stays in one place.
    return inRange(i) && replace(i, name, m_records[static_cast<size_t>(i)]->BirthDate);
}

bool PersonModel::setBirthDate(int i, DateValue birthDate)
{
    return inRange(i) && replace(i, m_records[static_cast<size_t>(i)]->Fio, birthDate);
}

void PersonModel::clear()
{
    reset({});
}

void PersonModel::reset(const std::vector<TFIO>& persons)
{
    // The whole list is replaced inside one reset, so every view rebuilds itself from scratch;
    // names are cut on the way in here too.
    beginResetModel();
    m_records.clear();
    m_records.reserve(persons.size());
    for (const TFIO& person : persons)
        m_records.push_back(std::make_unique<TFIO>(TFIO{person.BirthDate, cutFio(person.Fio)}));
    endResetModel();
}

std::vector<TFIO> PersonModel::persons() const
{
    std::vector<TFIO> result;
    result.reserve(m_records.size());
    // The records are copied out, so the caller's vector holds no pointers into the model.
    for (const auto& record : m_records)
        result.push_back(*record);
    return result;
}

} // namespace kv
