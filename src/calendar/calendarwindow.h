// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "calendar/publishing.h"
#include "core/biorhythm.h"

#include <QDate>
#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimeEdit;

namespace kv {

class SettingsKeeper;

// «Календарь»: the account on the user's own calendar server, which calendar,
// persons, kinds, how far ahead and an alarm; «Проверить» says what is wrong
// with the connection, «Опубликовать» brings the calendar up to date. The
// account's other parts are kept in the settings file at once, the password
// only in the keyring.
class CalendarWindow : public QDialog {
    Q_OBJECT
public:
    CalendarWindow(SettingsKeeper& keeper, const Periods& periods, QDate today,
                   bool defaultSettings, QWidget* parent = nullptr);
    ~CalendarWindow() override;

    // Tests put their own folder, and answer the question about a
    // certificate that the system does not trust.
    void setAutostartFolder(const QString& folder) { m_autostartFolder = folder; }
    void setTrustQuestion(std::function<bool(const QString& fingerprint)> ask)
    {
        m_askTrust = std::move(ask);
    }
    // Whether the password goes into the desktop's keyring (off in tests that
    // have none).
    void setKeyringUsed(bool used) { m_useKeyring = used; }

    QString status() const;
    PublishSettings chosen() const;

public Q_SLOTS:
    // «Найти календари»: the calendars at the server's address.
    void findCalendars();
    // «Проверить»: the chosen calendar with the user and password.
    void check();
    // «Опубликовать».
    void publish();

private:
    bool prepare(CalDavClient& client, QUrl* calendar);
    void handleFailure(const DavReply& failure);
    void save();
    void showStatus(const QString& text);
    void setBusy(bool busy);

    SettingsKeeper& m_keeper;
    Periods m_periods;
    QDate m_today;
    bool m_defaultSettings = true;
    QString m_autostartFolder;
    std::function<bool(const QString&)> m_askTrust;
    bool m_useKeyring = true;
    PublishSettings m_stored;

    QLineEdit* m_server = nullptr;
    QListWidget* m_calendars = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QCheckBox* m_allPersons = nullptr;
    QListWidget* m_persons = nullptr;
    std::array<QCheckBox*, 8> m_kinds{};
    QSpinBox* m_months = nullptr;
    QCheckBox* m_alarmOn = nullptr;
    QTimeEdit* m_alarmTime = nullptr;
    QCheckBox* m_atLogin = nullptr;
    QPushButton* m_find = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_publish = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace kv
