// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "filetools.h"
#include "registerlocale.h"

#include "register/profilefile.h"
#include "register/settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;
using namespace registertest;

namespace {

// Bytes that mean something to the parser turn up more often than chance gives.
char randomByte(QRandomGenerator& rng)
{
    // The special bytes are the characters that build structure, the digits, and the three bytes
    // of a UTF-8 BOM; the words are letters taken from key names.
    static const QByteArray special("[]=;\"' \t\r\n0123456789-+.\xEF\xBB\xBF");
    static const QByteArray words("KolVoFIOBirth_yearcountlinecheckedalg");
    // Cases 0 and 1 each come up a quarter of the time; the other half draw a fully random byte.
    switch (rng.bounded(4)) {
    case 0:
        return special.at(rng.bounded(static_cast<int>(special.size())));
    case 1:
        return words.at(rng.bounded(static_cast<int>(words.size())));
    default:
        return static_cast<char>(rng.bounded(256));
    }
}

QByteArray randomBytes(QRandomGenerator& rng)
{
    QByteArray bytes;
    // The length runs from 0 to 1999, so empty input is included.
    const int length = rng.bounded(2000);
    for (int i = 0; i < length; ++i)
        bytes.append(randomByte(rng));
    // One input in three gets a header, so the parser reaches the count or FIO keys; the second
    // header also tries a BOM with bare LF endings.
    if (rng.bounded(3) == 0)
        bytes.prepend(rng.bounded(2) ? "[Kol_Vo]\r\ncount=" : "\xEF\xBB\xBF[Fio]\nFIO1=");
    return bytes;
}

// Dates spread over all months and over days 1 to 28, e.g. i=13 gives 14 February 1963. An empty
// result means the save failed, which callers check.
QByteArray validFile(int persons)
{
    Settings s;
    for (int i = 0; i < persons; ++i)
        s.persons.push_back({dateValue(QDate(1950 + i, 1 + i % 12, 1 + i % 28)),
                             QStringLiteral("Лицо №%1").arg(i)});
    QTemporaryDir dir;
    const QString path = dir.filePath("MY11.INI");
    return saveSettings(path, s, Russian, nullptr) ? kvtest::readFile(path) : QByteArray();
}

QByteArray mutate(QByteArray bytes, QRandomGenerator& rng)
{
    static const QList<QByteArray> extremes{
        "2147483647", "-2147483648",  "99999999999", "-1",     "0",  "29.02.1977",
        "31.13.2000", "00.00.0000",   "9999",        "10000",  "\"", "'",
        "",           "\xEF\xBB\xBF", "[Fio]",       "FIO0=x", "=",  "\x98\x00\x1A"};
    // There are 1 to 8 steps, and the loop stops once bytes are empty, because no position can
    // then be picked.
    const int steps = 1 + rng.bounded(8);
    for (int step = 0; step < steps && !bytes.isEmpty(); ++step) {
        const int at = rng.bounded(static_cast<int>(bytes.size()));
        switch (rng.bounded(6)) {
        case 0:
            bytes[at] = randomByte(rng);
            break;
        case 1:
            bytes.insert(at, randomByte(rng));
            break;
        case 2:
            bytes.remove(at, rng.bounded(40));
            break;
        case 3: { // repeat a line
            // With no earlier newline, start is 0. Without a later newline, end is -1 and nothing
            // is repeated; otherwise the copy includes its newline and is inserted right after it.
            const qsizetype start = bytes.lastIndexOf('\n', at) + 1;
            const qsizetype end = bytes.indexOf('\n', at);
            if (end > start)
                bytes.insert(end + 1, bytes.mid(start, end - start + 1));
            break;
        }
        case 4: { // an extreme value after an equals sign
            // The value is changed only when an '=' and a later '\r' are both found; the new value
            // may be empty.
            const qsizetype eq = bytes.indexOf('=', at);
            const qsizetype end = bytes.indexOf('\r', eq);
            if (eq >= 0 && end > eq)
                bytes.replace(eq + 1, end - eq - 1,
                              extremes.at(rng.bounded(static_cast<int>(extremes.size()))));
            break;
        }
        default:
            // Cuts the tail, as a half-written file would look.
            bytes.truncate(at);
            break;
        }
    }
    return bytes;
}

qsizetype lineCount(const QByteArray& bytes)
{
    // '\n' and '\r' are counted separately, so a CRLF counts twice; this gives a generous upper
    // bound on the number of lines whatever the line ending.
    return bytes.count('\n') + bytes.count('\r') + 1;
}

} // namespace

class TestSettingsFuzz : public QObject {
    Q_OBJECT
private:
    // Shared by every check; its files are overwritten on each call.
    QTemporaryDir m_dir;

