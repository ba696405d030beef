// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "calendar/keyring.h"

#include "calendar/onlinemodule.h"

namespace kv {

namespace {

const QString Service = QStringLiteral("Kvental calendar");

// Without the module there is no keyring to ask: the window then asks for the
// password each time, as on a desktop without one.
OnlineModule* keyring(QString* error)
{
    QString why;
    OnlineModule* module = onlineModule(&why);
    if (!module && error)
        *error = why;
    return module;
}

} // namespace

QString keyringKey(const QString& user, const QUrl& calendar)
{
    const int port = calendar.port(calendar.scheme() == QLatin1String("https") ? 443 : 80);
    return QStringLiteral("%1@%2://%3:%4")
        .arg(user, calendar.scheme().toLower(), calendar.host().toLower())
        .arg(port);
}

KeyringAnswer readPassword(const QString& key)
{
    KeyringAnswer answer;
    OnlineModule* module = keyring(&answer.error);
    return module ? module->readPassword(Service, key) : answer;
}

bool writePassword(const QString& key, const QString& password, QString* error)
{
    OnlineModule* module = keyring(error);
    return module && module->writePassword(Service, key, password, error);
}

bool deletePassword(const QString& key, QString* error)
{
    OnlineModule* module = keyring(error);
    return module && module->deletePassword(Service, key, error);
}

} // namespace kv
