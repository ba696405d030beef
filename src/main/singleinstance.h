// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>
#include <optional>

class QSocketNotifier;

namespace kv {

class InstanceConnection;

// What a second start of the window asks of the one already running: the
// person and the date of its command line, empty when it named none.
struct InstanceRequest {
    QString person;
    std::optional<QDate> date;
    // The second start's XDG_ACTIVATION_TOKEN, with which a Wayland compositor
    // lets the running window come forward; empty when it had none.
    QString activationToken = {};
    friend bool operator==(const InstanceRequest&, const InstanceRequest&) = default;
};

// Larger messages are never read to the end.
inline constexpr qsizetype MaxInstanceMessage = 4096;

// The settings file as one absolute path whatever way it was named, so that
// two starts over the same file meet; a file not yet written still counts.
QString canonicalSettingsPath(const QString& settingsPath);
// The private folder the instance sockets live in: $XDG_RUNTIME_DIR (given as
// runtimeDir) when it is the user's own folder open to nobody else, otherwise
// kvental-<uid> in sharedRoot, never a folder named by TMPDIR.
QString instanceFolder(const QByteArray& runtimeDir, const QString& sharedRoot);
QString instanceFolder();
// Makes the folder when it is missing and checks it: a real folder (not a
// link), the user's own, open to nobody else. *why tells what is wrong.
bool preparePrivateFolder(const QString& folder, QString* why = nullptr);
// The full path of the local socket for a settings path, in instanceFolder():
// the user's id and a hash of the canonical path, so that files never meet.
// The one place that names it; the tests probe a window with it too.
QString instanceServerName(const QString& settingsPath);
// True when the process at the other end of a connected local socket runs as
// this user.
bool peerIsThisUser(qintptr socketDescriptor);
// A versioned text of a few lines; decoding gives nothing for anything that is
// not exactly such a message. A request without a token is written as version
// 1, which windows started before tokens were passed still read.
QByteArray encodeInstanceRequest(const InstanceRequest& request);
std::optional<InstanceRequest> decodeInstanceRequest(const QByteArray& message);

// One window per settings file: a start first offers its request to a window
// already open over the file, and only when none answers listens itself.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    SingleInstance(const QString& settingsPath, QObject* parent);
    // With the socket's folder given, as the tests do.
    SingleInstance(const QString& settingsPath, const QString& folder, QObject* parent);
    ~SingleInstance() override;

    // True when another instance of this user holds the file and answered
    // that it took the request; this process then has nothing more to do.
    bool handOver(const InstanceRequest& request, int timeoutMs = 10000);
    // Becomes the instance for the file, clearing a name left by a crash;
    // false when another start took the name in between, or it cannot listen
    // (the folder is not private: the window then opens without it).
    bool listen();
    QString serverName() const { return m_name; }

Q_SIGNALS:
    void requested(const kv::InstanceRequest& request);

private:
    bool bindName();
    void accept();
    void read(InstanceConnection* connection);

    QString m_folder;
    QString m_name;
    bool m_triedToListen = false;
    int m_listener = -1;
    QSocketNotifier* m_notifier = nullptr;
    // The socket file bound, to remove at the end only while it is still ours.
    quint64 m_fileDevice = 0;
    quint64 m_fileInode = 0;
};

} // namespace kv
