// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "calendar/caldavclient.h"
#include "calendar/calendarevents.h"
#include "reminders/autostart.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

class SettingsKeeper;
struct StoredSettings;

// The publishing account and choices, kept in the [Kvental] section of the
// settings file. The password is never among them.
struct PublishSettings {
    bool enabled = false; // published at log-in, beside the reminders
    QString server;       // the address the calendars were found from
    QString calendar;     // the calendar collection's address
    QString user;
    bool allPersons = true;
    QStringList persons; // person ids when not all
    ReminderKinds kinds = DefaultReminderKinds;
    int months = 3;
    std::optional<QTime> alarm = QTime(8, 0);
    QStringList published;      // person ids whose events this register published
    QString trustedCertificate; // SHA-256 fingerprint the user trusted, in hex
};

inline constexpr int MaxPublishMonths = 24;

PublishSettings publishSettings(const SettingsKeeper& keeper);
PublishSettings publishSettings(const StoredSettings& stored);
// Writes every key at once; false, with the reason in error, when that fails.
bool savePublishSettings(SettingsKeeper& keeper, const PublishSettings& settings, QString* error);
// Only the published person ids, which a run keeps as it goes.
bool savePublishedPersons(SettingsKeeper& keeper, const QStringList& ids, QString* error);

// The persons of the register that the settings choose.
std::vector<TFIO> chosenPersons(const std::vector<TFIO>& persons, const PublishSettings& settings);

// One publishing run: the wanted events from `today` on, against the server's.
struct PublishRun {
    QUrl calendar;
    std::vector<PublishedEvent> wanted;
    std::optional<QTime> alarm;
    QDate today;
    QDateTime stamp;
    QStringList remembered; // the person ids published before
};

struct PublishResult {
    DavReply failure; // error None when the whole run was done
    QString rememberError;
    int created = 0;
    int updated = 0;
    int deleted = 0;
    int unchanged = 0;
    bool ok() const { return failure.error == DavError::None && rememberError.isEmpty(); }
};

// Brings the calendar to the wanted events. The person ids are remembered
// (through `remember`) before anything is sent, with those of the wanted
// events added, and narrowed to the wanted ones after a whole run: a run that
// stops halfway leaves whole events behind, and the next one finishes the work.
PublishResult publishEvents(CalDavClient& client, const PublishRun& run,
                            const std::function<bool(const QStringList&, QString*)>& remember);

// The result in words, in the language installed.
QString publishSummary(const PublishResult& result);

} // namespace kv
