// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The module behind onlinemodule.h: HTTP through Qt Network and passwords
// through QtKeychain. It holds no other code of the program.
#include "calendar/onlinemodule.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslError>
#include <qt6keychain/keychain.h>

namespace kv {

namespace {

// The SHA-256 digest of the certificate in lowercase hex, the form publishing.cpp lowercases the
// stored trusted fingerprint to, so the two compare as plain strings.
QString fingerprint(const QSslCertificate& certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
}

// Each exchange blocks in a local event loop until its reply finishes, so a session runs one
// request at a time over its own manager's connections.
class NetworkSession final : public HttpSession {
public:
    HttpAnswer exchange(const HttpRequest& wanted) override
    {
        QNetworkRequest request(wanted.url);
        // A 3xx reply comes back as the answer, with its Location header, and is left for the
        // caller to act on.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        // Nothing is served from a cache, so the status, body and ETag are the server's current
        // ones.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        request.setTransferTimeout(wanted.timeoutMs);
        for (const auto& [name, value] : wanted.headers)
            request.setRawHeader(name, value);

        // sendCustomRequest carries any verb the caller names, with its body.
        QNetworkReply* reply = m_network.sendCustomRequest(request, wanted.verb, wanted.body);
        HttpAnswer answer;
        // The lambda holds `answer` and `wanted` by reference; sslErrors is only handled while the
        // event loop below runs, inside this call.
        QObject::connect(
            reply, &QNetworkReply::sslErrors, reply, [&, reply](const QList<QSslError>& errors) {
                const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
                const QString seen = fingerprint(peer);
                // An empty trusted fingerprint never matches, so with none stored every
                // certificate error refuses the connection.
                if (!wanted.trustedFingerprint.isEmpty() && seen == wanted.trustedFingerprint) {
                    // Only the errors of that very certificate.
                    QList<QSslError> expected;
                    // The errors are rebuilt around the peer certificate so that ignoreSslErrors
                    // lets them through for that certificate alone.
                    for (const QSslError& e : errors)
                        expected << QSslError(e.error(), peer);
                    reply->ignoreSslErrors(expected);
                    return;
                }
                // The refused certificate's fingerprint goes back to the caller, which can offer
                // it to the user to trust; the handshake then fails.
                answer.refusedFingerprint = seen;
            });
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A reply that has already finished has emitted `finished` already, so waiting for it
        // would never end; user input waits meanwhile.
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);

        // A missing status attribute converts to 0, the "no answer" value of HttpAnswer.
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.etag = reply->rawHeader("ETag");
        answer.location = reply->rawHeader("Location");
        answer.handshakeFailed = reply->error() == QNetworkReply::SslHandshakeFailedError;
        answer.networkText = reply->errorString();
        // The reply is deleted once control returns to an event loop, after its data has been read
        // above.
        reply->deleteLater();
        return answer;
    }

private:
    QNetworkAccessManager m_network;
};

// Runs a job to its end; the plain-file fallback stays off, so a password is
// kept by a keyring or not at all.
void run(QKeychain::Job& job, const QString& key)
{
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// One instance serves every caller; each method builds a QtKeychain job, runs it to its end
// through run(), and maps its error code.
class Backend final : public OnlineModule {
public:
    std::unique_ptr<HttpSession> newSession() override
    {
        return std::make_unique<NetworkSession>();
    }

    // NoError gives Found with the text, EntryNotFound gives NotFound with no error text, and any
    // other code gives Unavailable with the keyring's message.
    KeyringAnswer readPassword(const QString& service, const QString& key) override
    {
        QKeychain::ReadPasswordJob job(service);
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

    bool writePassword(const QString& service, const QString& key, const QString& password,
                       QString* error) override
    {
        QKeychain::WritePasswordJob job(service);
        job.setTextData(password);
        run(job, key);
        if (job.error() == QKeychain::NoError)
            return true;
        if (error)
            *error = job.errorString();
        return false;
    }

    bool deletePassword(const QString& service, const QString& key, QString* error) override
    {
        QKeychain::DeletePasswordJob job(service);
        run(job, key);
        // A missing entry counts as deleted, so deleting a password that was never stored, or
        // deleting it twice, succeeds.
        if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
            return true;
        if (error)
            *error = job.errorString();
        return false;
    }
};

} // namespace

} // namespace kv

// The loader looks this symbol up by the name in OnlineModuleEntry.
extern "C" Q_DECL_EXPORT kv::OnlineModule* kventalOnlineModule(int version)
{
    // One Backend for the whole process, built on the first call.
    static kv::Backend backend;
    // A version other than OnlineModuleVersion gets null, so a program built against another
    // header gets no module.
    return version == kv::OnlineModuleVersion ? &backend : nullptr;
}
