// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "filetools.h"
#include "languagescope.h"

#include "core/datevalue.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"
#include "privatebus.h"
#include "register/personmodel.h"
#include "register/settingskeeper.h"
#include "reminders/notifications.h"
#include "reminders/remindernotice.h"
#include "reminders/reminderswindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kv;
using namespace remindertest;

namespace {

// Both persons that fill adds have a double critical day on this date. So checkNow's "two persons"
// row expects a two-line notice, and aClickOpensThePerson expects exactly two reminders here.
const QDate Doubles(2026, 4, 30); // two persons of the register have a double critical day
// On this date neither person of fill has a special day of the default kinds, so the window sends
// nothing and only reports an ordinary day.
const QDate Ordinary(2026, 3, 2);

// The order of appending fixes the indices: the first name is person 0 and the second is person 1.
// The expected indices of aClickOpensThePerson and the line order of every notice body follow that
// order.
void fill(PersonModel& persons)
{
    persons.append(QStringLiteral("Зарен Ольвин"), dateValue(QDate(1976, 6, 15)));
    persons.append(QStringLiteral("Анна Каренина"), dateValue(QDate(1990, 3, 8)));
}

// Looks a child widget up by its object name and returns null when none has that name. Callers
// dereference the result at once, so the names used here must stay equal to those the window gives
// its widgets.
template <typename T> T* child(const QWidget& w, const char* name)
{
    return w.findChild<T*>(QLatin1String(name));
}

} // namespace

