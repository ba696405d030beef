// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/biorhythm.h"
#include "core/textbreak.h"
#include "forecast/forecastreport.h"
#include "forecast/forecastrules.h"

#include <QTest>

using namespace kv;

namespace {

// The caption is placed into the heading as it is, including its double blank.
const QString Caption = QStringLiteral("Квенталь  Зарен Ольвин (15.06.1976)");
// 6 July 2001 with the current-date control's time of day.
constexpr DateValue Current = 37078.5044871875;

// Russian formatting gives the comma decimal separator and the dd.MM.yyyy dates expected below.
QLocale russian()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

} // namespace

class TestForecastReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numberLinesByteForByte()
    {
        // Physical day 5 of 23 prints 0,98 (value 98), emotional day 7 of 28 prints
        // 1,00 (value 100), intellectual day 17 of 33 is critical, intuitive near -1.
        const QString report = forecastReport(Caption, Current, {5, 7, 17, 30},
                                              periods(PeriodSet::Standard), russian());
        // Each line ends in "\n\r" and the heading is followed by two of them; the closing text is
        // passed the values in intellectual, emotional, physical, intuitive order, while the day
        // list is given as physical, emotional, intellectual, intuitive.
        const QString expected =
            QStringLiteral(
                " На экране отображены  Квенталь  Зарен Ольвин (15.06.1976) за 06.07.2001"
                "\n\r\n\r"
                "физицеский цикл = 0,98              5 День физицеского цикла      \n\r"
                "Эмоциональный цикл = 1,00        7 День Эмоционального цикла      \n\r"
                "Интеллектуальный цикл = -0,09   17 День Интеллектуального цикла    \n\r"
                "Интуитивный цикл = -0,97              30 День интуитивного цикла    \n\r"
                "\n\r") +
            forecastText(-9, 100, 98, -97);
        QCOMPARE(report, expected);
    }

    void numberLine_data()
    {
        QTest::addColumn<int>("cycle");
        QTest::addColumn<double>("sine");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("line");
        // A negative day before birth prints with its sign, and the gap before the day stays the
        // same fourteen blanks as for a positive value.
        QTest::newRow("physical before birth")
            << int(Physical) << -0.978942968198389 << -5
            << "физицеский цикл = -0,98              -5 День физицеского цикла      \n\r";
        // A sine just below zero rounds to 0,00 and is printed without a minus sign.
        QTest::newRow("physical 6.28 short of a turn")
            << int(Physical) << -0.0031853017931388786 << 23
            << "физицеский цикл = 0,00              23 День физицеского цикла      \n\r";
        // The intuitive line starts with the same fourteen-blank gap as the physical one but ends
        // with four blanks instead of six.
        QTest::newRow("intuitive start")
            << int(Intuitive) << 0.0 << 0
            << "Интуитивный цикл = 0,00              0 День интуитивного цикла    \n\r";
        QTest::newRow("precise emotional day 28")
            << int(Emotional) << -0.09717268169228643 << 28
            << "Эмоциональный цикл = -0,10        28 День Эмоционального цикла      \n\r";
    }
    void numberLine()
    {
        QFETCH(int, cycle);
        QFETCH(double, sine);
        QFETCH(int, day);
        QFETCH(QString, line);
        QCOMPARE(forecastNumberLine(static_cast<Cycle>(cycle), sine, day, russian()), line);
    }

    void decimalSeparatorFollowsLocale()
    {
        // With the C locale the decimal separator becomes a full stop.
        const QString line = forecastNumberLine(Physical, 0.978942968198389, 5, QLocale::c());
        QVERIFY2(line.startsWith(QStringLiteral("физицеский цикл = 0.98 ")), qPrintable(line));
    }

    void precisePeriodsChangeTheValues()
    {
        // Day 28 is a critical emotional day in the precise set; the standard set
        // never publishes it, but the arithmetic must follow the periods it is given.
        const Periods precise = periods(PeriodSet::Precise);
        // Days are listed as physical, emotional, intellectual, intuitive, so 28 is the emotional
        // day and 9 the intellectual one.
        const QString report = forecastReport(Caption, Current, {0, 28, 9, 0}, precise, russian());
        QVERIFY(report.contains(
            QStringLiteral("Эмоциональный цикл = -0,10        28 День Эмоционального цикла")));
        QVERIFY(report.contains(
            QStringLiteral("Интеллектуальный цикл = 0,99   9 День Интеллектуального цикла")));
        // forecastText takes intellectual 99, emotional -10, physical 0 and intuitive 0, the
        // values shown in the lines above.
        QVERIFY(report.endsWith(forecastText(99, -10, 0, 0)));
    }

    void headingUsesCurrentDateOnly_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<QString>("date");
        QTest::newRow("two-digit day and month") << 37078.5044871875 << "06.07.2001";
        QTest::newRow("end of year") << 45291.25 << "31.12.2023";
        // A value of -1.25 falls on 29.12.1899; the integer part picks the day, and the heading
        // keeps four year digits before 1900.
        QTest::newRow("before 1900 keeps four digits") << -1.25 << "29.12.1899";
    }
    void headingUsesCurrentDateOnly()
    {
        QFETCH(double, current);
        QFETCH(QString, date);
        const QString report =
            forecastReport(Caption, current, {0, 0, 0, 0}, periods(PeriodSet::Standard), russian());
        // The heading must be followed by two "\n\r" breaks and then the first letter of the
        // physical line.
        QVERIFY(report.startsWith(QStringLiteral(" На экране отображены  ") + Caption +
                                  QStringLiteral(" за ") + date + QStringLiteral("\n\r\n\rф")));
    }

    void scrollRange_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("range");
        // Outer width 411: lines of 401 pixels.
        QTest::newRow("shorter than a line") << 400 << 13 << 15 * 13 + 40;
        // 214.5 gives 214 and, in the next row, 253.5 gives 254, so the half-line result is
        // rounded half to even.
        QTest::newRow("exactly one line") << 401 << 13 << 214 + 40; // 143 × 1.5 = 214.5
        QTest::newRow("three lines") << 1203 << 13 << 254 + 40;     // 169 × 1.5 = 253.5
        QTest::newRow("forty lines") << 40 * 401 + 7 << 14 << 1050 + 40;
    }
    void scrollRange()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, range);
        // The third argument is the outer width; 411 leaves lines of 401 pixels.
        QCOMPARE(forecastScrollRange(width, height, 411), range);
    }

    void displayTextHasPlainLineFeeds()
    {
        // Each "\n\r" pair becomes one line feed, so the double break shows as one empty line.
        const QString shown = withPlainBreaks(QStringLiteral("a\n\r\n\rb\n\rc"));
        QCOMPARE(shown, QStringLiteral("a\n\nb\nc"));
    }
};

KV_TEST(TestForecastReport)
#include "tst_forecastreport.moc"
