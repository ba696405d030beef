// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "inifile.h"
#include "mainwindowfixture.h"
#include "programrun.h"

#include "exchange/personimport.h"
#include "main/singleinstance.h"
#include "register/personmodel.h"
#include "register/profilefile.h"
#include "register/settings.h"
#include "register/settingskeeper.h"

#include <QComboBox>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <signal.h>

using namespace kv;
using namespace kvtest;

namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);

QStringList namesIn(const QString& path)
{
    QStringList names;
    for (const TFIO& person : loadSettings(path, Russian).persons)
        names << person.Fio;
    return names;
}

QStringList modelNames(const PersonModel& model)
{
    QStringList names;
    for (int i = 0; i < model.count(); ++i)
        names << model.name(i);
    return names;
}

QByteArray twoPersons()
{
    return settingsIni(
        {{QStringLiteral("Анна"), QDate(1980, 3, 4)}, {QStringLiteral("Борис"), QDate(1975, 7, 8)}},
        {false, true, 1});
}

// A table of one person to import, named as given.
QString csvOf(const QTemporaryDir& dir, const QString& name, int year)
{
    const QString path = dir.filePath(name + QStringLiteral(".csv"));
    writeFile(path,
              QStringLiteral("Имя;Дата рождения\n%1;01.02.%2\n").arg(name).arg(year).toUtf8());
    return path;
}

// Starts an import of csv into settings; the caller waits.
std::unique_ptr<QProcess> startImport(const QString& settings, const QString& csv,
                                      const QString& configHome)
{
    auto process = std::make_unique<QProcess>();
    kvtest::startProgram(*process,
                         {QStringLiteral("--import"), csv, QStringLiteral("--settings"), settings},
                         kvtest::programEnvironment(kvtest::StartedAs::Window, configHome));
    return process;
}

bool imported(QProcess& process)
{
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The window of the program over settings, up once its instance answers.
std::unique_ptr<QProcess> startWindow(const QString& settings, const QString& configHome)
{
    auto window = std::make_unique<QProcess>();
    kvtest::startProgram(*window, {QStringLiteral("--settings"), settings},
                         kvtest::programEnvironment(kvtest::StartedAs::Window, configHome));
    if (!window->waitForStarted())
        return nullptr;
    const QString name = instanceServerName(settings);
    for (int i = 0; i < 600; ++i) {
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(100))
            return window;
        if (window->state() != QProcess::Running)
            return nullptr;
        QTest::qWait(100);
    }
    return nullptr;
}

} // namespace

