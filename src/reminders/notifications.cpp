// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "reminders/notifications.h"

#include "core/appinfo.h"

#include <QDBusError>
#include <QDBusReply>
#include <QVariantMap>

namespace kv {

NotificationsProxy::NotificationsProxy(const QDBusConnection& bus, QObject* parent)
    : QDBusAbstractInterface(NotificationsService, NotificationsPath,
                             "org.freedesktop.Notifications", bus, parent)
{
}

namespace {

QString serverError(const QDBusError& error)
{
    // ServiceUnknown means no server owns the name and the bus could not start one; any other
    // error passes on the bus's own message.
    if (error.type() == QDBusError::ServiceUnknown)
        return QCoreApplication::translate(
            "Reminders", "на сеансовой шине D-Bus нет службы уведомлений рабочего стола "
                         "(org.freedesktop.Notifications)");
    return QCoreApplication::translate("Reminders",
                                       "служба уведомлений рабочего стола не ответила: %1")
        .arg(error.message());
}

} // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus)
{
}

bool DesktopNotifications::connectToServer(QString* error)
{
    // Cleared first, so after a failed attempt supportsActions and supportsMarkup both answer
    // false.
    m_capabilities.clear();
    // error must point to a string here: it is written without a check.
    if (!m_bus.isConnected()) {
        *error = QCoreApplication::translate(
            "Reminders", "нет сеансовой шины D-Bus, поэтому уведомление показать нельзя");
        return false;
    }
    // The proxy is made once and kept; later calls only ask for the capabilities again.
    if (!m_proxy) {
        m_proxy = new NotificationsProxy(m_bus, this);
        // Connected before any notice goes out, so that no answer to it is missed.
        connect(m_proxy, &NotificationsProxy::ActionInvoked, this,
                &DesktopNotifications::actionInvoked);
        connect(m_proxy, &NotificationsProxy::ActivationToken, this,
                &DesktopNotifications::activationToken);
        connect(m_proxy, &NotificationsProxy::NotificationClosed, this,
                [this](uint id, uint) { Q_EMIT closed(id); });
    }
    // Calling the server, not asking the bus whether it is there, starts a
    // server that the bus activates on demand.
    const QDBusReply<QStringList> reply = m_proxy->call(QStringLiteral("GetCapabilities"));
    if (!reply.isValid()) {
        *error = serverError(reply.error());
        return false;
    }
    m_capabilities = reply.value();
    return true;
}

uint DesktopNotifications::notify(const QString& summary, const QString& body,
                                  const QStringList& actions, QString* error)
{
    // The proxy exists after the first connectToServer even when that call failed, so later
    // notices go straight to Notify and report its error.
    if (!m_proxy && !connectToServer(error))
        return 0;
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("kvental")}};
    // Arguments in the spec's order: application name, replaces id 0 for a new notice, icon name,
    // summary, body, actions, hints, and an expiry of -1 for the server's default.
    const QDBusReply<uint> reply =
        m_proxy->call(QStringLiteral("Notify"), appTitle(), 0u, QStringLiteral("kvental"), summary,
                      body, actions, hints, -1);
    if (!reply.isValid()) {
        *error = serverError(reply.error());
        return 0;
    }
    // The spec's ids are above zero, so 0 is free to mean failure.
    return reply.value();
}

} // namespace kv
