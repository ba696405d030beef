// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "calendar/keyring.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace kv {

namespace {

const QString Service = QStringLiteral("Kvental calendar");

// Runs a job to its end; the plain-file fallback stays off, so a password is
// kept by a keyring or not at all.
void run(QKeychain::Job& job, const QString& key)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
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
    QKeychain::ReadPasswordJob job(Service);
    run(job, key);
    KeyringAnswer answer;
    switch (job.error()) {
    case QKeychain::NoError:
        answer.status = KeyringAnswer::Found;
        answer.password = job.textData();
        break;
    case QKeychain::EntryNotFound:
        answer.status = KeyringAnswer::NotFound;
        break;
    default:
        answer.status = KeyringAnswer::Unavailable;
        answer.error = job.errorString();
        break;
    }
    return answer;
}

bool writePassword(const QString& key, const QString& password, QString* error)
{
    QKeychain::WritePasswordJob job(Service);
    job.setTextData(password);
    run(job, key);
    if (job.error() == QKeychain::NoError)
        return true;
    if (error)
        *error = job.errorString();
    return false;
}

bool deletePassword(const QString& key, QString* error)
{
    QKeychain::DeletePasswordJob job(Service);
    run(job, key);
    if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
        return true;
    if (error)
        *error = job.errorString();
    return false;
}

} // namespace kv
