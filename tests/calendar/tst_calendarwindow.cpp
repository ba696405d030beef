// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "calendar/calendarwindow.h"
#include "inifile.h"
#include "radicaleserver.h"
#include "register/settingskeeper.h"
#include "reminders/autostart.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSslSocket>
#include <QTest>
#include <QTimeEdit>

using namespace kv;

namespace {

// A fixed today keeps the expected events and the window's date range the same on every run,
// whatever the real date is.
const QDate Today(2027, 1, 10);

// Expected events for the given persons and reminder kinds, over the standard periods from Today
// to three months later (2027-01-10 to 2027-04-10). The checks compare against these rather than
// against the window's status text alone.
std::vector<PublishedEvent> wantedFor(const std::vector<TFIO>& persons, ReminderKinds kinds)
{
    return wantedEvents(persons, periods(PeriodSet::Standard), kinds, Today, Today.addMonths(3));
}

// A register of two and a window on it, with the autostart entry in a folder of its own.
struct Setup {
    // Members are initialised in declaration order, and each step needs the one before it. The
    // folder exists before the ini path is built from it, the file is written before the keeper
    // reads it, and persons are read from the keeper last. Reordering these fields breaks that
    // chain.
    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("MY11.INI"));
    // Kept as a flag because a member initialiser cannot fail a test; a test checks it with
    // QVERIFY.
    bool written =
        kvtest::writeFile(ini, kvtest::settingsIni({{QStringLiteral("Анна"), QDate(1976, 6, 15)},
                                                    {QStringLiteral("Борис"), QDate(1990, 2, 1)}}));
    SettingsKeeper keeper{ini, QLocale()};
    std::vector<TFIO> persons = keeper.persons().persons();

    // Each call makes a new window on the same keeper, so settings saved before the call are the
    // ones the window starts from.
    std::unique_ptr<CalendarWindow> window()
    {
        auto w =
            std::make_unique<CalendarWindow>(keeper, periods(PeriodSet::Standard), Today, false);
        // Points the window away from the keyring and at an autostart folder inside the temporary
        // folder. The trust question answers no unless a test sets its own answer.
        w->setKeyringUsed(false);
        w->setAutostartFolder(dir.filePath(QStringLiteral("autostart")));
        w->setTrustQuestion([](const QString&) { return false; });
        w->show();
        // Key events reach only an exposed, active window. A window that is not shown only gives a
        // warning here, and the later status checks then fail.
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning() << "the window is not shown";
        w->activateWindow();
        return w;
    }
};

// Finds a child widget by object name, or returns null with a warning that names the widget.
template <typename T> T* child(QWidget& w, const char* name)
{
    T* found = w.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no" << name;
    return found;
}

// Keys as a keyboard gives them; a letter beyond ASCII comes as its text.
void typeInto(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        // ASCII characters go through keyClick, which maps them to key codes. Any other character
        // is sent as Key_unknown with the character as the event text.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void type(QWidget& w, const char* name, const QString& text)
{
    QLineEdit* edit = child<QLineEdit>(w, name);
    // Clearing first leaves exactly the given text, even when the window filled the field from
    // saved settings.
    edit->clear();
    typeInto(edit, text);
}

void click(QWidget& w, const char* name)
{
    // A real mouse click, so the button's clicked signal runs as it would for a user.
    QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
}

} // namespace

