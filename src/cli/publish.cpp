// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "cli/publish.h"

#include "calendar/keyring.h"
#include "calendar/publishing.h"
#include "register/settingskeeper.h"

#include <QDateTime>
#include <QLocale>

namespace kv::cli {

namespace {

// Packs a failure as ExitUnmet with empty output and the given message; each early return below
// goes through it.
Outcome unmet(const QString& message)
{
    return {ExitUnmet, {}, message};
}

} // namespace

Outcome publishCommand(const Request& r, const Periods& periods, QDate today,
                       const QString& settingsPath, QIODevice& input)
{
    // The one writer of the file in this run: it keeps the persons published.
    SettingsKeeper keeper(settingsPath, QLocale());
    // A settings file that could not be read whole stops the run before any network work,
    // reporting the keeper's own reading error.
    if (!keeper.whole())
        return unmet(keeper.readError());
    const PublishSettings account = publishSettings(keeper);
    // --calendar replaces the stored address for this run only; an address that does not parse, or
    // has no host, is refused as unset.
    const QUrl calendar = serverAddress(r.calendar.isEmpty() ? account.calendar : r.calendar);
    if (!calendar.isValid() || calendar.host().isEmpty())
        return unmet(CommandLineText::tr("Календарь не задан: выберите его в окне «Календарь» "
                                         "или укажите --calendar"));
    const QString user = r.user.isEmpty() ? account.user : r.user;

    QString password;
    // Only the first line of input is taken; chopping every trailing CR and LF leaves just the
    // password for either line-end style.
    if (r.passwordStdin) {
        password = QString::fromUtf8(input.readLine());
        while (password.endsWith(u'\n') || password.endsWith(u'\r'))
            password.chop(1);
    } else if (!user.isEmpty()) {
        // The keyring is asked only when a user is known, under a key built from user and
        // calendar; with neither a user nor --password-stdin the password stays empty.
        const KeyringAnswer kept = readPassword(keyringKey(user, calendar));
        if (kept.status == KeyringAnswer::Unavailable)
            return unmet(CommandLineText::tr("Связка ключей недоступна (%1); передайте пароль "
                                             "через --password-stdin")
                             .arg(kept.error));
        if (kept.status == KeyringAnswer::NotFound)
            return unmet(CommandLineText::tr("В связке ключей нет пароля пользователя %1; "
                                             "сохраните его в окне «Календарь» или передайте "
                                             "через --password-stdin")
                             .arg(user));
        password = kept.password;
    }

    CalDavClient client;
    client.setCredentials(user, password);
    client.setTrustedFingerprint(account.trustedCertificate);
    // --only given with this command overrides the kinds kept with the account.
    const ReminderKinds kinds = r.notifyKinds.value_or(account.kinds);
    PublishRun run{calendar,
                   wantedEvents(chosenPersons(keeper.persons().persons(), account), periods, kinds,
                                today, today.addMonths(account.months)),
                   account.alarm,
                   today,
                   QDateTime::currentDateTimeUtc(),
                   account.published};
    // Publishing hands back the ids to remember; the callback saves them through the same keeper,
    // so this run has a single writer of the settings file.
    const PublishResult result =
        publishEvents(client, run, [&keeper](const QStringList& ids, QString* error) {
            return savePublishedPersons(keeper, ids, error);
        });
    // A failure to save the published persons is reported before, and instead of, any publishing
    // failure.
    if (!result.rememberError.isEmpty())
        return unmet(result.rememberError);
    if (!result.ok()) {
        QString error =
            davErrorText(result.failure.error, result.failure.url, result.failure.detail);
        // A refused certificate gets its fingerprint appended, so the user can decide in the
        // window whether to trust it.
        if (result.failure.error == DavError::Certificate &&
            !result.failure.certificateFingerprint.isEmpty())
            error += CommandLineText::tr(". Отпечаток SHA-256 его сертификата: %1; доверие ему "
                                         "можно выразить в окне «Календарь»")
                         .arg(result.failure.certificateFingerprint);
        return unmet(error);
    }
    return {ExitDone, (publishSummary(result) + u'\n').toUtf8(), {}};
}

} // namespace kv::cli
