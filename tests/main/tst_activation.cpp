// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "cli/notify.h"
#include "main/activation.h"
#include "main/singleinstance.h"

#include <QTest>
#include <QWidget>

using namespace kv;

namespace {

// Puts XDG_ACTIVATION_TOKEN back as it was.
struct TokenScope {
    TokenScope()
        : had(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")),
          value(qgetenv("XDG_ACTIVATION_TOKEN"))
    {
    }
    ~TokenScope()
    {
        if (had)
            qputenv("XDG_ACTIVATION_TOKEN", value);
        else
            qunsetenv("XDG_ACTIVATION_TOKEN");
    }
    bool had;
    QByteArray value;
};

} // namespace

// The hand-over to the running window carries the activation token of the
// start or the click that asked for it, and the window sets it for Qt to pass
// to the compositor.
class TestActivation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tokenRoundTrips_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("none") << QString();
        QTest::newRow("typical") << QStringLiteral("sway-1a2b3c_4d5e");
        QTest::newRow("blanks and marks") << QStringLiteral("a b%0A/=+");
        QTest::newRow("non-ASCII") << QStringLiteral("жетон-1");
    }
    void tokenRoundTrips()
    {
        QFETCH(QString, token);
        const InstanceRequest request{QStringLiteral("Анна"), QDate(2026, 6, 15), token};
        const QByteArray message = encodeInstanceRequest(request);
        QVERIFY(message.size() <= MaxInstanceMessage);
        QCOMPARE(message.count("\n\n"), 1);
        // Without a token the message is the first version, which older windows read.
        QCOMPARE(message.startsWith("kvental-instance 1\n"), token.isEmpty());
        const std::optional<InstanceRequest> decoded = decodeInstanceRequest(message);
        QVERIFY(decoded);
        QCOMPARE(*decoded, request);
    }

    void earlierMessagesStillRead()
    {
        const std::optional<InstanceRequest> decoded = decodeInstanceRequest(
            "kvental-instance 1\nperson %D0%90%D0%BD%D0%BD%D0%B0\ndate 2026-06-15\n\n");
        QVERIFY(decoded);
        QCOMPARE(decoded->person, QStringLiteral("Анна"));
        QCOMPARE(decoded->date, std::optional<QDate>(QDate(2026, 6, 15)));
        QVERIFY(decoded->activationToken.isEmpty());
    }

    void malformedTokensAreRefused_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("token in version 1")
            << QByteArray("kvental-instance 1\nperson A\ndate \ntoken abc\n\n");
        QTest::newRow("version 2 without token")
            << QByteArray("kvental-instance 2\nperson A\ndate \n\n");
        QTest::newRow("empty token")
            << QByteArray("kvental-instance 2\nperson A\ndate \ntoken \n\n");
        QTest::newRow("unencoded blank")
            << QByteArray("kvental-instance 2\nperson A\ndate \ntoken a b\n\n");
        QTest::newRow("control character")
            << QByteArray("kvental-instance 2\nperson A\ndate \ntoken a%0Ab\n\n");
        QTest::newRow("other key") << QByteArray("kvental-instance 2\nperson A\ndate \nrun x\n\n");
        QTest::newRow("extra line")
            << QByteArray("kvental-instance 2\nperson A\ndate \ntoken a\ntoken b\n\n");
    }
    void malformedTokensAreRefused()
    {
        QFETCH(QByteArray, message);
        QVERIFY(!decodeInstanceRequest(message));
    }

    // The running window puts the token where Qt's Wayland plugin reads it
    // when the window asks to be activated; a hand-over without one leaves no
    // spent token behind.
    void windowSetsTheToken()
    {
        TokenScope scope;
        QWidget window;
        window.setWindowState(Qt::WindowMinimized);
        bringForward(window, QStringLiteral("token-42"), false);
        QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("token-42"));
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QVERIFY(window.isVisible());

        bringForward(window, QString(), false);
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    }

    // On Wayland a hand-over without a token is said on stderr, elsewhere not.
    void missingTokenIsSaid()
    {
        TokenScope scope;
        QWidget window;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("no activation token")));
        bringForward(window, QString(), true);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("without XDG_ACTIVATION_TOKEN")));
        noteHandOver(QString(), true);
        // Neither with a token nor off Wayland: a message would fail the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^kvental:")));
        noteHandOver(QStringLiteral("t"), true);
        noteHandOver(QString(), false);
        bringForward(window, QStringLiteral("t"), true);
        bringForward(window, QString(), false);
    }

    void secondStartSendsItsOwnToken()
    {
        TokenScope scope;
        qputenv("XDG_ACTIVATION_TOKEN", "from-launcher");
        QCOMPARE(ownActivationToken(), QStringLiteral("from-launcher"));
        qunsetenv("XDG_ACTIVATION_TOKEN");
        QVERIFY(ownActivationToken().isEmpty());
    }

    // The window a notice's click starts gets the click's token, and never a
    // token of this process's own start.
    void clickedWindowGetsTheClicksToken()
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("old"));
        env.insert(QStringLiteral("HOME"), QStringLiteral("/home/a"));
        const QProcessEnvironment clicked = cli::windowEnvironment(env, QStringLiteral("click-1"));
        QCOMPARE(clicked.value(QStringLiteral("XDG_ACTIVATION_TOKEN")), QStringLiteral("click-1"));
        QCOMPARE(clicked.value(QStringLiteral("HOME")), QStringLiteral("/home/a"));
        const QProcessEnvironment none = cli::windowEnvironment(env, QString());
        QVERIFY(!none.contains(QStringLiteral("XDG_ACTIVATION_TOKEN")));
        QCOMPARE(none.value(QStringLiteral("HOME")), QStringLiteral("/home/a"));
    }
};

KV_TEST(TestActivation)
#include "tst_activation.moc"
