// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/dateformat.h"
#include "core/dateorder.h"

#include <QTest>

using namespace kv;

Q_DECLARE_METATYPE(kv::DateOrder)

namespace {

// Every read uses this fixed today, so two-digit years resolve the same way on any run.
const QDate Today(2026, 3, 15);

const QLocale RuRu(QLocale::Russian, QLocale::Russia);
const QLocale EnUs(QLocale::English, QLocale::UnitedStates);
const QLocale EnGb(QLocale::English, QLocale::UnitedKingdom);
const QLocale JaJp(QLocale::Japanese, QLocale::Japan);

// Wraps each string as a DateText that has no stored year.
QList<DateText> texts(const QStringList& list)
{
    QList<DateText> result;
    for (const QString& text : list)
        result.push_back({text, std::nullopt});
    return result;
}

// Chooses one order for the whole list first, then reads every entry with that same choice; when
// out is given it receives the choice.
QList<QDate> readAll(const QList<DateText>& dates, const QLocale& locale,
                     DateOrderChoice* out = nullptr)
{
    const DateOrderChoice choice = chooseDateOrder(dates, locale, Today);
    if (out)
        *out = choice;
    QList<QDate> result;
    for (const DateText& date : dates)
        result << readDateText(date, choice, Today);
    return result;
}

} // namespace