// The «Напоминания» window, and the click on a notice.
class TestRemindersWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once for the whole class. It starts one private bus, opens one named connection to it
    // and fills the register that every test then copies into its own SettingsKeeper.
    void initTestCase()
    {
        // checkNow and followsTheLanguage keep their logs and settings file in this directory.
        QVERIFY(m_dir.isValid());
        // The message names the setup script to run when no dbus-daemon can be started.
        QVERIFY2(m_bus.start(), "dbus-daemon did not start: scripts/setup.sh test");
        // The connection name must match the one that cleanupTestCase passes to disconnectFromBus.
        m_connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("kvental-test")));
        QVERIFY(m_connection->isConnected());
        fill(m_persons);
    }

    // The QDBusConnection object is dropped first. The named connection is closed only after that,
    // by the same name that connectToBus used.
    void cleanupTestCase()
    {
        m_connection.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("kvental-test"));
    }

    // Uses its own temporary directory, so the settings file and the autostart entry start absent.
    // The inner block destroys the first keeper and window, so the second opening has to read back
    // from disk what the clicks wrote.
    void turningOnWritesTheEntryAndOffRemovesIt()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
        const QString folder = dir.filePath(QStringLiteral("autostart"));
        // The full path where the window is expected to put the autostart entry once its folder is
        // redirected below.
        const QString entry = QDir(folder).filePath(QStringLiteral("kvental-notify.desktop"));
        {
            SettingsKeeper keeper(settings, QLocale());
            keeper.persons().reset(m_persons.persons());
            RemindersWindow w(keeper, periods(PeriodSet::Standard), Doubles, false);
            // Redirects the entry into the temporary directory. The click then never touches the
            // user's real autostart folder.
            w.setAutostartFolder(folder);
            QCOMPARE(w.windowTitle(), QStringLiteral("Напоминания"));
            auto* atLogin = child<QCheckBox>(w, "remindAtLogin");
            QCOMPARE(atLogin->text(),
                     QStringLiteral("Напоминать об особых днях при входе в систему"));
            QVERIFY(!atLogin->isChecked());
            // A new register starts with the default kinds. In the settings file these appear as
            // double,triple,max3,min3.
            QCOMPARE(w.kinds(), DefaultReminderKinds);

            // A single click writes both files at once: the autostart entry, and the settings with
            // reminders=1 and the kinds list.
            atLogin->click();
            QVERIFY(QFile::exists(entry));
            // Not the default register: the entry names it.
            QVERIFY2(
                kvtest::readFile(entry).contains("--notify --settings " + settings.toUtf8() + '\n'),
                kvtest::readFile(entry).constData());
            // The settings are written with CRLF line endings under the [Kvental] group, the kinds
            // in a fixed order.
            QVERIFY(
                kvtest::readFile(settings).contains("[Kvental]\r\nreminders=1\r\n"
                                                    "reminder_kinds=double,triple,max3,min3\r\n"));
            // Ticking another kind rewrites the settings while the window is still open, appending
            // max to the end of the list.
            child<QCheckBox>(w, "maximumKind")->click();
            QVERIFY(kvtest::readFile(settings).contains(
                "reminder_kinds=double,triple,max3,min3,max\r\n"));
        }
        // The next opening shows what was chosen; turning off removes the entry.
        SettingsKeeper keeper(settings, QLocale());
        // A fresh keeper on the same path reads what the first block wrote.
        keeper.persons().reset(m_persons.persons());
        RemindersWindow w(keeper, periods(PeriodSet::Standard), Doubles, false);
        w.setAutostartFolder(folder);
        auto* atLogin = child<QCheckBox>(w, "remindAtLogin");
        // Both ticks come only from the file. This window never clicked them.
        QVERIFY(atLogin->isChecked());
        QVERIFY(child<QCheckBox>(w, "maximumKind")->isChecked());
        // Unticking removes the entry, stores reminders=0 and sets the status to reminders being
        // off.
        atLogin->click();
        QVERIFY(!QFile::exists(entry));
        QVERIFY(kvtest::readFile(settings).contains("reminders=0\r\n"));
        QCOMPARE(w.status(), QStringLiteral("Напоминания выключены."));
    }

    // When the entry cannot be written, the window keeps the box off, explains why in its status,
    // and leaves the settings file unwritten.
    void anEntryThatCannotBeWrittenLeavesTheBoxOff()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
        // A file where the folder should be.
        const QString folder = dir.filePath(QStringLiteral("autostart"));
        // Creating an empty file under the folder's name makes any attempt to create the folder at
        // that path fail.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SettingsKeeper keeper(settings, QLocale());
        keeper.persons().reset(m_persons.persons());
        RemindersWindow w(keeper, periods(PeriodSet::Standard), Doubles, true);
        w.setAutostartFolder(folder);
        auto* atLogin = child<QCheckBox>(w, "remindAtLogin");
        atLogin->click();
        // The click is undone: the box stays unticked after the failed write.
        QVERIFY(!atLogin->isChecked());
        QVERIFY(w.status().startsWith(QStringLiteral("Не удалось записать файл автозапуска")));
        // Not even reminders=1 is stored, so the settings never claim an autostart that does not
        // exist.
        QVERIFY(!QFile::exists(settings));
    }

    // mode is passed to m_bus.startServer, and an empty mode starts no server. body holds one line
    // per person in register order, joined by a newline.
    void checkNow_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("mode"); // empty: no server on the bus
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("body"); // empty: no notice
        QTest::newRow("two persons")
            << Doubles << QStringLiteral("close")
            << QStringLiteral("Уведомление отправлено. Личностей с особым днём сегодня: 2.")
            << QStringLiteral(
                   "Зарен Ольвин — двойной критический день: физический и интеллектуальный\n"
                   "Анна Каренина — двойной критический день: физический и эмоциональный");
        // The server runs here, yet nothing is sent: the log must stay empty and the status says
        // no one has a special day.
        QTest::newRow("ordinary day")
            << Ordinary << QStringLiteral("close")
            << QStringLiteral("Сегодня ни у кого нет особых дней выбранных видов.") << QString();
        // With no server on the bus, the status names the missing org.freedesktop.Notifications
        // service, and no notice can be logged.
        QTest::newRow("no server")
            << Doubles << QString()
            << QStringLiteral("На сеансовой шине D-Bus нет службы уведомлений рабочего стола "
                              "(org.freedesktop.Notifications).")
            << QString();
    }
    // Each row builds its own window on the private bus, presses the check button once, then
    // compares the status and the logged notices.
    void checkNow()
    {
        QFETCH(QDate, today);
        QFETCH(QString, mode);
        QFETCH(QString, status);
        QFETCH(QString, body);
        const QString log = m_dir.filePath(QStringLiteral("checknow.log"));
        // Removing the previous row's log makes loggedNotices see only what this row sent.
        QFile::remove(log);
        if (!mode.isEmpty())
            QVERIFY(m_bus.startServer(mode, log));
        // Every row, and followsTheLanguage too, opens the same settings path in m_dir.
        SettingsKeeper keeper(m_dir.filePath(QStringLiteral("MY11.INI")), QLocale());
        keeper.persons().reset(m_persons.persons());
        RemindersWindow w(keeper, periods(PeriodSet::Standard), today, true);
        // Points the window at the private bus instead of the user's session bus.
        w.setBus(*m_connection);
        child<QPushButton>(w, "checkNowButton")->click();
        // The server is stopped before the checks, so the log read below holds what it recorded
        // during the click.
        m_bus.stopServer();
        QCOMPARE(w.status(), status);
        const QList<QJsonObject> notices = loggedNotices(log);
        // Exactly one notice when a body is expected, otherwise none.
        QCOMPARE(notices.size(), body.isEmpty() ? 0 : 1);
        if (!body.isEmpty()) {
            QCOMPARE(notices.front().value(QStringLiteral("body")).toString(), body);
            // The window is open already: the notice offers nothing to open.
            QVERIFY(notices.front().value(QStringLiteral("actions")).toArray().isEmpty());
        }
    }

    // Each mode tells the test server how to answer: activate the default action, activate the
    // button of person 1, do that with an activation token, close the notice, or offer no actions
    // at all. opened is the person index expected in the callback.
    void aClickOpensThePerson_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("opened"); // -1: nothing opens
        QTest::newRow("the notice itself: the first person")
            << QStringLiteral("click:default") << 0;
        QTest::newRow("a person's button") << QStringLiteral("click:person-1") << 1;
        QTest::newRow("with an activation token") << QStringLiteral("click-token:person-1") << 1;
        QTest::newRow("closed without a click") << QStringLiteral("close") << -1;
        QTest::newRow("server without actions") << QStringLiteral("plain") << -1;
    }
    // Calls sendReminderNotice directly, without the window. The callback records the chosen
    // person and the token, and the call waits until the server answers or the two-minute bound
    // passes.
    void aClickOpensThePerson()
    {
        QFETCH(QString, mode);
        QFETCH(int, opened);
        const QString log = m_dir.filePath(QStringLiteral("click.log"));
        QVERIFY(m_bus.startServer(mode, log));
        const std::vector<TFIO> persons = m_persons.persons();
        // With the default kinds on Doubles, this yields one reminder per person.
        const std::vector<Reminder> reminders =
            remindersOn(persons, Doubles, periods(PeriodSet::Standard), DefaultReminderKinds);
        QCOMPARE(reminders.size(), std::size_t(2));
        DesktopNotifications server(*m_connection);
        QString error;
        // Stays -1 when the callback never runs, as the "close" and "plain" rows expect.
        int chosen = -1;
        QString token;
        // The wait ends with the answer, long before this bound.
        QVERIFY2(sendReminderNotice(
                     server, reminders, persons,
                     [&](int person, const QString& sent) {
                         // The index received here is the person's place in persons: 0 for the
                         // notice's default action, N for the button person-N.
                         chosen = person;
                         token = sent;
                     },
                     std::chrono::minutes(2), &error),
                 qPrintable(error));
        m_bus.stopServer();
        // Activating the notice itself picks person 0, the first listed.
        QCOMPARE(chosen, opened);
        // The server's token for this notice comes with the click, when it sends one.
        QCOMPARE(token, mode.startsWith(QLatin1String("click-token:")) ? QStringLiteral("token-1")
                                                                       : QString());
    }

    // From the main window's menu; a click on a notice starts the window on a
    // person and a date, which stays after the first show.
    void fromTheMainWindow()
    {
        // The fixture builds a main window with its own register. fill gives it the same two
        // persons as m_persons.
        kvtest::MainWindowFixture fixture;
        TForm1& form = *fixture.form;
        fill(form.persons());
        QVERIFY(fixture.show());
        auto* action = form.findChild<QAction*>(QStringLiteral("reminders"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Напоминания"));
        bool opened = false;
        // The hook receives each child window the form opens. The check runs from a zero-delay
        // timer on that window, after the hook returns. reject then closes the dialog, so trigger
        // below comes back without a user.
        form.setChildWindowHook([&](QWidget* w) {
            QTimer::singleShot(0, w, [&, w] {
                // True only when the opened window really is a RemindersWindow.
                opened = qobject_cast<RemindersWindow*>(w) != nullptr;
                qobject_cast<QDialog*>(w)->reject();
            });
        });
        action->trigger();
        QVERIFY(opened);

        // Does what a click on a notice asks for: it sets the current date and shows the person,
        // whose name then appears in the window title.
        form.showPersonOn(2, Doubles);
        QCOMPARE(dateOf(form.currentDate()), Doubles);
        QVERIFY2(form.windowTitle().contains(QStringLiteral("Анна Каренина")),
                 qPrintable(form.windowTitle()));
    }

    // A change of language reaches the open window at once, its status
    // included; the notice that it sends then speaks English but for the names.
    void followsTheLanguage()
    {
        // Removing the old log leaves exactly the two notices this test sends: one in Russian,
        // then one in English.
        const QString log = m_dir.filePath(QStringLiteral("english.log"));
        QFile::remove(log);
        SettingsKeeper keeper(m_dir.filePath(QStringLiteral("MY11.INI")), QLocale());
        keeper.persons().reset(m_persons.persons());
        // The window is built while Russian is in force, so every text it starts with is Russian.
        RemindersWindow w(keeper, periods(PeriodSet::Standard), Doubles, true);
        w.setBus(*m_connection);
        QVERIFY(m_bus.startServer(QStringLiteral("close"), log));
        child<QPushButton>(w, "checkNowButton")->click();
        QCOMPARE(w.status(),
                 QStringLiteral("Уведомление отправлено. Личностей с особым днём сегодня: 2."));
        const QStringList names{QStringLiteral("Зарен Ольвин"), QStringLiteral("Анна Каренина")};
        {
            // The language is English only inside this block; leaving it switches back.
            // QTRY_COMPARE waits until the change has reached the open window.
            const LanguageScope in(Language::English);
            QTRY_COMPARE(w.windowTitle(), QStringLiteral("Reminders"));
            QCOMPARE(w.status(),
                     QStringLiteral("Notification sent. People with a special day today: 2."));
            QCOMPARE(child<QPushButton>(w, "checkNowButton")->text(), QStringLiteral("Check now"));
            QCOMPARE(child<QCheckBox>(w, "tripleKind")->text(),
                     QStringLiteral("Triple critical days"));
            // cyrillicTexts lists the window's texts that still contain Cyrillic, apart from the
            // given names. Any text left untranslated would show up in the failure message.
            QVERIFY2(cyrillicTexts(w, names).isEmpty(),
                     qPrintable(cyrillicTexts(w, names).join(u'\n')));
            // Sent while English is in force, so this is the second, English notice in the log.
            child<QPushButton>(w, "checkNowButton")->click();
        }
        m_bus.stopServer();
        const QList<QJsonObject> notices = loggedNotices(log);
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices[0].value(QStringLiteral("summary")).toString(),
                 QStringLiteral("Квенталь"));
        QCOMPARE(notices[1].value(QStringLiteral("summary")).toString(), QStringLiteral("Kvental"));
        QCOMPARE(notices[1].value(QStringLiteral("app_name")).toString(),
                 QStringLiteral("Kvental"));
        // Only the event words are translated; the names stay as they are stored in the register.
        QCOMPARE(notices[1].value(QStringLiteral("body")).toString(),
                 QStringLiteral("Зарен Ольвин — double critical day: physical and intellectual\n"
                                "Анна Каренина — double critical day: physical and emotional"));
        // And back: the Russian texts are those the window was built with.
        QTRY_COMPARE(w.windowTitle(), QStringLiteral("Напоминания"));
        QCOMPARE(w.status(),
                 QStringLiteral("Уведомление отправлено. Личностей с особым днём сегодня: 2."));
        QCOMPARE(child<QCheckBox>(w, "tripleKind")->text(),
                 QStringLiteral("Тройные критические дни"));
    }

private:
    // Shared by all tests for logs and the settings file, and removed with the object.
    QTemporaryDir m_dir;
    // The private dbus-daemon. Tests start and stop a notification server on it for each case with
    // startServer and stopServer.
    PrivateBus m_bus;
    // Held by pointer so it can be created only after the bus has started, and dropped before the
    // named connection is closed.
    std::unique_ptr<QDBusConnection> m_connection;
    // The two persons of fill. Tests copy them into each SettingsKeeper by reset.
    PersonModel m_persons;
};

KV_TEST(TestRemindersWindow)
#include "tst_reminderswindow.moc"
