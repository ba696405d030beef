// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "filetools.h"
#include "registerlocale.h"

#include "register/settings.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;
using namespace registertest;

namespace {

// As the Windows program leaves it: Windows-1251, CR LF, no section of ours.
QByteArray windowsFile()
{
    // Checks that saveSettings and loadSettings keep the program's own options (days shown, the
    // intuitive flag and the window place) in a [Kvental] section beside sections written in
    // Windows-1251 by the Windows program. windowsFile gives that file. linesOf turns bytes into
    // trimmed, non-empty lines so that files compare line by line whatever their line ends. The
    // tests cover a round trip, saving into the Windows file without disturbing its lines, and
    // damaged or out-of-range values falling back to defaults while the persons are still read.
    QStringEncoder encoder("windows-1251");
    return encoder.encode(QStringLiteral("[alg]\r\nalgoritm_easy=1\r\nalgoritm_hard=0\r\n"
                                         "[Kol_Vo]\r\ncount=2\r\nchecked=1\r\nline=1\r\n"
                                         "[Fio]\r\nBirth1=15.06.1976\r\nFIO1=Зарен Ольвин\r\n"
                                         "Birth_year1=1976\r\nBirth2=01.02.1980\r\n"
                                         "FIO2=Анна\r\nBirth_year2=1980\r\n"));
}

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    // Splitting on LF alone and then trimming drops the CR of each CR LF line, so "a\r\n\r\nb"
    // gives a, an empty entry and b.
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        line = line.trimmed();
    // The empty entries from blank lines and from the final LF go here, leaving {a, b} in that
    // example.
    lines.removeAll(QByteArray());
    return lines;
}

} // namespace

class TestOwnOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("intuitive");
        QTest::addColumn<bool>("placed");
        // Seven days, no intuitive flag and no window place are the defaults, so the last check of
        // roundTrip expects no [Kvental] section for this row.
        QTest::newRow("defaults") << 7 << false << false;
        // 2 and 30 are the bounds that still load back; damagedValuesGiveDefaults shows that 1 and
        // 31 are refused.
        QTest::newRow("lower limit, intuitive") << 2 << true << true;
        QTest::newRow("upper limit") << 30 << false << true;
    }
    void roundTrip()
    {
        QFETCH(int, days);
        QFETCH(bool, intuitive);
        QFETCH(bool, placed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MY11.INI"));
        Settings s;
        // One person is stored so that the count that comes back can be checked.
        s.persons.push_back({27926.0, QStringLiteral("Зарен Ольвин")});
        s.daysShown = days;
        s.intuitive = intuitive;
        if (placed)
            s.window = Settings::WindowPlace{QPoint(-20, 35), QSize(640, 400)};
        QVERIFY(saveSettings(path, s, Russian, nullptr));
        const Settings back = loadSettings(path, Russian);
        QCOMPARE(back.daysShown, days);
        QCOMPARE(back.intuitive, intuitive);
        QCOMPARE(back.window.has_value(), placed);
        if (placed)
            QVERIFY(*back.window == *s.window);
        QCOMPARE(back.persons.size(), std::size_t(1));
        // Nothing of ours to keep: no section of ours either.
        QCOMPARE(kvtest::readFile(path).contains("[Kvental]"), placed || intuitive || days != 7);
    }

    void windowsFileWithoutOurSection()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(kvtest::writeFile(path, windowsFile()));
        Settings s = loadSettings(path, Russian);
        // With no [Kvental] section every option of our own takes its default, while both persons
        // of the Windows file are still read.
        QCOMPARE(s.daysShown, DefaultDaysShown);
        QVERIFY(!s.intuitive);
        QVERIFY(!s.window);
        QCOMPARE(s.persons.size(), std::size_t(2));

        // Changing two options forces a [Kvental] section, written as x, y, width, height, days,
        // intuitive, as the comparison below expects.
        s.daysShown = 12;
        s.window = Settings::WindowPlace{QPoint(10, 20), QSize(500, 300)};
        QVERIFY(saveSettings(path, s, Russian, nullptr));
        const QByteArray saved = kvtest::readFile(path);
        // The described lines are the Windows program's own, in their order,
        // and still Windows-1251; ours follow all of them.
        const QList<QByteArray> before = linesOf(windowsFile());
        const QList<QByteArray> after = linesOf(saved);
        // The comparison is on raw bytes, so equal lines also show that the Windows-1251 text kept
        // its encoding.
        QCOMPARE(after.mid(0, before.size()), before);
        QCOMPARE(after.mid(before.size()),
                 QList<QByteArray>({"[Kvental]", "x=10", "y=20", "width=500", "height=300",
                                    "days=12", "intuitive=0"}));
        // No UTF-8 byte order mark may be put at the head of the file.
        QVERIFY(!saved.startsWith("\xEF\xBB\xBF"));
    }

    void damagedValuesGiveDefaults_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("placed");
        // Each row appends its lines after a [Kvental] header. Days outside 2 to 30, or not a
        // number, fall back to 7. A window place is kept only when all four keys are present and
        // the width is neither 0 nor as large as 99999999.
        QTest::newRow("days below") << QByteArray("days=1\r\n") << 7 << false;
        QTest::newRow("days above") << QByteArray("days=31\r\n") << 7 << false;
        QTest::newRow("days text") << QByteArray("days=семь\r\n") << 7 << false;
        QTest::newRow("place without height")
            << QByteArray("x=1\r\ny=2\r\nwidth=300\r\n") << 7 << false;
        QTest::newRow("zero width")
            << QByteArray("x=1\r\ny=2\r\nwidth=0\r\nheight=300\r\n") << 7 << false;
        QTest::newRow("huge") << QByteArray("x=1\r\ny=2\r\nwidth=99999999\r\nheight=300\r\n") << 7
                              << false;
        // Keys match in any case and with blanks around key and value, so this row keeps both the
        // 9 days and the place.
        QTest::newRow("case and blanks")
            << QByteArray(" DAYS = 9 \r\nX=1\r\nY=2\r\nWidth=400\r\nHeight=300\r\n") << 9 << true;
    }
    void damagedValuesGiveDefaults()
    {
        QFETCH(QByteArray, section);
        QFETCH(int, days);
        QFETCH(bool, placed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MY11.INI"));
        QVERIFY(kvtest::writeFile(path, windowsFile() + "[Kvental]\r\n" + section));
        const Settings s = loadSettings(path, Russian);
        QCOMPARE(s.daysShown, days);
        QCOMPARE(s.window.has_value(), placed);
        // The persons are read in every row, so a damaged section of our own never loses the
        // Windows program's data.
        QCOMPARE(s.persons.size(), std::size_t(2));
    }
};

KV_TEST(TestOwnOptions)
#include "tst_ownoptions.moc"