// The window «Календарь» driven as a person drives it, against a Radicale of its own.
class TestCalendarWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // When no private Radicale can be started, the whole class is skipped, and the reason from
        // start() goes into the skip message.
        const QString why = m_server.start();
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private Radicale here: ") + why));
        m_client.setCredentials(RadicaleServer::User, RadicaleServer::Password);
        // A PROPFIND on the root with Depth 0, whose answer is not checked. MKCALENDAR then
        // creates the collection the tests publish to and must answer 201 Created.
        m_client.send("PROPFIND", m_server.url(), {}, {{"Depth", "0"}});
        m_calendar = m_server.url(QStringLiteral("/anna/window/"));
        QCOMPARE(m_client.send("MKCALENDAR", m_calendar).status, 201);
    }
    void cleanupTestCase() { m_server.stop(); }

    void findsAndPublishes()
    {
        Setup setup;
        QVERIFY(setup.written);
        auto w = setup.window();
        // The account is entered as typed input, field by field, before discovery runs.
        type(*w, "serverEdit", m_server.url().toString());
        type(*w, "userEdit", RadicaleServer::User);
        type(*w, "passwordEdit", RadicaleServer::Password);
        click(*w, "findButton");
        QVERIFY2(w->status().contains(QStringLiteral("Найдено календарей")),
                 qPrintable(w->status()));
        QListWidget* list = child<QListWidget>(*w, "calendarList");
        // MatchEndsWith matches the item whose text ends with the calendar URL; exactly one item
        // must match.
        QList<QListWidgetItem*> mine = list->findItems(m_calendar.toString(), Qt::MatchEndsWith);
        QCOMPARE(mine.size(), 1);
        list->setCurrentItem(mine.first());

        click(*w, "checkButton");
        QVERIFY2(w->status().contains(QStringLiteral("доступен")), qPrintable(w->status()));
        // Only Борис, at 07:30.
        QTest::keyClick(child<QCheckBox>(*w, "allPersons"), Qt::Key_Space);
        QListWidget* persons = child<QListWidget>(*w, "personList");
        persons->item(0)->setCheckState(Qt::Unchecked);
        QTimeEdit* alarm = child<QTimeEdit>(*w, "alarmTime");
        alarm->setFocus();
        // With the hour section selected, typing 07:30 fills hours and then minutes, and Enter
        // commits the value. The time is checked before publishing.
        alarm->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(alarm, QStringLiteral("07:30"));
        QTest::keyClick(alarm, Qt::Key_Enter);
        QCOMPARE(alarm->time(), QTime(7, 30));
        click(*w, "publishButton");
        const std::vector<PublishedEvent> expected =
            wantedFor({setup.persons[1]}, DefaultReminderKinds);
        // The status must begin with the added count; for example, with 12 expected events it
        // starts with the count 12 followed by a comma.
        QVERIFY2(w->status().startsWith(QStringLiteral("Добавлено: %1,").arg(expected.size())),
                 qPrintable(w->status()));
        const EventListing on = m_client.listOwnEvents(m_calendar);
        QCOMPARE(on.events.size(), expected.size());
        // Together with the equal size checked above, every server event must match an expected
        // one by uid and carry its content with the 07:30 alarm.
        for (const ServerEvent& e : on.events) {
            const auto wanted =
                std::find_if(expected.begin(), expected.end(),
                             [&](const PublishedEvent& p) { return p.uid == e.content.uid; });
            QVERIFY(wanted != expected.end());
            QVERIFY(sameContent(e.content, *wanted, QTime(7, 30)));
        }
        // Publishing again with nothing changed must report zero added, changed and removed.
        click(*w, "publishButton");
        QVERIFY2(w->status().startsWith(QStringLiteral("Добавлено: 0, изменено: 0, удалено: 0")),
                 qPrintable(w->status()));

        // The account is kept, the password is not.
        QVERIFY(setup.keeper.commit());
        const QByteArray ini = kvtest::readFile(setup.ini);
        QVERIFY(ini.contains("caldav_calendar=" + m_calendar.toString().toUtf8()));
        QVERIFY(ini.contains("caldav_user=anna"));
        QVERIFY(ini.contains("caldav_alarm=07:30"));
        QVERIFY(!ini.contains("s3cret"));
        // The person choice read back through the keeper is not all persons, only the second
        // person's id.
        const PublishSettings kept = publishSettings(setup.keeper);
        QVERIFY(!kept.allPersons);
        QCOMPARE(kept.persons, QStringList{expected.front().personId});
    }

    void saysWhatIsWrong_data()
    {
        // Each row gives the calendar path, the password to type (empty for none) and the text the
        // status must contain.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong password") << "/anna/window/"
                                        << "guess"
                                        << "не принял имя пользователя или пароль";
        QTest::newRow("not a calendar") << "/anna/" << RadicaleServer::Password << "нет календаря";
        QTest::newRow("no password") << "/anna/window/" << QString() << "Введите пароль";
    }
    void saysWhatIsWrong()
    {
        QFETCH(QString, path);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        Setup setup;
        PublishSettings account;
        account.server = m_server.url().toString();
        account.calendar = m_server.url(path).toString();
        account.user = RadicaleServer::User;
        // The account is saved before the window opens, so only the password is typed.
        QVERIFY(savePublishSettings(setup.keeper, account, nullptr));
        auto w = setup.window();
        typeInto(child<QLineEdit>(*w, "passwordEdit"), password);
        click(*w, "checkButton");
        QVERIFY2(w->status().contains(reason), qPrintable(w->status()));
        // The typed password must not show in the status. The empty row is excused, since every
        // string contains the empty string.
        QVERIFY(password.isEmpty() || !w->status().contains(password));
        // Publishing with the same account must report the same reason.
        click(*w, "publishButton");
        QVERIFY2(w->status().contains(reason), qPrintable(w->status()));
    }

    void autostartFollowsTheChoice()
    {
        // Ticking the at-login box must write the autostart entry with the publish command and
        // store 1; ticking it again must remove the file and store 0.
        Setup setup;
        auto w = setup.window();
        const QString entry = setup.dir.filePath(QStringLiteral("autostart/") + AutostartFileName);
        QCheckBox* atLogin = child<QCheckBox>(*w, "publishAtLogin");
        QTest::keyClick(atLogin, Qt::Key_Space);
        QString text = QString::fromUtf8(kvtest::readFile(entry));
        // On failure, the file text, status and path are printed together.
        QVERIFY2(text.contains(QStringLiteral("--publish --settings")),
                 qPrintable(text + w->status() + entry));
        QVERIFY(!text.contains(QStringLiteral("--notify")));
        QCOMPARE(setup.keeper.ownValue(PublishAtLoginKey), QStringLiteral("1"));
        QTest::keyClick(atLogin, Qt::Key_Space);
        QVERIFY(!QFile::exists(entry));
        QCOMPARE(setup.keeper.ownValue(PublishAtLoginKey), QStringLiteral("0"));
    }

