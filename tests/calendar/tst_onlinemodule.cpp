// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "calendar/caldavclient.h"
#include "calendar/keyring.h"
#include "calendar/onlinemodule.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;

// The online module is found, and its absence is told, not hidden.
class TestOnlineModule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingModuleIsToldThenFound()
    {
        const QByteArray builtHere = qgetenv("KVENTAL_MODULE_DIR");
        QVERIFY2(!builtHere.isEmpty(), "the tests' environment names the build folder");
        // A free port that nobody listens on any more.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QUrl address(QStringLiteral("http://127.0.0.1:%1/cal/").arg(closed.serverPort()));
        closed.close();

        QTemporaryDir empty;
        qputenv("KVENTAL_MODULE_DIR", QFile::encodeName(empty.path()));
        {
            CalDavClient client;
            const DavReply reply = client.checkCalendar(address);
            QCOMPARE(reply.error, DavError::Network);
            QVERIFY2(reply.detail.contains(QLatin1String("kvental-online.so")),
                     qPrintable(reply.detail));
            const KeyringAnswer kept = readPassword(keyringKey(QStringLiteral("u"), address));
            QCOMPARE(kept.status, KeyringAnswer::Unavailable);
            QVERIFY(!kept.error.isEmpty());
        }

        // Once it is there, the next request goes out over the network.
        qputenv("KVENTAL_MODULE_DIR", builtHere);
        CalDavClient client;
        const DavReply reply = client.checkCalendar(address);
        QCOMPARE(reply.error, DavError::Network);
        QVERIFY2(!reply.detail.contains(QLatin1String("kvental-online.so")),
                 qPrintable(reply.detail));
        QVERIFY(onlineModule() != nullptr);
    }
};

KV_TEST(TestOnlineModule)
#include "tst_onlinemodule.moc"
