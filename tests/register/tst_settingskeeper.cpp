// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "filetools.h"
#include "registerlocale.h"

#include "register/profilefile.h"
#include "register/settingskeeper.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;
using namespace registertest;

namespace {

TFIO person(const char* name, int year, int month = 1, int day = 1)
{
    return {dateValue(QDate(year, month, day)), QString::fromUtf8(name)};
}

Settings withPersons(std::vector<TFIO> persons)
{
    Settings s;
    s.persons = std::move(persons);
    return s;
}

QStringList names(const std::vector<TFIO>& persons)
{
    QStringList result;
    for (const TFIO& p : persons)
        result << p.Fio;
    return result;
}

QStringList namesIn(const QString& path)
{
    return names(loadSettings(path, Russian).persons);
}

bool save(const QString& path, const Settings& s)
{
    QString error;
    return saveSettings(path, s, Russian, &error);
}

} // namespace

class TestSettingsKeeper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("conf/MY11.INI"));
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.filePath(QStringLiteral("conf")));
    }

    // A change reaches the file within the gathering time, with no close.
    void everyChangeIsWrittenAtOnce()
    {
        QVERIFY(save(m_path, withPersons({person("Анна", 1980)})));
        SettingsKeeper keeper(m_path, Russian);
        keeper.persons().append(QStringLiteral("Борис"), dateValue(QDate(1990, 5, 6)));
        keeper.setStandardSet(false);
        QTRY_COMPARE(namesIn(m_path), QStringList({"Анна", "Борис"}));
        const Settings stored = loadSettings(m_path, Russian);
        QVERIFY(!stored.standardSet());
        QCOMPARE(dateOf(stored.persons[1].BirthDate), QDate(1990, 5, 6));
        // A time of day is not stored: such a change writes nothing.
        const QByteArray before = kvtest::readFile(m_path);
        keeper.persons().setBirthDate(1, dateValue(QDate(1990, 5, 6), 0.5));
        QVERIFY(!keeper.pending());
        QCOMPARE(kvtest::readFile(m_path), before);
    }

    // The window's view waits for the close; what another process wrote
    // meanwhile is kept.
    void theViewWaitsForTheClose()
    {
        SettingsKeeper keeper(m_path, Russian);
        keeper.setView(Settings::WindowPlace{QPoint(10, 20), QSize(400, 300)}, 12, true);
        keeper.setShowBirthDate(false);
        QVERIFY(keeper.commit());
        // A new file holds every key of its person, though they read as the defaults.
        QVERIFY(kvtest::readFile(m_path).contains("Birth1=15.06.1976\r\nFIO1="));
        QVERIFY(kvtest::readFile(m_path).contains("Birth_year1=1976\r\n"));
        Settings stored = loadSettings(m_path, Russian);
        QVERIFY(!stored.showBirthDate);
        QCOMPARE(stored.daysShown, DefaultDaysShown);
        QVERIFY(keeper.commitWithView());
        stored = loadSettings(m_path, Russian);
        QCOMPARE(stored.daysShown, 12);
        QVERIFY(stored.intuitive);
        QCOMPARE(stored.window->size, QSize(400, 300));
    }

    // This process's changes are replayed onto what another process wrote in
    // between: nobody's person is lost, and a change finds its person by name
    // and date wherever it went.
    void changesAreReplayedOntoTheFileAsFound_data()
    {
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("operation");
        QTest::newRow("append") << QStringList{"Анна", "Борис", "Чужой", "Новый"} << 0;
        QTest::newRow("remove") << QStringList{"Анна", "Чужой"} << 1;
        QTest::newRow("rename") << QStringList{"Анна", "Борислав", "Чужой"} << 2;
    }
    void changesAreReplayedOntoTheFileAsFound()
    {
        QFETCH(QStringList, expected);
        QFETCH(int, operation);
        QVERIFY(save(m_path, withPersons({person("Анна", 1980), person("Борис", 1985)})));
        SettingsKeeper keeper(m_path, Russian);
        // Another program adds a person first.
        QVERIFY(save(m_path, withPersons({person("Анна", 1980), person("Борис", 1985),
                                          person("Чужой", 1970)})));
        PersonModel& model = keeper.persons();
        if (operation == 0)
            model.append(QStringLiteral("Новый"), dateValue(QDate(2001, 1, 1)));
        else if (operation == 1)
            model.remove(1);
        else
            model.rename(1, QStringLiteral("Борислав"));
        QString error;
        QVERIFY2(keeper.commit(&error), qPrintable(error));
        QCOMPARE(namesIn(m_path), expected);
        // The model shows the file once nothing holds it back.
        QCOMPARE(names(model.persons()), expected);
    }

    // Watching, the keeper takes in what another process writes, and keeps
    // it from the model while hold() says a modal window is open.
    void takesInOutsideChanges()
    {
        QVERIFY(save(m_path, withPersons({person("Анна", 1980)})));
        SettingsKeeper keeper(m_path, Russian);
        bool held = true;
        keeper.setHold([&held] { return held; });
        keeper.watch();
        QSignalSpy takenIn(&keeper, &SettingsKeeper::takenIn);
        Settings edited = withPersons({person("Анна", 1981), person("Вера", 1999)});
        edited.algorithmEasy = false;
        edited.algorithmHard = true;
        QVERIFY(save(m_path, edited)); // replaced by rename, as every writer does
        QTest::qWait(3 * SettingsKeeper::GatherMs);
        QCOMPARE(keeper.persons().count(), 1);
        held = false;
        QTRY_COMPARE(takenIn.count(), 1);
        QCOMPARE(names(keeper.persons().persons()), QStringList({"Анна", "Вера"}));
        QCOMPARE(dateOf(keeper.persons().record(0)->BirthDate).year(), 1981);
        QVERIFY(!keeper.settings().standardSet());
        // An edit in place is seen too, and the keeper's own writes are not
        // taken for another's.
        QByteArray bytes = kvtest::readFile(m_path);
        bytes.replace("Birth_year2=1999", "Birth_year2=1998");
        QVERIFY(kvtest::writeFile(m_path, bytes));
        QTRY_COMPARE(dateOf(keeper.persons().record(1)->BirthDate).year(), 1998);
        keeper.persons().append(QStringLiteral("Гена"), dateValue(QDate(1960, 2, 2)));
        QTRY_COMPARE(namesIn(m_path).size(), 3);
        QTest::qWait(3 * SettingsKeeper::GatherMs);
        QCOMPARE(takenIn.count(), 2);
    }

    // A file that could not be read whole is never written over, by a change
    // or by the close; an import that would pass the reader's limit is refused.
    void aFileReadOnlyInPartIsNeverReplaced()
    {
        QByteArray huge = "[Fio]\r\n";
        huge += QByteArray(ProfileFile::MaxFileSize, ';');
        QVERIFY(kvtest::writeFile(m_path, huge));
        SettingsKeeper keeper(m_path, Russian);
        QVERIFY(!keeper.whole());
        QVERIFY(keeper.readError().contains(m_path));
        QCOMPARE(keeper.persons().count(), 1); // the default person
        keeper.persons().append(QStringLiteral("Анна"), dateValue(QDate(1980, 1, 1)));
        QVERIFY(!keeper.commit());
        QVERIFY(!keeper.commitWithView());
        QCOMPARE(kvtest::readFile(m_path), huge);

        QVERIFY(QFile::remove(m_path));
        SettingsKeeper small(m_path, Russian);
        const std::vector<TFIO> many(ProfileFile::MaxFileSize / 40,
                                     person("Длинное имя личности", 1980));
        QVERIFY(!small.wouldFit(many));
        QVERIFY(small.wouldFit({person("Анна", 1980)}));
    }

    // A failing save is told once, and again only after a save that worked.
    void aFailedSaveIsToldOnce()
    {
        // A file where the settings folder should be.
        const QString blocked = m_dir.filePath(QStringLiteral("blocked/MY11.INI"));
        QVERIFY(kvtest::writeFile(m_dir.filePath(QStringLiteral("blocked")), "x"));
        SettingsKeeper keeper(blocked, Russian);
        QSignalSpy failed(&keeper, &SettingsKeeper::saveFailed);
        keeper.setLine(0);
        keeper.persons().append(QStringLiteral("Анна"), dateValue(QDate(1980, 1, 1)));
        QVERIFY(!keeper.commit());
        keeper.setShowBirthDate(false);
        QVERIFY(!keeper.commit());
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.at(0).at(0).toString().startsWith(QStringLiteral("Unable to write to ")));
        QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("blocked"))));
        QVERIFY(keeper.commit());
        QCOMPARE(namesIn(blocked).size(), 2);
        QVERIFY(QDir(m_dir.filePath(QStringLiteral("blocked"))).removeRecursively());
        QVERIFY(kvtest::writeFile(m_dir.filePath(QStringLiteral("blocked")), "x"));
        keeper.setShowBirthDate(true);
        QVERIFY(!keeper.commit());
        QCOMPARE(failed.count(), 2);
    }

    // The lock of a process that is gone does not stop the next writer.
    void aStaleLockIsTakenOver()
    {
        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        const QByteArray lock =
            QByteArray::number(pid) + "\nkvental\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        QVERIFY(kvtest::writeFile(m_path + QStringLiteral(".lock"), lock));
        SettingsKeeper keeper(m_path, Russian);
        keeper.persons().append(QStringLiteral("Анна"), dateValue(QDate(1980, 1, 1)));
        QString error;
        QVERIFY2(keeper.commit(&error), qPrintable(error));
        QVERIFY(!QFile::exists(m_path + QStringLiteral(".lock")));
        QCOMPARE(namesIn(m_path).size(), 2);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

KV_TEST(TestSettingsKeeper)
#include "tst_settingskeeper.moc"
