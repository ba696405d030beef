// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "main/singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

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

namespace {

// How many starts may wait at once for the window to take them.
constexpr int Backlog = 50;
// How long listen() waits for an answer on a name it found taken.
constexpr int ProbeTimeoutMs = 1000;

// Owns a descriptor and closes it when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// The address of a socket file, nothing when the path does not fit.
std::optional<sockaddr_un> socketAddress(const QString& name)
{
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path ||
        path.contains('\0'))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

int remainingMs(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

// A connection to the socket file, non-blocking once made; -1 when nobody
// took it before the deadline.
int connectTo(const sockaddr_un& address, const QDeadlineTimer& deadline)
{
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0)
        return -1;
    // A listener with a full backlog keeps a blocking connect waiting; the
    // send timeout bounds that wait (zero would mean for ever).
    const int ms = remainingMs(deadline);
    if (ms <= 0)
        return -1;
    const timeval limit{ms / 1000, (ms % 1000) * 1000};
    if (::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0)
        return -1;
    int result;
    do
        result =
            ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (result != 0 && errno == EINTR && !deadline.hasExpired());
    if (result != 0)
        return -1;
    const int flags = ::fcntl(socket.get(), F_GETFL);
    if (flags < 0 || ::fcntl(socket.get(), F_SETFL, flags | O_NONBLOCK) != 0)
        return -1;
    return socket.release();
}

// Waits for the descriptor to be ready for events; false at the deadline.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, remainingMs(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR || deadline.hasExpired())
            return false;
    }
}

