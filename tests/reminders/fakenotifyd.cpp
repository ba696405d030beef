// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// A notification server for the tests: owns org.freedesktop.Notifications on
// the bus of DBUS_SESSION_BUS_ADDRESS, writes every notice as one JSON line to
// a log file and answers it as the mode says:
//   close      closes each notice at once (capabilities: actions, body)
//   plain      no actions; notices stay (capabilities: body)
//   markup     as close, and reads markup in the body
//   click:KEY  invokes the action KEY on each notice, then closes it
//   click-token:KEY  as click:KEY, first sending the activation token "token-ID"
// Prints "ready" once the name is owned.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>

class FakeServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    FakeServer(QString logPath, QString mode, QObject* parent)
        : QObject(parent), m_logPath(std::move(logPath)), m_mode(std::move(mode))
    {
    }

public Q_SLOTS:
    QStringList GetCapabilities()
    {
        if (m_mode == QLatin1String("plain"))
            return {QStringLiteral("body")};
        if (m_mode == QLatin1String("markup"))
            return {QStringLiteral("actions"), QStringLiteral("body"),
                    QStringLiteral("body-markup")};
        return {QStringLiteral("actions"), QStringLiteral("body")};
    }

    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout)
    {
        Q_UNUSED(replacesId)
        Q_UNUSED(expireTimeout)
        const uint id = ++m_lastId;
        QJsonObject notice{{QStringLiteral("app_name"), appName},
                           {QStringLiteral("app_icon"), appIcon},
                           {QStringLiteral("summary"), summary},
                           {QStringLiteral("body"), body},
                           {QStringLiteral("actions"), QJsonArray::fromStringList(actions)},
                           {QStringLiteral("desktop-entry"),
                            hints.value(QStringLiteral("desktop-entry")).toString()}};
        QFile log(m_logPath);
        if (log.open(QIODevice::Append))
            log.write(QJsonDocument(notice).toJson(QJsonDocument::Compact) + '\n');
        log.close();
        // Answers come after the reply, as a real server's do.
        QTimer::singleShot(0, this, [this, id] {
            if (m_mode.startsWith(QLatin1String("click:")))
                Q_EMIT ActionInvoked(id, m_mode.mid(6));
            if (m_mode.startsWith(QLatin1String("click-token:"))) {
                Q_EMIT ActivationToken(id, QStringLiteral("token-%1").arg(id));
                Q_EMIT ActionInvoked(id, m_mode.mid(12));
            }
            if (m_mode != QLatin1String("plain"))
                Q_EMIT NotificationClosed(id, 2);
        });
        return id;
    }

    void CloseNotification(uint id) { Q_EMIT NotificationClosed(id, 3); }

    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion)
    {
        vendor = QStringLiteral("Kvental tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fakenotifyd");
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& actionKey);
    void ActivationToken(uint id, const QString& activationToken);
    void NotificationClosed(uint id, uint reason);

private:
    QString m_logPath;
    QString m_mode;
    uint m_lastId = 0;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: fakenotifyd LOG MODE\n", stderr);
        return 2;
    }
    FakeServer server(args.at(1), args.at(2), &app);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fputs("fakenotifyd: cannot own the name\n", stderr);
        return 1;
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "fakenotifyd.moc"
