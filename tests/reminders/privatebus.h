// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace remindertest {

// A D-Bus daemon of the test's own: nothing on it but what the test starts,
// and no service that it could activate, so the user's desktop never answers.
class PrivateBus {
public:
    ~PrivateBus() { stop(); }

    bool start()
    {
        if (!m_dir.isValid())
            return false;
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral(
                       "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                       "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/"
                       "busconfig.dtd\">\n"
                       "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                       "<auth>EXTERNAL</auth><policy context=\"default\">"
                       "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted(10000))
            return false;
        while (!m_daemon.canReadLine()) {
            if (!m_daemon.waitForReadyRead(10000))
                return false;
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return !m_address.isEmpty();
    }

    void stop()
    {
        stopServer();
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            m_daemon.waitForFinished(10000);
        }
    }

    QString address() const { return m_address; }

    // The environment in which a program finds this bus as its session bus.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        return env;
    }

    // Starts the fake notification server in a mode (see fakenotifyd.cpp);
    // it logs into logPath. True once it owns its name.
    bool startServer(const QString& mode, const QString& logPath)
    {
        stopServer();
        m_server = std::make_unique<QProcess>();
        m_server->setProcessEnvironment(environment());
        m_server->start(QStringLiteral(KVENTAL_FAKE_NOTIFYD), {logPath, mode});
        if (!m_server->waitForStarted(10000))
            return false;
        while (!m_server->canReadLine()) {
            if (!m_server->waitForReadyRead(10000))
                return false;
        }
        return m_server->readLine().trimmed() == "ready";
    }

    void stopServer()
    {
        if (m_server && m_server->state() != QProcess::NotRunning) {
            m_server->terminate();
            m_server->waitForFinished(10000);
        }
        m_server.reset();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<QProcess> m_server;
};

// The notices that the fake server logged, one JSON object each.
inline QList<QJsonObject> loggedNotices(const QString& logPath)
{
    QList<QJsonObject> notices;
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return notices;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            notices << QJsonDocument::fromJson(line).object();
    }
    return notices;
}

} // namespace remindertest
