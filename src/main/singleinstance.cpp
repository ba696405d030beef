// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "main/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>
#include <cctype>
#include <unistd.h>

namespace kv {

namespace {

constexpr QByteArrayView Header = "kvental-instance 1";
constexpr QByteArrayView HeaderWithToken = "kvental-instance 2";
constexpr QByteArrayView PersonKey = "person ";
constexpr QByteArrayView DateKey = "date ";
constexpr QByteArrayView TokenKey = "token ";
constexpr QByteArrayView Reply = "ok\n";
// A message ends with an empty line, so a reader knows when it has it all.
constexpr QByteArrayView End = "\n\n";
// A peer that connects and says nothing is not kept waiting for.
constexpr int ReadTimeoutMs = 5000;

} // namespace

QString canonicalSettingsPath(const QString& settingsPath)
{
    const QFileInfo file(settingsPath);
    if (const QString canonical = file.canonicalFilePath(); !canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(file.absoluteFilePath());
    return QDir(folder).filePath(file.fileName());
}

QString instanceServerName(const QString& settingsPath)
{
    const QByteArray hash = QCryptographicHash::hash(canonicalSettingsPath(settingsPath).toUtf8(),
                                                     QCryptographicHash::Sha256);
    return QStringLiteral("kvental-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(hash.left(16).toHex()));
}

namespace {

// A percent-encoded text of ours: UTF-8 without control characters.
std::optional<QString> decodedText(const QByteArray& encoded)
{
    // Percent-encoding leaves only these; anything else was not written by us.
    for (const char c : encoded)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || QByteArrayView("%-._~").contains(c)))
            return std::nullopt;
    const QByteArray utf8 = QByteArray::fromPercentEncoding(encoded);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError())
        return std::nullopt;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    return text;
}

} // namespace

QByteArray encodeInstanceRequest(const InstanceRequest& request)
{
    const bool token = !request.activationToken.isEmpty();
    QByteArray message = (token ? HeaderWithToken : Header).toByteArray() + '\n';
    message += PersonKey.toByteArray() + request.person.toUtf8().toPercentEncoding() + '\n';
    message += DateKey.toByteArray();
    if (request.date && request.date->isValid())
        message += request.date->toString(Qt::ISODate).toLatin1();
    if (token)
        message +=
            '\n' + TokenKey.toByteArray() + request.activationToken.toUtf8().toPercentEncoding();
    message += End.toByteArray();
    return message;
}

std::optional<InstanceRequest> decodeInstanceRequest(const QByteArray& message)
{
    if (message.size() > MaxInstanceMessage || !message.endsWith(End.toByteArray()))
        return std::nullopt;
    const QList<QByteArray> lines = message.chopped(End.size()).split('\n');
    const bool withToken = lines.size() == 4 && lines[0] == HeaderWithToken;
    if (!(withToken || (lines.size() == 3 && lines[0] == Header)) ||
        !lines[1].startsWith(PersonKey) || !lines[2].startsWith(DateKey))
        return std::nullopt;

    InstanceRequest request;
    const std::optional<QString> person = decodedText(lines[1].mid(PersonKey.size()));
    if (!person)
        return std::nullopt;
    request.person = *person;
    if (withToken) {
        const std::optional<QString> token = lines[3].startsWith(TokenKey)
                                                 ? decodedText(lines[3].mid(TokenKey.size()))
                                                 : std::nullopt;
        if (!token || token->isEmpty())
            return std::nullopt;
        request.activationToken = *token;
    }

    const QByteArray date = lines[2].mid(DateKey.size());
    if (!date.isEmpty()) {
        const QDate parsed = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
        if (!parsed.isValid() || parsed.toString(Qt::ISODate).toLatin1() != date)
            return std::nullopt;
        request.date = parsed;
    }
    return request;
}

SingleInstance::SingleInstance(const QString& settingsPath, QObject* parent)
    : QObject(parent), m_name(instanceServerName(settingsPath))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOver(const InstanceRequest& request, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Someone listens over this file: even if it is too busy to answer in
    // time, a second window would bring back two registers writing one file.
    socket.write(encodeInstanceRequest(request));
    socket.waitForBytesWritten(timeoutMs);
    while (socket.bytesAvailable() < Reply.size() && socket.waitForReadyRead(timeoutMs)) {
    }
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    if (m_server->listen(m_name))
        return true;
    // Another start may have won the name since handOver() found nobody;
    // only a name that nobody answers on is what a crash left behind.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(1000)) {
        probe.abort();
        return false;
    }
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        QTimer::singleShot(ReadTimeoutMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            read(socket);
    }
}

void SingleInstance::read(QLocalSocket* socket)
{
    QByteArray message = socket->property("message").toByteArray();
    message += socket->read(MaxInstanceMessage + 1 - message.size());
    const qsizetype end = message.indexOf(End.toByteArray());
    if (end < 0) {
        if (message.size() > MaxInstanceMessage)
            socket->abort();
        else
            socket->setProperty("message", message);
        return;
    }
    socket->setProperty("message", QVariant());
    if (const std::optional<InstanceRequest> request =
            decodeInstanceRequest(message.left(end + End.size()))) {
        socket->write(Reply.toByteArray());
        socket->flush();
        Q_EMIT requested(*request);
    }
    socket->disconnectFromServer();
}

} // namespace kv
