// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"
#include "reminders/remindersettings.h"

#include <QDBusConnection>
#include <QDate>
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kv {

class SettingsKeeper;

// «Напоминания»: whether the special days of the register are told at log-in
// (the autostart entry and the [Kvental] keys follow each change at once),
// which kinds, and a notice for today on demand.
class RemindersWindow : public QDialog {
    Q_OBJECT
public:
    // The keeper holds the register and its file; defaultSettings says whether
    // that is the one the program reads when told nothing.
    RemindersWindow(SettingsKeeper& keeper, const Periods& periods, QDate today,
                    bool defaultSettings, QWidget* parent = nullptr);
    ~RemindersWindow() override;

    // Where the autostart entry goes and the bus the notices go to; the
    // defaults are the user's and the session's. Tests put their own.
    void setAutostartFolder(const QString& folder) { m_autostartFolder = folder; }
    void setBus(const QDBusConnection& bus) { m_bus = bus; }

    ReminderKinds kinds() const;
    QString status() const;

public Q_SLOTS:
    // «Проверить сейчас»: the notice for today in the chosen kinds.
    void checkNow();

protected:
    void changeEvent(QEvent* event) override;

private:
    void atLoginToggled(bool on);
    void save();
    void showStatus(const QString& text);
    void showStatus(std::function<QString()> text);

    SettingsKeeper& m_keeper;
    Periods m_periods;
    QDate m_today;
    bool m_defaultSettings = true;
    QString m_autostartFolder;
    std::optional<QDBusConnection> m_bus; // the session bus unless set
    QCheckBox* m_atLogin = nullptr;
    std::array<QCheckBox*, 8> m_kinds{};
    QPushButton* m_checkNow = nullptr;
    QLabel* m_status = nullptr;
    std::function<QString()> m_statusText;
};

} // namespace kv