    // Whatever the bytes, the loaded settings are sane and survive a save and
    // a second load unchanged; the file itself reads back as it was written.
    void check(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath("fuzz.ini");
        QVERIFY(kvtest::writeFile(path, bytes));
        // The rules below hold for any input: exactly one algorithm flag is set, no more persons
        // are read than lines allow (or PersonsAlwaysRead), line is -1 only when there are no
        // persons, and every name is a fixed point of cutFio and blankControls.
        const Settings s = loadSettings(path, Russian);

        QVERIFY(s.algorithmEasy != s.algorithmHard);
        const auto size = static_cast<qsizetype>(s.persons.size());
        QVERIFY2(size <= std::max<qsizetype>(PersonsAlwaysRead, lineCount(bytes)),
                 qPrintable(QString::number(size)));
        QVERIFY(size == 0 ? s.line == -1 : s.line >= 0 && s.line < size);
        for (const TFIO& person : s.persons) {
            QCOMPARE(cutFio(person.Fio), person.Fio);
            QCOMPARE(blankControls(person.Fio), person.Fio);
            QVERIFY(dateOf(person.BirthDate).isValid());
        }

        const QString again = m_dir.filePath("again.ini");
        // Removed first so nothing from an earlier iteration's file can carry into this save.
        QFile::remove(again);
        QVERIFY(saveSettings(again, s, Russian, nullptr));
        const Settings back = loadSettings(again, Russian);
        QCOMPARE(back.standardSet(), s.standardSet());
        QCOMPARE(back.showBirthDate, s.showBirthDate);
        // Persons and line are compared only when some were read; an empty load is not required to
        // come back empty.
        if (size > 0) {
            QCOMPARE(back.line, s.line);
            QCOMPARE(back.persons.size(), s.persons.size());
            for (size_t i = 0; i < s.persons.size(); ++i) {
                QCOMPARE(back.persons[i].Fio, s.persons[i].Fio);
                QCOMPARE(back.persons[i].BirthDate, s.persons[i].BirthDate);
            }
        }

        // The first pass may change arbitrary bytes, but its output must come back byte for byte
        // on a second pass.
        ProfileFile first;
        first.setBytes(bytes);
        const QByteArray written = first.toBytes();
        ProfileFile second;
        second.setBytes(written);
        QCOMPARE(second.toBytes(), written);
    }

private Q_SLOTS:
    // Random bytes give a warning line for nearly every key; here only the
    // loading counts.
    void initTestCase()
    {
        // Mutes the kvental.settings category for the whole class; cleanupTestCase clears the
        // rule.
        QLoggingCategory::setFilterRules(QStringLiteral("kvental.settings=false"));
    }
    void cleanupTestCase() { QLoggingCategory::setFilterRules(QString()); }

    void arbitraryBytesLoad()
    {
        // A fixed seed makes any failing input come back on the next run.
        QRandomGenerator rng(0x4b76);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 300; ++i) {
            check(randomBytes(rng));
            // A failed QVERIFY returns only from check, so the loop stops here at the first
            // failing input.
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(timer.elapsed() < 120000, "loading random bytes takes too long");
    }

    void mutatedFilesLoad()
    {
        QRandomGenerator rng(0x1251);
        const QByteArray valid = validFile(20);
        QVERIFY(!valid.isEmpty());
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 300; ++i) {
            check(mutate(valid, rng));
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(timer.elapsed() < 120000, "loading mutated files takes too long");
    }

    // Huge counts read no more persons than the file can hold, and at least
    // every stored one.
    void hugeCounts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("persons");
        const QByteArray stored300 = validFile(300);
        QByteArray huge300 = stored300;
        // Only the count is raised, so exactly the 300 stored persons must be read.
        huge300.replace("count=300", "count=2147483647");
        QTest::newRow("300 stored, count max") << huge300 << 300;
        QTest::newRow("300 stored") << stored300 << 300;
        QTest::newRow("nothing stored, count max")
            << QByteArray("[Kol_Vo]\r\ncount=2147483647\r\n") << PersonsAlwaysRead;
        QTest::newRow("far key, count max")
            << QByteArray("[Kol_Vo]\r\ncount=2147483647\r\n[Fio]\r\nFIO2000000000=x\r\n")
            << PersonsAlwaysRead;
        // A negative count reads no persons.
        QTest::newRow("count min") << QByteArray("[Kol_Vo]\r\ncount=-2147483648\r\n") << 0;
        QTest::newRow("count 256, nothing stored")
            << QByteArray("[Kol_Vo]\r\ncount=256\r\n") << PersonsAlwaysRead;
    }
    void hugeCounts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, persons);
        QElapsedTimer timer;
        timer.start();
        const QString path = m_dir.filePath("huge.ini");
        QVERIFY(kvtest::writeFile(path, bytes));
        QCOMPARE(static_cast<int>(loadSettings(path, Russian).persons.size()), persons);
        // Ten seconds is the limit, so a huge count must not drive a loop up to its value.
        QVERIFY(timer.elapsed() < 10000);
        check(bytes);
    }
};

KV_TEST(TestSettingsFuzz)
#include "tst_settingsfuzz.moc"
