// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "calendar/keyring.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>
#include <utility>

// What the program needs of Qt Network and the desktop's keyring. Both live in
// a module loaded on the first call, so a start that never goes online maps
// neither them nor what they bring (Kerberos, libproxy): about 1.2 MB of
// resident memory. Only these plain types and virtual calls cross between the
// program and the module, built from this one header.
namespace kv {

struct HttpRequest {
    QByteArray verb;
    QUrl url;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QString trustedFingerprint; // SHA-256 in hex of a certificate the user trusted
    int timeoutMs = 30000;
};

struct HttpAnswer {
    int status = 0; // 0 when no answer came
    QByteArray body;
    QByteArray etag;
    QByteArray location;
    bool handshakeFailed = false;
    QString networkText;        // the network's words when no answer came
    QString refusedFingerprint; // the certificate refused, SHA-256 in hex
};

// One connection pool; requests wait in place, redirects are not followed.
class HttpSession {
public:
    virtual ~HttpSession() = default;
    virtual HttpAnswer exchange(const HttpRequest& request) = 0;
};

class OnlineModule {
public:
    virtual std::unique_ptr<HttpSession> newSession() = 0;
    virtual KeyringAnswer readPassword(const QString& service, const QString& key) = 0;
    virtual bool writePassword(const QString& service, const QString& key, const QString& password,
                               QString* error) = 0;
    virtual bool deletePassword(const QString& service, const QString& key, QString* error) = 0;

protected:
    ~OnlineModule() = default;
};

// The module's one exported function; it gives nothing to a program built
// against another version of this header.
inline constexpr char OnlineModuleEntry[] = "kventalOnlineModule";
inline constexpr int OnlineModuleVersion = 1;

// The module, loaded on the first call; null, with the reason, when it cannot
// be loaded (a failed load is tried again on the next call).
OnlineModule* onlineModule(QString* why = nullptr);

} // namespace kv
