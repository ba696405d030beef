// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "exchangetools.h"

#include "exchange/csvreader.h"
#include "exchange/personimport.h"

#include <QTest>

using namespace kv;
using namespace exchangetest;

namespace {

// Collects the birth dates in the order the result holds them, so they can be compared with the
// expected list.
QList<QDate> datesOf(const ImportResult& result)
{
    QList<QDate> dates;
    for (const TFIO& person : result.persons)
        dates << dateOf(person.BirthDate);
    return dates;
}

} // namespace

class TestCsvDates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The order of day and month comes from all dates of the table; the
    // regional settings decide only when no date tells, and the report says so.
    void fileOrder_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QList<QDate>>("dates");
        QTest::addColumn<bool>("guessed");

        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
        const QLocale ru(QLocale::Russian, QLocale::Russia);
        // 25 cannot be a month, so 12/25 fixes month-first for the whole table even under a
        // Russian locale. 7/4 is therefore read as 4 July, and nothing is guessed.
        QTest::newRow("US dates under ru_RU")
            << "Name,Birthday\nA,7/4/1985\nB,12/25/1990\n"
            << ru << QList<QDate>{{1985, 7, 4}, {1990, 12, 25}} << false;
        // 25/12 fixes day-first, so 07/04 is read as 7 April despite en_US.
        QTest::newRow("British dates under en_US")
            << "Name,Birthday\nA,07/04/1985\nB,25/12/1990\n"
            << us << QList<QDate>{{1985, 4, 7}, {1990, 12, 25}} << false;
        // Semicolons separate the fields. Neither date has a part above 12, yet the dotted dates
        // are read day-first and the order is not marked as guessed.
        QTest::newRow("dotted dates under en_US")
            << "Name;Birthday\nA;07.04.1985\nB;01.02.1990\n"
            << us << QList<QDate>{{1985, 4, 7}, {1990, 2, 1}} << false;
        // No part exceeds 12, so the locale decides: en_GB reads day-first and marks the order as
        // guessed.
        QTest::newRow("undecided under en_GB")
            << "Name,Birthday\nA,7/4/1985\nB,1/2/1990\n"
            << gb << QList<QDate>{{1985, 4, 7}, {1990, 2, 1}} << true;
        // The same table under en_US is read month-first, again guessed.
        QTest::newRow("undecided under en_US")
            << "Name,Birthday\nA,7/4/1985\nB,1/2/1990\n"
            << us << QList<QDate>{{1985, 7, 4}, {1990, 1, 2}} << true;
        // Two-digit years are placed before Today (2026-03-15): 85 becomes 1985 and 25 becomes
        // 2025. 11/23 fixes month-first.
        QTest::newRow("two-digit US years")
            << "Name,Birthday\nA,3/4/85\nB,11/23/25\nC,12/1/25\n"
            << ru << QList<QDate>{{1985, 3, 4}, {2025, 11, 23}, {2025, 12, 1}} << false;
    }
    void fileOrder()
    {
        QFETCH(QString, table);
        QFETCH(QLocale, locale);
        QFETCH(QList<QDate>, dates);
        QFETCH(bool, guessed);

        const ImportResult result = readCsv(table, Today, locale);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(datesOf(result), dates);
        QCOMPARE(result.dateOrderGuessed, guessed);
        // A guessed order adds exactly one line to importSkipLines; a decided order adds none.
        QCOMPARE(importSkipLines(result).size(), guessed ? 1 : 0);
    }

    // Each skipped line says why, with the lines whose date is wrong.
    void reportNamesLines()
    {
        // Only Ира's 15.06.76 survives, as 1976. 30.02.1990 and 29.02.1985 do not exist, since
        // 1985 is not a leap year. "вчера" cannot be read. 0.0.00 and the empty field both count
        // as having no date.
        const ImportResult result = readCsv("Имя;Дата рождения\nГлеб;30.02.1990\nДина;вчера\n"
                                            "Ева;0.0.00\nЖанна;\nЗоя;29.02.1985\nИра;15.06.76\n",
                                            Today, QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(datesOf(result), QList<QDate>{QDate(1976, 6, 15)});
        QCOMPARE(importReport(result), QStringLiteral("Добавлено: 1. Пропущено: 5.\n"
                                                      "без даты рождения: 2\n"
                                                      "несуществующая дата: 2 (строки 2, 6)\n"
                                                      "дата не читается: 1 (строка 3)"));
    }
};

KV_TEST(TestCsvDates)
#include "tst_csvdates.moc"