class TestDateOrder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void localeOrder_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<DateOrder>("order");
        QTest::newRow("ru_RU") << RuRu << DateOrder::DayFirst;
        QTest::newRow("en_US") << EnUs << DateOrder::MonthFirst;
        QTest::newRow("en_GB") << EnGb << DateOrder::DayFirst;
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << DateOrder::DayFirst;
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << DateOrder::DayFirst;
        QTest::newRow("ja_JP") << JaJp << DateOrder::YearFirst;
    }
    void localeOrder()
    {
        QFETCH(QLocale, locale);
        QFETCH(DateOrder, order);
        QCOMPARE(dateOrderOf(locale), order);
    }

    // A file's dates read together, whatever locale reads them: one date
    // that only one order can read settles the order of the others.
    void fileOrder_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<DateOrder>("order");
        QTest::addColumn<bool>("ambiguous");
        QTest::addColumn<QList<QDate>>("dates");

        // 12/25 has no 25th month, so only month first reads it, and 7/4 then follows as July 4
        // even though en_GB reads day first.
        QTest::newRow("US file under en_GB")
            << QStringList{"7/4/1985", "12/25/1990"} << EnGb << DateOrder::MonthFirst << false
            << QList<QDate>{{1985, 7, 4}, {1990, 12, 25}};
        QTest::newRow("British file under en_US")
            << QStringList{"07/04/1985", "25/12/1990"} << EnUs << DateOrder::DayFirst << false
            << QList<QDate>{{1985, 4, 7}, {1990, 12, 25}};
        QTest::newRow("Japanese file under ru_RU")
            << QStringList{"1985/12/31", "1990/01/02"} << RuRu << DateOrder::YearFirst << false
            << QList<QDate>{{1985, 12, 31}, {1990, 1, 2}};
        // Dotted dates read day first under en_US and are not reported ambiguous, even though both
        // could be read either way.
        QTest::newRow("dotted file under en_US")
            << QStringList{"04.07.1985", "01.02.1990"} << EnUs << DateOrder::DayFirst << false
            << QList<QDate>{{1985, 7, 4}, {1990, 2, 1}};
        QTest::newRow("ISO under en_US")
            << QStringList{"1985-07-04"} << EnUs << DateOrder::YearFirst << false
            << QList<QDate>{{1985, 7, 4}};
        QTest::newRow("basic ISO") << QStringList{"19850704"} << RuRu << DateOrder::YearFirst
                                   << false << QList<QDate>{{1985, 7, 4}};
        // 7/4 and 1/2 each fit both orders, so the locale's own order decides and ambiguous is
        // set.
        QTest::newRow("ambiguous under en_GB")
            << QStringList{"7/4/1985", "1/2/1990"} << EnGb << DateOrder::DayFirst << true
            << QList<QDate>{{1985, 4, 7}, {1990, 2, 1}};
        QTest::newRow("ambiguous under en_US")
            << QStringList{"7/4/1985", "1/2/1990"} << EnUs << DateOrder::MonthFirst << true
            << QList<QDate>{{1985, 7, 4}, {1990, 1, 2}};
        QTest::newRow("same day either way")
            << QStringList{"5/5/1985"} << EnGb << DateOrder::DayFirst << false
            << QList<QDate>{{1985, 5, 5}};
        QTest::newRow("mixed: each date its only reading")
            << QStringList{"31.12.1985", "12/25/1990"} << RuRu << DateOrder::DayFirst << false
            << QList<QDate>{{1985, 12, 31}, {1990, 12, 25}};
        // 25-12-1990 settles day first, so 4 7 1985 reads as 4 July; 1985. 07. 04. leads with the
        // year and is read year first.
        QTest::newRow("blanks and dashes")
            << QStringList{"4 7 1985", "25-12-1990", "1985. 07. 04."} << EnUs << DateOrder::DayFirst
            << false << QList<QDate>{{1985, 7, 4}, {1990, 12, 25}, {1985, 7, 4}};
        // With today at 2026-03-15, 01.02.26 lands in 2026 but 01.12.26 would fall after today and
        // goes to 1926; 29.02.00 lands in 2000.
        QTest::newRow("two-digit years")
            << QStringList{"15.06.76", "01.02.26", "01.12.26", "29.02.00"} << RuRu
            << DateOrder::DayFirst << false
            << QList<QDate>{{1976, 6, 15}, {2026, 2, 1}, {1926, 12, 1}, {2000, 2, 29}};
        // Unreadable texts give invalid dates and leave the order alone: 12/25/1990 by itself
        // picks month first under en_GB.
        QTest::newRow("unreadable left out")
            << QStringList{"31/31/1985", "пятое", "1/2/3/4", "12/25/1990", ""} << EnGb
            << DateOrder::MonthFirst << false
            << QList<QDate>{QDate(), QDate(), QDate(), {1990, 12, 25}, QDate()};
        // With no dates at all the locale's order is used, and nothing is ambiguous.
        QTest::newRow("no dates") << QStringList{} << JaJp << DateOrder::YearFirst << false
                                  << QList<QDate>{};
    }
    void fileOrder()
    {
        QFETCH(QStringList, file);
        QFETCH(QLocale, locale);
        QFETCH(DateOrder, order);
        QFETCH(bool, ambiguous);
        QFETCH(QList<QDate>, dates);

        DateOrderChoice choice;
        QCOMPARE(readAll(texts(file), locale, &choice), dates);
        QCOMPARE(choice.order, order);
        QCOMPARE(choice.ambiguous, ambiguous);
    }

    // A year stored beside the date settles what its fields cannot.
    void storedYear()
    {
        // 05/06/07 with 2005 beside it fits only a year-first reading (2005-06-07), and 01/02/03
        // with 2001 the same, so year first is chosen with no ambiguity.
        const QList<DateText> dates{{"05/06/07", 2005}, {"01/02/03", 2001}};
        DateOrderChoice choice;
        QCOMPARE(readAll(dates, EnGb, &choice), (QList<QDate>{{2005, 6, 7}, {2001, 2, 3}}));
        QCOMPARE(choice.order, DateOrder::YearFirst);
        QVERIFY(!choice.ambiguous);

        // A stored year that no reading has says nothing.
        const QList<DateText> changed{{"15.06.1976", 1980}};
        // 1980 matches no reading of 15.06.1976, so it is ignored and the date keeps 1976.
        QCOMPARE(readAll(changed, EnUs), QList<QDate>{QDate(1976, 6, 15)});
    }

    // Without a today, the stored year names the century, else the 1900s.
    void twoDigitYearWithoutToday()
    {
        // An empty list and no today, so the choice rests on the ru_RU locale alone.
        const DateOrderChoice choice = chooseDateOrder({}, RuRu, QDate());
        QCOMPARE(readDateText({"15.06.76", std::nullopt}, choice, QDate()), QDate(1976, 6, 15));
        QCOMPARE(readDateText({"15.06.05", 2005}, choice, QDate()), QDate(2005, 6, 15));
        // The expected year here is 2000, and 29 February 1900 does not exist.
        QCOMPARE(readDateText({"29.02.00", std::nullopt}, choice, QDate()), QDate(2000, 2, 29));
    }

    // The forms the program chose itself follow the language alone.
    void formsByLanguage_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shownRu");
        QTest::addColumn<QString>("shownEn");
        QTest::addColumn<QString>("writtenEn");
        QTest::newRow("4 July") << QDate(1985, 7, 4) << "04.07.1985"
                                << "4 Jul 1985"
                                << "1985-07-04";
        QTest::newRow("31 December") << QDate(2000, 12, 31) << "31.12.2000"
                                     << "31 Dec 2000"
                                     << "2000-12-31";
        QTest::newRow("September") << QDate(1900, 9, 1) << "01.09.1900"
                                   << "1 Sep 1900"
                                   << "1900-09-01";
    }
    void formsByLanguage()
    {
        QFETCH(QDate, date);
        QFETCH(QString, shownRu);
        QFETCH(QString, shownEn);
        QFETCH(QString, writtenEn);
        // Whatever the default locale is, it does not count.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(shownDate(date, Language::Russian), shownRu);
        QCOMPARE(writtenDate(date, Language::Russian), shownRu);
        QCOMPARE(shownDate(date, Language::English), shownEn);
        QCOMPARE(writtenDate(date, Language::English), writtenEn);
        QLocale::setDefault(before);
    }

    // All-zero fields count as a zero date whatever the separator or padding; a single nonzero
    // field, plain text or an empty string do not.
    void zeroDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("zero");
        QTest::newRow("Outlook ru") << "0.0.00" << true;
        QTest::newRow("Outlook us") << "0/0/00" << true;
        QTest::newRow("padded") << "00.00.0000" << true;
        QTest::newRow("a date") << "0.1.00" << false;
        QTest::newRow("text") << "нет" << false;
        QTest::newRow("empty") << "" << false;
    }
    void zeroDates()
    {
        QFETCH(QString, text);
        QFETCH(bool, zero);
        QCOMPARE(isZeroDate(text), zero);
    }
};

KV_TEST(TestDateOrder)
#include "tst_dateorder.moc"
