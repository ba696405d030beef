// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

// A Radicale calendar server of the test's own on 127.0.0.1 and a free port,
// with one user whose password is kept in plain text, storing into a private
// folder that outlives a stop, so that a test can take the server away and
// bring it back. Over TLS it uses a self-signed certificate made with openssl.
class RadicaleServer {
public:
    // Every test uses this one account. The password contains a colon and non-Latin letters, and
    // it is written to the users file as plain text.
    static inline const QString User = QStringLiteral("anna");
    static inline const QString Password = QStringLiteral("s3cret:пароль");

    // The destructor kills the server. The folder is removed only when the object itself goes,
    // since the QTemporaryDir member is destroyed after the destructor body.
    ~RadicaleServer() { stop(); }

    // Empty when it runs, else why not.
    QString start(bool tls = false)
    {
        // Each failure returns its reason as text instead of stopping the test.
        const QString radicale = QStandardPaths::findExecutable(QStringLiteral("radicale"));
        if (radicale.isEmpty())
            return QStringLiteral("radicale is not installed");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        m_tls = tls;
        // The certificate is made only on the first TLS start. Later starts reuse the same files
        // and fingerprint.
        if (tls && m_fingerprint.isEmpty()) {
            const QString why = makeCertificate();
            if (!why.isEmpty())
                return why;
        }
        // The port is found once, by letting a throwaway listener take any free one. It is then
        // kept for restarts, so URLs made earlier still point at the server.
        if (m_port == 0) {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost))
                return QStringLiteral("no free port");
            m_port = probe.serverPort();
        }
        // The users file and the config are written again at every start, both into the private
        // folder.
        write("users", (User + QLatin1Char(':') + Password + QLatin1Char('\n')).toUtf8());
        QString config = QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n").arg(m_port);
        if (tls)
            config += QStringLiteral("ssl = True\ncertificate = %1/cert.pem\nkey = %1/key.pem\n")
                          .arg(m_dir.path());
        // Users come from the plain-text file above. owner_only lets the user reach only their own
        // collections. The web interface is off, and only warnings are logged.
        config += QStringLiteral("[auth]\ntype = htpasswd\nhtpasswd_filename = %1/users\n"
                                 "htpasswd_encryption = plain\ndelay = 0\n"
                                 "[rights]\ntype = owner_only\n"
                                 "[storage]\nfilesystem_folder = %1/collections\n"
                                 "[web]\ntype = none\n[logging]\nlevel = warning\n")
                      .arg(m_dir.path());
        write("config", config.toUtf8());

        m_process.setProgram(radicale);
        m_process.setArguments(
            {QStringLiteral("--config"), m_dir.filePath(QStringLiteral("config"))});
        // Merged channels let one readAll collect both outputs for the failure message.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return QStringLiteral("radicale does not start: ") + m_process.errorString();
        // A started process is not yet a listening server. The port is tried with 200 ms connects
        // and 50 ms pauses for up to 20 s, and the loop ends early if radicale exits.
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(200))
                return QString();
            QThread::msleep(50);
        }
        // The output is read before stop kills the process.
        const QString log = QString::fromLocal8Bit(m_process.readAll());
        stop();
        return QStringLiteral("radicale did not come up: ") + log;
    }

    // Does nothing when the server is not running. Otherwise it kills the process and waits up to
    // 10 s. The folder with its collections stays, so a later start finds the same data.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    // The scheme is the one the last start chose, and the port is the kept one. The default path
    // is the server root.
    QUrl url(const QString& path = QStringLiteral("/")) const
    {
        QUrl u;
        u.setScheme(m_tls ? QStringLiteral("https") : QStringLiteral("http"));
        u.setHost(QStringLiteral("127.0.0.1"));
        u.setPort(m_port);
        u.setPath(path);
        return u;
    }
    // The certificate's SHA-256 fingerprint in hex, as openssl made it.
    QString fingerprint() const { return m_fingerprint; }

private:
    QString makeCertificate()
    {
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       m_dir.filePath(QStringLiteral("key.pem")), "-out",
                       m_dir.filePath(QStringLiteral("cert.pem"))});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return QStringLiteral("openssl made no certificate: ") +
                   QString::fromLocal8Bit(openssl.readAll());
        // The fingerprint comes from the certificate file as read back, as the hex form of its
        // SHA-256 digest.
        const QList<QSslCertificate> certificates =
            QSslCertificate::fromPath(m_dir.filePath(QStringLiteral("cert.pem")));
        if (certificates.isEmpty())
            return QStringLiteral("the certificate does not read back");
        m_fingerprint =
            QString::fromLatin1(certificates.first().digest(QCryptographicHash::Sha256).toHex());
        return QString();
    }

    // Writes into the private folder, replacing whatever the file held before.
    void write(const char* name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(QLatin1String(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // Lives as long as the object, so collections survive a stop and a later start.
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_tls = false;
    QString m_fingerprint;
};
