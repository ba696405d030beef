// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QString>
#include <QUrl>

namespace kv {

// The calendar password in the desktop's keyring (the Secret Service or
// KWallet, through QtKeychain), never in a file of its own: with no keyring
// there is nothing to keep it in, and the window asks each time.

// The entry of a user on a calendar's server: the user and the server's
// scheme, host and port.
QString keyringKey(const QString& user, const QUrl& calendar);

struct KeyringAnswer {
    enum Status { Found, NotFound, Unavailable };
    Status status = Unavailable;
    QString password;
    QString error; // why the keyring could not be used, in the keyring's words
};

KeyringAnswer readPassword(const QString& key);
// False, with the reason in error, when there is no keyring to write to.
bool writePassword(const QString& key, const QString& password, QString* error);
bool deletePassword(const QString& key, QString* error);

} // namespace kv