bool sendAll(int fd, QByteArrayView data, const QDeadlineTimer& deadline)
{
    while (!data.isEmpty()) {
        const ssize_t sent = ::send(fd, data.data(), static_cast<std::size_t>(data.size()),
                                    MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            data = data.sliced(sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

// One start talking to the window: what it sent so far, until the message
// ends, the start goes or the time runs out.
class InstanceConnection : public QObject {
public:
    InstanceConnection(int fd, QObject* parent)
        : QObject(parent), m_fd(fd), m_notifier(fd, QSocketNotifier::Read, this)
    {
        QTimer::singleShot(ReadTimeoutMs, this, [this] { drop(); });
    }
    ~InstanceConnection() override { shut(); }

    int fd() const { return m_fd; }
    QSocketNotifier* notifier() { return &m_notifier; }
    QByteArray message;

    // Closes at once; the object goes once its notifier's signal is over.
    void drop()
    {
        shut();
        deleteLater();
    }

private:
    void shut()
    {
        if (m_fd < 0)
            return;
        m_notifier.setEnabled(false);
        ::close(m_fd);
        m_fd = -1;
    }

    int m_fd;
    QSocketNotifier m_notifier;
};

SingleInstance::SingleInstance(const QString& settingsPath, QObject* parent)
    : SingleInstance(settingsPath, instanceFolder(), parent)
{
}

SingleInstance::SingleInstance(const QString& settingsPath, const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder),
      m_name(folder + QLatin1Char('/') + serverFileName(settingsPath))
{
}

SingleInstance::~SingleInstance()
{
    if (m_listener < 0)
        return;
    m_notifier->setEnabled(false);
    ::close(m_listener);
    // A later start may have put its own socket in the place, after a
    // stale-name check of its own: that one is left alone.
    struct stat info {};
    const QByteArray path = QFile::encodeName(m_name);
    if (::lstat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
        info.st_dev == m_fileDevice && info.st_ino == m_fileInode)
        ::unlink(path.constData());
}

bool SingleInstance::handOver(const InstanceRequest& request, int timeoutMs)
{
    // A socket in a folder someone else could write is no proof of anything.
    if (!isPrivateFolder(m_folder, nullptr))
        return false;
    const std::optional<sockaddr_un> address = socketAddress(m_name);
    if (!address)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    const Descriptor socket(connectTo(*address, deadline));
    if (socket.get() < 0)
        return false;
    if (!peerIsThisUser(socket.get())) {
        qCWarning(lcInstance) << "not handing over to another user's process at" << m_name;
        return false;
    }
    if (!sendAll(socket.get(), encodeInstanceRequest(request), deadline))
        return false;
    // Only the window's answer means it took the request: a listener that
    // says nothing may be hung, and then this start opens its own window.
    char reply[Reply.size()];
    qsizetype got = 0;
    while (got < Reply.size()) {
        const ssize_t n =
            ::read(socket.get(), reply + got, static_cast<std::size_t>(Reply.size() - got));
        if (n > 0)
            got += n;
        else if (n == 0)
            break;
        else if (errno == EINTR)
            continue;
        else if (errno != EAGAIN && errno != EWOULDBLOCK)
            break;
        else if (!waitFor(socket.get(), POLLIN, deadline))
            break;
    }
    return QByteArray(reply, got) == Reply.toByteArray();
}

bool SingleInstance::listen()
{
    if (m_triedToListen)
        return m_listener >= 0;
    QString why;
    if (!preparePrivateFolder(m_folder, &why)) {
        qCWarning(lcInstance).noquote() << "no single window for the file:" << why;
        return false;
    }
    const std::optional<sockaddr_un> address = socketAddress(m_name);
    if (!address) {
        qCWarning(lcInstance).noquote()
            << "no single window for the file:" << m_name + QStringLiteral(": too long a path");
        return false;
    }
    m_triedToListen = true;
    if (bindName())
        return true;
    // Another start may have won the name since handOver() found nobody;
    // only a name that nobody of this user answers on is what a crash left.
    {
        const Descriptor probe(connectTo(*address, QDeadlineTimer(ProbeTimeoutMs)));
        if (probe.get() >= 0 && peerIsThisUser(probe.get()))
            return false;
    }
    ::unlink(QFile::encodeName(m_name).constData());
    if (bindName())
        return true;
    qCWarning(lcInstance).noquote()
        << "no single window for the file:"
        << m_name + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool SingleInstance::bindName()
{
    const std::optional<sockaddr_un> address = socketAddress(m_name);
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!address || socket.get() < 0)
        return false;
    // The file takes the socket's mode, less the umask: only this user may
    // connect, whatever the folder.
    if (::fchmod(socket.get(), S_IRUSR | S_IWUSR) != 0 ||
        ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return false;
    struct stat info {};
    if (::listen(socket.get(), Backlog) != 0 ||
        ::lstat(QFile::encodeName(m_name).constData(), &info) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(m_name).constData());
        errno = error;
        return false;
    }
    m_fileDevice = info.st_dev;
    m_fileInode = info.st_ino;
    m_listener = socket.release();
    m_notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        auto* connection = new InstanceConnection(fd, this);
        connect(connection->notifier(), &QSocketNotifier::activated, this,
                [this, connection] { read(connection); });
    }
}

void SingleInstance::read(InstanceConnection* connection)
{
    QByteArray& message = connection->message;
    const qsizetype had = message.size();
    message.resize(MaxInstanceMessage + 1);
    ssize_t n;
    do
        n = ::read(connection->fd(), message.data() + had,
                   static_cast<std::size_t>(message.size() - had));
    while (n < 0 && errno == EINTR);
    const int error = n < 0 ? errno : 0;
    message.resize(had + std::max<ssize_t>(n, 0));
    if (error == EAGAIN || error == EWOULDBLOCK)
        return;
    if (n <= 0) {
        // The start went, or the socket failed, before a whole message.
        connection->drop();
        return;
    }
    const qsizetype end = message.indexOf(End.toByteArray());
    if (end < 0) {
        if (message.size() > MaxInstanceMessage)
            connection->drop();
        return;
    }
    const std::optional<InstanceRequest> request =
        decodeInstanceRequest(message.left(end + End.size()));
    // A fresh socket's buffer always has room for the few bytes of the answer.
    if (request)
        ::send(connection->fd(), Reply.data(), static_cast<std::size_t>(Reply.size()),
               MSG_NOSIGNAL | MSG_DONTWAIT);
    connection->drop();
    if (request)
        Q_EMIT requested(*request);
}

} // namespace kv
