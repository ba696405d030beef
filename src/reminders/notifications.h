// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kv {

// The desktop's notification server, org.freedesktop.Notifications, as the
// Desktop Notifications Specification describes it.
inline const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");
inline const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");

// Its signals reach the Qt signals of the same names.
class NotificationsProxy : public QDBusAbstractInterface {
    Q_OBJECT
public:
    NotificationsProxy(const QDBusConnection& bus, QObject* parent);

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& actionKey);
    // Sent just before ActionInvoked by a server that can let the program's
    // window come forward (xdg-activation on Wayland).
    void ActivationToken(uint id, const QString& activationToken);
    void NotificationClosed(uint id, uint reason);
};

// Shows notices through the server on a bus (the session bus in the program,
// a private one in the tests).
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifications(const QDBusConnection& bus, QObject* parent = nullptr);

    // Asks the server what it can do. False, with a message in Russian in
    // error, when there is no bus or no server on it.
    bool connectToServer(QString* error);
    bool supportsActions() const { return m_capabilities.contains(QStringLiteral("actions")); }
    bool supportsMarkup() const { return m_capabilities.contains(QStringLiteral("body-markup")); }

    // Shows a notice of this program; actions are pairs of key and caption.
    // Its id, or 0 with a message in Russian in error.
    uint notify(const QString& summary, const QString& body, const QStringList& actions,
                QString* error);

Q_SIGNALS:
    void actionInvoked(uint id, const QString& key);
    void activationToken(uint id, const QString& token);
    void closed(uint id);

private:
    QDBusConnection m_bus;
    NotificationsProxy* m_proxy = nullptr;
    QStringList m_capabilities;
};

} // namespace kv