private:
    RadicaleServer m_server;
    CalDavClient m_client;
    QUrl m_calendar;
};

// A certificate that the system does not know is taken only when the user
// trusts its fingerprint, which is kept.
class TestCalendarWindowTls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Without an SSL backend in Qt, a TLS server cannot be reached, so the class is skipped.
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS in this Qt");
        // start(true) runs the server over TLS.
        const QString why = m_server.start(true);
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private Radicale over TLS here: ") + why));
    }
    void cleanupTestCase() { m_server.stop(); }

    void trustIsAskedAndKept_data()
    {
        QTest::addColumn<bool>("trust");
        QTest::newRow("refused") << false;
        QTest::newRow("trusted") << true;
    }
    void trustIsAskedAndKept()
    {
        QFETCH(bool, trust);
        Setup setup;
        auto w = setup.window();
        QString shown;
        // Replaces the default refusal: records the fingerprint it is asked about and answers with
        // the row's choice.
        w->setTrustQuestion([&](const QString& fingerprint) {
            shown = fingerprint;
            return trust;
        });
        type(*w, "serverEdit", m_server.url().toString());
        type(*w, "userEdit", RadicaleServer::User);
        type(*w, "passwordEdit", RadicaleServer::Password);
        click(*w, "findButton");
        // In both rows the question must carry the server's own fingerprint.
        QCOMPARE(shown, m_server.fingerprint());
        if (trust) {
            // Either status is accepted, as long as the connection went through once the
            // certificate was trusted.
            QVERIFY2(w->status().contains(QStringLiteral("Найдено календарей")) ||
                         w->status().contains(QStringLiteral("нет календарей")),
                     qPrintable(w->status()));
            // The trusted fingerprint must be stored in the publish settings.
            QCOMPARE(publishSettings(setup.keeper).trustedCertificate, m_server.fingerprint());
            // Asked no more once trusted.
            shown.clear();
            click(*w, "findButton");
            QVERIFY(shown.isEmpty());
        } else {
            // When trust is refused, the status says so and no fingerprint is stored.
            QVERIFY2(w->status().contains(QStringLiteral("нет доверия")), qPrintable(w->status()));
            QVERIFY(publishSettings(setup.keeper).trustedCertificate.isEmpty());
        }
    }

private:
    RadicaleServer m_server;
};

KV_TEST(TestCalendarWindow)
KV_TEST(TestCalendarWindowTls)

#include "tst_calendarwindow.moc"
