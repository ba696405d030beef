// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "exchangetools.h"
#include "inifile.h"

#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "exchange/registerexchange.h"
#include "register/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;
using namespace exchangetest;

namespace {

// Every import and load in these tests reads and writes dates through this locale.
const QLocale Russian(QLocale::Russian, QLocale::Russia);

// A settings file with two persons, the second selected, and a line of its own.
QByteArray settingsBytes()
{
    // count=2 with the numbered FIO, Birth and Birth_year keys makes the register, and line=1
    // holds the selection; the leading comment line and the [Mine] section are the parts the
    // import tests expect to survive a rewrite byte for byte.
    return "; kept\r\n[alg]\r\nalgoritm_easy=0\r\nalgoritm_hard=1\r\n[Kol_Vo]\r\ncount=2\r\n"
           "checked=0\r\nline=1\r\n[Fio]\r\nBirth1=15.06.1976\r\nFIO1=\xC7\xE0\xF0\xE5\xED "
           "\xCE\xEB\xFC\xE2\xE8\xED\r\nBirth_year1=1976\r\nBirth2=04.03.1985\r\n"
           "FIO2=\xC8\xE2\xE0\xED\r\nBirth_year2=1985\r\n[Mine]\r\nkey=value\r\n";
}

} // namespace

class TestRegisterExchange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importSavesTheRegisterAsTheWindowDoes()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("MY11.INI");
        const QString csv = dir.filePath("in.csv");
        QVERIFY(kvtest::writeFile(ini, settingsBytes()));
        QVERIFY(kvtest::writeFile(csv, "Имя;Дата рождения\nИван;04.03.1985\nПётр;01.02.1979\n"));

        // The report says Иван is already in the list, so of the CSV's two rows only Пётр is
        // appended.
        const ImportResult result = importIntoSettingsFile(ini, csv, Russian, Today);
        QCOMPARE(importReport(result), QStringLiteral("Добавлено: 1. Пропущено: 1.\n"
                                                      "уже в списке: 1"));
        // Reading the file back checks what was stored on disk, not what the function returned.
        const Settings s = loadSettings(ini, Russian);
        QVERIFY(samePersons(s.persons, {person("Зарен Ольвин", 1976, 6, 15),
                                        person("Иван", 1985, 3, 4), person("Пётр", 1979, 2, 1)}));
        // The selection and the other settings read back as they were stored before the import.
        QCOMPARE(s.line, 1);
        QVERIFY(s.algorithmHard);
        QVERIFY(!s.showBirthDate);
        const QByteArray saved = kvtest::readFile(ini);
        // The rewrite keeps the leading comment line and the unknown section with their CRLF line
        // ends.
        QVERIFY(saved.startsWith("; kept\r\n"));
        QVERIFY(saved.contains("[Mine]\r\nkey=value\r\n"));
    }

    void importIntoAMissingSettingsFileKeepsTheDefaultPerson()
    {
        QTemporaryDir dir;
        // Neither the file nor its directories exist, so the import must create them; the loaded
        // register then begins with the default person before the added one.
        const QString ini = dir.filePath("config/kvental/MY11.INI");
        const QString csv = dir.filePath("in.csv");
        QVERIFY(kvtest::writeFile(csv, "Name,Birthday\nJohn,1970-01-01\n"));
        QVERIFY(importIntoSettingsFile(ini, csv, Russian, Today).ok());
        const Settings s = loadSettings(ini, Russian);
        QVERIFY(samePersons(s.persons,
                            {person("Зарен Ольвин", 1976, 6, 15), person("John", 1970, 1, 1)}));
    }

    void nothingIsWrittenUnlessSomebodyIsAdded_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("refused");
        // The explicit length of 10 is needed because the literal starts with a NUL byte, which
        // would otherwise end it at once.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02garbage", 10) << true;
        QTest::newRow("empty") << QByteArray() << true;
        // The quoted-printable escape "=ZZ" cannot be decoded, so the only card is skipped and the
        // file is not refused.
        QTest::newRow("only a broken card")
            << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN;ENCODING=QUOTED-PRINTABLE:=ZZ\n"
                          "BDAY:19800101\nEND:VCARD\n")
            << false;
        // Иван with this date is already in the register, so every row is a duplicate.
        QTest::newRow("only duplicates")
            << QByteArray("Имя;Дата рождения\nИван;04.03.1985\n") << false;
        // A date with no year gives a NoYear skip and nobody is added.
        QTest::newRow("only skips") << QByteArray("Имя;Дата рождения\nБез года;04.03\n") << false;
    }
    void nothingIsWrittenUnlessSomebodyIsAdded()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString ini = dir.filePath("MY11.INI");
        const QString file = dir.filePath("input");
        QVERIFY(kvtest::writeFile(ini, settingsBytes()));
        QVERIFY(kvtest::writeFile(file, input));
        // Comparing both the bytes and the modification time shows that the file was not even
        // rewritten with the same content.
        const QDateTime modified = QFileInfo(ini).lastModified();
        const ImportResult result = importIntoSettingsFile(ini, file, Russian, Today);
        // Only binary and empty input count as refused; the other rows succeed with nobody added.
        QCOMPARE(!result.ok(), refused);
        QVERIFY(result.persons.empty());
        QCOMPARE(kvtest::readFile(ini), settingsBytes());
        QCOMPARE(QFileInfo(ini).lastModified(), modified);
    }

    void missingImportFileLeavesNoSettingsFile()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("MY11.INI");
        QVERIFY(!importIntoSettingsFile(ini, dir.filePath("none.vcf"), Russian, Today).ok());
        QVERIFY(!QFile::exists(ini));
    }

    void unreadableSettingsFileIsNotTouched()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("MY11.INI");
        const QString csv = dir.filePath("in.csv");
        QVERIFY(kvtest::writeFile(csv, "Name,Birthday\nJohn,1970-01-01\n"));
        // Larger than any settings file: the register cannot be read from it.
        const QByteArray big = settingsBytes() + QByteArray(5 * 1024 * 1024, ';');
        QVERIFY(kvtest::writeFile(ini, big));
        const ImportResult result = importIntoSettingsFile(ini, csv, Russian, Today);
        QCOMPARE(result.error, QStringLiteral("Файл настроек не читается: ") + ini);
        QCOMPARE(kvtest::readFile(ini), big);
    }

    void exportReadsTheSettingsFileOnly()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("MY11.INI");
        const QString csv = dir.filePath("out.csv");
        QVERIFY(kvtest::writeFile(ini, settingsBytes()));
        QString error;
        // Export writes the stored persons to CSV in register order; the settings file's bytes
        // must come out unchanged.
        QVERIFY(exportFromSettingsFile(ini, csv, Russian, &error));
        QCOMPARE(kvtest::readFile(csv),
                 personsCsv({person("Зарен Ольвин", 1976, 6, 15), person("Иван", 1985, 3, 4)}));
        QCOMPARE(kvtest::readFile(ini), settingsBytes());
    }
};

KV_TEST(TestRegisterExchange)
#include "tst_registerexchange.moc"
