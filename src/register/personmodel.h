// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "register/tfio.h"

#include <QAbstractListModel>
#include <memory>
#include <vector>

namespace kv {

// The person register. Every person list of the program views this one model,
// so an edit shows in all of them at once; each view keeps its own selection.
// The model owns its records, and a record keeps its address for as long as it
// is in the register.
class PersonModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { BirthDateRole = Qt::UserRole + 1 };

    explicit PersonModel(QObject* parent = nullptr);
    ~PersonModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return static_cast<int>(m_records.size()); }
    // nullptr when i is out of range. Read only: every change goes through
    // the functions below, so that every view hears of it.
    const TFIO* record(int i) const;
    // Empty when i is out of range.
    QString name(int i) const;

    // Names longer than FioMaxLength characters are cut. Returns the new index.
    int append(const QString& name, DateValue birthDate);
    // Puts a person at index i (clamped to the register); returns the index.
    int insert(int i, const QString& name, DateValue birthDate);
    // False (and nothing changes) when i is out of range.
    bool remove(int i);
    bool replace(int i, const QString& name, DateValue birthDate);
    bool rename(int i, const QString& name);
    // Reports a change only when the value differs from the stored one.
    bool setBirthDate(int i, DateValue birthDate);

    void clear();
    void reset(const std::vector<TFIO>& persons);
    std::vector<TFIO> persons() const;

private:
    bool inRange(int i) const { return i >= 0 && i < count(); }

    std::vector<std::unique_ptr<TFIO>> m_records;
};

} // namespace kv
