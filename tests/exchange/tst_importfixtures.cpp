// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "exchange/personimport.h"

#include <QTest>

using namespace kv;

namespace {

// "name|yyyy-MM-dd" per person, so a table row shows what the file holds.
QStringList described(const std::vector<TFIO>& persons)
{
    // Dates are written in ISO form, so expected rows look the same whatever date format the
    // source file used.
    QStringList lines;
    for (const TFIO& person : persons)
        lines << person.Fio + QLatin1Char('|') + dateOf(person.BirthDate).toString(Qt::ISODate);
    return lines;
}

// Skip counts in the order no birthday, no year, duplicate, unreadable, no
// such date, no date at all.
using Skips = QList<int>;

} // namespace

class TestImportFixtures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsFixture_data()
    {
        // Each row names a file in the fixtures folder, the persons it should yield in file order,
        // and the six skip counts in the order given above.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("persons");
        QTest::addColumn<Skips>("skips");

        QTest::newRow("vCard 2.1, quoted-printable UTF-8, soft break")
            << "v21_qp_utf8.vcf" << QStringList{"Анна Каренина|1985-03-04"}
            << Skips{0, 0, 0, 0, 0, 0};
        QTest::newRow("vCard 2.1, quoted-printable Windows-1251, N only")
            << "v21_qp_cp1251.vcf"
            << QStringList{"Пьер Безухов|1990-12-31", "Наташа Ростова|1992-07-15"}
            << Skips{0, 0, 0, 0, 0, 0};
        QTest::newRow("vCard 2.1, 8-bit Windows-1251 without a charset")
            << "v21_8bit_cp1251.vcf" << QStringList{"Долохов Фёдор|1975-01-20"}
            << Skips{0, 0, 0, 0, 0, 0};
        QTest::newRow("vCard 3.0, folded, escaped, groups, long FN gives way to N")
            << "v30_folded.vcf"
            << QStringList{"Андрей Болконский|1985-03-04", "Элен Курагина|1980-05-06",
                           "Смит, Джон|1970-01-01"}
            << Skips{0, 0, 0, 0, 0, 0};
        // No year: --0304, ---04 and Apple's stand-in year; unreadable: a text
        // birthday, a card without a name, a card that never ends.
        QTest::newRow("vCard 4.0 with every skip")
            << "v40_skips.vcf" << QStringList{"Мария Болконская|1987-02-12"}
            << Skips{1, 3, 1, 3, 0, 0};
        QTest::newRow("CSV ; UTF-8 with BOM, quoted separator")
            << "semicolon_utf8_bom.csv"
            << QStringList{"Иван Петров|1985-03-04", "Сидоров; Пётр|1979-02-01"}
            << Skips{0, 0, 0, 0, 0, 0};
        QTest::newRow("CSV , UTF-8, ISO dates")
            << "comma_utf8.csv" << QStringList{"John Smith|1970-01-01", "Doe, Jane|1969-07-20"}
            << Skips{0, 0, 0, 0, 0, 0};
        QTest::newRow("CSV ; Windows-1251, extra column")
            << "semicolon_cp1251.csv"
            << QStringList{"Евгений Онегин|1976-06-15", "Татьяна Ларина|2000-02-29"}
            << Skips{0, 0, 0, 0, 0, 0};
        QTest::newRow("CSV , Windows-1251")
            << "comma_cp1251.csv" << QStringList{"Владимир Ленский|1800-01-01"}
            << Skips{0, 0, 0, 0, 0, 0};
        // One contact lacks a year, so it is counted under the second entry and not kept.
        QTest::newRow("CSV of an address book: name or given and family name")
            << "google.csv" << QStringList{"Анна Ахматова|1889-06-23", "Марина Цветаева|1892-10-08"}
            << Skips{0, 1, 0, 0, 0, 0};
        QTest::newRow("CSV with given name and family name in their own columns")
            << "given_family.csv" << QStringList{"Лев Толстой|1828-09-09"}
            << Skips{0, 0, 0, 0, 0, 0};
        // Six rows are skipped for five different reasons, while two rows are kept.
        QTest::newRow("CSV with every skip")
            << "skips.csv" << QStringList{"Хороший|1990-10-10", "Двузначный год|1990-10-10"}
            << Skips{1, 1, 1, 2, 1, 0};
        QTest::newRow("CSV without a header")
            << "headerless.csv" << QStringList{"Иван Петров|1985-03-04", "Пётр Иванов|1979-02-01"}
            << Skips{0, 0, 0, 0, 0, 0};
        QTest::newRow("CSV with a sep= line and a line break in a name")
            << "sep_line.csv" << QStringList{"Многострочное имя|2012-12-12"}
            << Skips{0, 0, 0, 0, 0, 0};
        QTest::newRow("CSV of US Excel: M/d/yyyy, a time of day")
            << "us_excel.csv" << QStringList{"Anna Ivanova|1985-03-04", "Oleg Sidorov|1979-11-23"}
            << Skips{0, 0, 0, 0, 0, 0};
        // The second expected name is twenty characters long, as the register keeps it. One
        // contact is skipped as having no birthday.
        QTest::newRow("CSV of US Outlook: middle names, 0/0/00")
            << "outlook_us.csv"
            << QStringList{"Mary Ann Smith|1980-07-14", "Christopher Montgome|1975-02-01"}
            << Skips{1, 0, 0, 0, 0, 0};
        QTest::newRow("CSV of Russian Outlook, Windows-1251, 0.0.00")
            << "outlook_ru_cp1251.csv" << QStringList{"Ольга Петровна Ким|1985-03-04"}
            << Skips{1, 0, 0, 0, 0, 0};
        // One contact has no birthday, one lacks the year, and one names a date that does not
        // exist, so three are skipped and one is kept.
        QTest::newRow("CSV of Thunderbird: birthday in three columns")
            << "thunderbird.csv" << QStringList{"Vera Lind|1992-07-07"} << Skips{1, 1, 0, 0, 1, 0};
        // The last two counts show one row with a date that does not exist and one row with no
        // date at all.
        QTest::newRow("CSV with two-digit years")
            << "two_digit_years.csv"
            << QStringList{"Анна|1976-06-15", "Борис|2026-02-01", "Вера|1926-12-01"}
            << Skips{0, 0, 0, 0, 1, 1};
        // A card in a wrong encoding is skipped, not the whole file.
        QTest::newRow("vCard with a name that is not UTF-8")
            << "broken_utf8.vcf" << QStringList{"Good|1980-01-01"} << Skips{0, 0, 0, 1, 0, 0};
        // Nothing is kept, yet the file still counts as read: the bad card becomes an unreadable
        // skip, not an error for the whole file.
        QTest::newRow("vCard with a broken quoted-printable value")
            << "broken_qp.vcf" << QStringList{} << Skips{0, 0, 0, 1, 0, 0};
        QTest::newRow("vCard with an unknown charset")
            << "unknown_charset.vcf" << QStringList{} << Skips{0, 0, 0, 1, 0, 0};
        QTest::newRow("CSV in UTF-16, tab separated")
            << "utf16.csv" << QStringList{"John|1970-01-01"} << Skips{0, 0, 0, 0, 0, 0};
    }
    void readsFixture()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, persons);
        QFETCH(Skips, skips);
        // A fixed reference date keeps the expectations from changing with the day the test runs.
        // withoutDuplicates is given an empty list of existing persons, so only repeats inside the
        // file itself count as duplicates.
        const ImportResult result =
            withoutDuplicates(readPersonsFile(kvtest::fixture(file), QDate(2026, 3, 15)), {});
        // On a refusal, the failure shows the reader's own message.
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(described(result.persons), persons);
        // The skip counts are copied into a QList, so they compare with the value in the table
        // column.
        const Skips counted(result.skipped.begin(), result.skipped.end());
        QCOMPARE(counted, skips);
    }

    void refusesFixture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // Each refused file must produce this exact message.
        QTest::newRow("CSV with a byte-order mark and broken UTF-8")
            << "bom_broken_utf8.csv"
            << "Текст файла не читается: в нём ошибка кодировки UTF-8.";
        QTest::newRow("text that is no table")
            << "no_header.csv"
            << "Файл не похож ни на vCard, ни на таблицу со столбцами «Имя» и «Дата рождения».";
        QTest::newRow("empty file") << "empty.csv"
                                    << "Файл пуст.";
        QTest::newRow("only a byte-order mark and blank lines") << "blank.vcf"
                                                                << "Файл пуст.";
        QTest::newRow("binary") << "binary.bin"
                                << "Это не vCard и не таблица CSV: в файле двоичные данные.";
    }
    void refusesFixture()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const ImportResult result = readPersonsFile(kvtest::fixture(file));
        // A refusal carries only its message: no persons and no skip counts, so a caller has
        // nothing partial to add.
        QCOMPARE(result.error, message);
        QVERIFY(result.persons.empty());
        QCOMPARE(result.skippedTotal(), 0);
    }
};

KV_TEST(TestImportFixtures)
#include "tst_importfixtures.moc"