class TestSettingsKeeping : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QVERIFY(m_config.isValid()); }

    // What the window adds is in the file at once: a window that is killed
    // afterwards, or a power cut, loses nothing.
    void whatTheWindowAddsIsSavedAtOnce()
    {
        MainWindowFixture f(twoPersons());
        QVERIFY(f.show());
        ImportResult read = readPersonsFile(csvOf(m_config, QStringLiteral("Вера"), 1990));
        QCOMPARE(addPersons(f.form->persons(), read).persons.size(), std::size_t(1));
        QTRY_COMPARE(namesIn(f.path()), QStringList({"Анна", "Борис", "Вера"}));
        // The window's own view options still wait for the close.
        QVERIFY(!readFile(f.path()).contains("[Kvental]"));
    }

    // The command line imports while the window is open: the window shows the
    // new person at once, and its close keeps it, the count included.
    void anImportWhileTheWindowIsOpenStays()
    {
        MainWindowFixture f(twoPersons());
        QVERIFY(f.show());
        auto* names = f.find<QComboBox>("CB_Fio");
        QCOMPARE(names->currentText(), QStringLiteral("Борис"));
        auto process =
            startImport(f.path(), csvOf(m_config, QStringLiteral("Вера"), 1990), m_config.path());
        QVERIFY(imported(*process));
        QTRY_COMPARE(modelNames(f.form->persons()), QStringList({"Анна", "Борис", "Вера"}));
        QCOMPARE(names->currentText(), QStringLiteral("Борис"));
        QVERIFY(f.form->close());
        QCOMPARE(namesIn(f.path()), QStringList({"Анна", "Борис", "Вера"}));
        QVERIFY(readFile(f.path()).contains("count=3"));
    }

    // The same with the real program: closed by the session (SIGTERM), or
    // killed, it keeps what the command line imported.
    void theProgramKeepsAnImport_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("terminated") << int(SIGTERM);
        QTest::newRow("killed") << int(SIGKILL);
    }
    void theProgramKeepsAnImport()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(writeFile(settings, twoPersons()));
        auto window = startWindow(settings, dir.path());
        QVERIFY2(window, "the program's window did not start");
        auto process = startImport(settings, csvOf(dir, QStringLiteral("Вера"), 1990), dir.path());
        QVERIFY(imported(*process));
        QTest::qWait(3 * SettingsKeeper::GatherMs); // the window takes it in
        ::kill(static_cast<pid_t>(window->processId()), signal);
        QVERIFY(window->waitForFinished(30000));
        QCOMPARE(namesIn(settings), QStringList({"Анна", "Борис", "Вера"}));
        QVERIFY(readFile(settings).contains("count=3"));
    }

    // A person changed by hand in the file while the window is open is shown
    // at once, the selection stays on its person, and the close keeps the edit.
    void aHandEditWhileOpenStays()
    {
        MainWindowFixture f(twoPersons());
        QVERIFY(f.show());
        auto* names = f.find<QComboBox>("CB_Fio");
        QByteArray bytes = readFile(f.path());
        bytes.replace("FIO1=Анна", "FIO1=Анна Павловна");
        bytes.replace("Birth_year2=1975", "Birth_year2=1976");
        QVERIFY(writeFile(f.path(), bytes));
        QTRY_COMPARE(f.form->persons().name(0), QStringLiteral("Анна Павловна"));
        QCOMPARE(names->currentText(), QStringLiteral("Борис"));
        QCOMPARE(dateOf(f.form->persons().record(1)->BirthDate), QDate(1976, 7, 8));
        QVERIFY(f.form->windowTitle().contains(QStringLiteral("1976")));
        QVERIFY(f.form->close());
        const Settings stored = loadSettings(f.path(), Russian);
        QCOMPARE(stored.persons[0].Fio, QStringLiteral("Анна Павловна"));
        QCOMPARE(dateOf(stored.persons[1].BirthDate), QDate(1976, 7, 8));
        QCOMPARE(stored.line, 1);
    }

    // Two imports into one file at the same moment both stay, every time.
    void twoImportsAtOnceBothStay()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(writeFile(settings, twoPersons()));
        QStringList expected{QStringLiteral("Анна"), QStringLiteral("Борис")};
        constexpr int Rounds = 8;
        for (int round = 0; round < Rounds; ++round) {
            const QString first = QStringLiteral("Первый %1").arg(round);
            const QString second = QStringLiteral("Второй %1").arg(round);
            auto a = startImport(settings, csvOf(dir, first, 1980 + round), dir.path());
            auto b = startImport(settings, csvOf(dir, second, 1990 + round), dir.path());
            QVERIFY(imported(*a));
            QVERIFY(imported(*b));
            const QStringList now = namesIn(settings);
            QVERIFY2(now.contains(first) && now.contains(second), qPrintable(now.join(u',')));
            expected << first << second;
        }
        QCOMPARE(namesIn(settings).size(), expected.size());
    }

    // A file larger than the reader takes: the window says so once, works on
    // the defaults and never writes over it; the command line refuses to.
    void anOversizedFileIsNeverReplaced()
    {
        QByteArray huge = twoPersons();
        huge += QByteArray(ProfileFile::MaxFileSize, ';');
        MainWindowFixture f(huge);
        QStringList told;
        f.form->setNoticeReporter([&told](const QString& text) { told << text; });
        QVERIFY(f.show());
        QTRY_COMPARE(told.size(), 1);
        QVERIFY(told.front().contains(f.path()));
        QCOMPARE(f.form->persons().name(0), DefaultFio);
        f.form->persons().append(QStringLiteral("Вера"), dateValue(QDate(1990, 1, 1)));
        QTest::qWait(3 * SettingsKeeper::GatherMs);
        QVERIFY(f.form->close());
        QCOMPARE(told.size(), 1);
        QCOMPARE(readFile(f.path()), huge);

        auto process =
            startImport(f.path(), csvOf(m_config, QStringLiteral("Вера"), 1990), m_config.path());
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitCode(), 1);
        QCOMPARE(readFile(f.path()), huge);
    }

private:
    QTemporaryDir m_config;
};

KV_TEST(TestSettingsKeeping)
#include "tst_settingskeeping.moc"
