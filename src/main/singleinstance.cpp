// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "main/singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QTimer>
#include <cctype>
#include <sys/socket.h>
#include <sys/stat.h>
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

Q_LOGGING_CATEGORY(lcInstance, "kvental.instance")

// Only what this user alone may write into and nobody can swap for another.
bool isPrivateFolder(const QString& folder, QString* why)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0) {
        if (why)
            *why = QStringLiteral("%1: missing").arg(folder);
        return false;
    }
    const char* fault = nullptr;
    if (S_ISLNK(info.st_mode))
        fault = "a symbolic link";
    else if (!S_ISDIR(info.st_mode))
        fault = "not a folder";
    else if (info.st_uid != ::getuid())
        fault = "owned by another user";
    else if ((info.st_mode & 077) != 0)
        fault = "open to other users";
    if (fault && why)
        *why = QStringLiteral("%1: %2").arg(folder, QLatin1String(fault));
    return !fault;
}

QString serverFileName(const QString& settingsPath)
{
    const QByteArray hash = QCryptographicHash::hash(canonicalSettingsPath(settingsPath).toUtf8(),
                                                     QCryptographicHash::Sha256);
    return QStringLiteral("kvental-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(hash.left(16).toHex()));
}

} // namespace

QString instanceFolder(const QByteArray& runtimeDir, const QString& sharedRoot)
{
    const QString runtime = QFile::decodeName(runtimeDir);
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime, nullptr))
        return QDir::cleanPath(runtime);
    return QDir::cleanPath(sharedRoot) + QStringLiteral("/kvental-%1").arg(::getuid());
}

QString instanceFolder()
{
    // A fixed shared root: TMPDIR differs between starts (sudo, terminals,
    // sandboxes), and two starts over one file must meet.
    return instanceFolder(qgetenv("XDG_RUNTIME_DIR"), QStringLiteral("/tmp"));
}

bool preparePrivateFolder(const QString& folder, QString* why)
{
    const QByteArray path = QFile::encodeName(folder);
    // mkdir never follows a link in the last component: a planted link makes
    // it fail with EEXIST, and the check below refuses it.
    if (::mkdir(path.constData(), 0700) == 0)
        ::chmod(path.constData(), 0700);
    return isPrivateFolder(folder, why);
}

bool peerIsThisUser(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (socketDescriptor < 0 || ::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET,
                                             SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return size == sizeof credentials && credentials.uid == ::getuid();
}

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
    return instanceFolder() + QLatin1Char('/') + serverFileName(settingsPath);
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
    : SingleInstance(settingsPath, instanceFolder(), parent)
{
}

SingleInstance::SingleInstance(const QString& settingsPath, const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder),
      m_name(folder + QLatin1Char('/') + serverFileName(settingsPath))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOver(const InstanceRequest& request, int timeoutMs)
{
    // A socket in a folder someone else could write is no proof of anything.
    if (!isPrivateFolder(m_folder, nullptr))
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        qCWarning(lcInstance) << "not handing over to another user's process at" << m_name;
        socket.abort();
        return false;
    }
    const QDeadlineTimer deadline(timeoutMs);
    socket.write(encodeInstanceRequest(request));
    socket.waitForBytesWritten(timeoutMs);
    // Only the window's answer means it took the request: a listener that
    // says nothing may be hung, and then this start opens its own window.
    QByteArray reply;
    while (reply.size() < Reply.size()) {
        if (socket.bytesAvailable() == 0 &&
            !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
        reply += socket.read(Reply.size() - reply.size());
    }
    socket.disconnectFromServer();
    return reply == Reply;
}

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    QString why;
    if (!preparePrivateFolder(m_folder, &why)) {
        qCWarning(lcInstance).noquote() << "no single window for the file:" << why;
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    if (m_server->listen(m_name))
        return true;
    // Another start may have won the name since handOver() found nobody;
    // only a name that nobody of this user answers on is what a crash left.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(1000) && peerIsThisUser(probe.socketDescriptor())) {
        probe.abort();
        return false;
    }
    probe.abort();
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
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
