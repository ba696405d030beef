// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/biorhythm.h"
#include "forecast/forecastrules.h"
#include "forecast/forecasttexts.h"

#include <QRegularExpression>
#include <QTest>

using namespace kv;

namespace {

// Builds the expected forecast from a compact sequence: numbers are entries,
// Y and Z the shared pieces, "|" one line break.
QString expectedText(const QString& sequence)
{
    // Blanks separate the tokens, and empty tokens are ignored.
    QString text;
    const QStringList tokens = sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (token == QLatin1String("|"))
            text += QStringLiteral("\n\r");
        else if (token == QLatin1String("Y"))
            text += forecastParagraph(IntuitiveIntro);
        else if (token == QLatin1String("Z"))
            text += forecastParagraph(ExtremesClosing);
        else {
            bool ok = false;
            const int id = token.toInt(&ok);
            // Any other token must be an entry number from 1 to ForecastEntryCount; a typo in a
            // sequence trips this assert in debug builds.
            Q_ASSERT(ok && id >= 1 && id <= ForecastEntryCount);
            text += forecastParagraph(id);
        }
    }
    return text;
}

} // namespace

class TestForecastRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the day in the cycle, the period in days, the expected sine and the value
    // that value rounding makes of it.
    void cycleReading_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("period");
        QTest::addColumn<double>("sine");
        QTest::addColumn<int>("value");
        QTest::newRow("start") << 0 << 23.0 << 0.0 << 0;
        QTest::newRow("physical day 5") << 5 << 23.0 << 0.978942968198389 << 98;
        QTest::newRow("before birth") << -5 << 23.0 << -0.978942968198389 << -98;
        // Day 23 of a 23-day period is one whole turn, yet the sine comes out slightly negative,
        // so the angle in the code falls just short of 2π, and the value rounds to 0.
        QTest::newRow("6.28 is short of a full turn") << 23 << 23.0 << -0.0031853017931388786 << 0;
        QTest::newRow("emotional quarter") << 7 << 28.0 << 0.9999996829318346 << 100;
        // The fractional precise period gives a sine of about -0.0972, which rounds to -10.
        QTest::newRow("precise emotional day 28")
            << 28 << 28.4261246 << -0.09717268169228643 << -10;
        QTest::newRow("intuitive day 30") << 30 << 38.0 << -0.9700145264748026 << -97;
    }
    void cycleReading()
    {
        QFETCH(int, day);
        QFETCH(double, period);
        QFETCH(double, sine);
        QFETCH(int, value);
        const CycleReading reading = readCycle(day, period);
        // The sine is compared within 1e-12, and the actual value is printed if it fails.
        QVERIFY2(std::abs(reading.sine - sine) < 1e-12, qPrintable(QString::number(reading.sine)));
        QCOMPARE(reading.value, value);
    }

    void valueRoundsHalfToEven_data()
    {
        QTest::addColumn<double>("sine");
        QTest::addColumn<int>("value");
        // The value is the sine times 100, rounded half to even: 12.5 goes down to 12, 37.5 goes
        // up to 38, and negative halves behave the same way.
        QTest::newRow("12.5") << 0.125 << 12;
        QTest::newRow("37.5") << 0.375 << 38;
        QTest::newRow("-12.5") << -0.125 << -12;
        QTest::newRow("-37.5") << -0.375 << -38;
        QTest::newRow("one") << 1.0 << 100;
        QTest::newRow("minus one") << -1.0 << -100;
        QTest::newRow("97.6") << 0.976 << 98;
    }
    void valueRoundsHalfToEven()
    {
        QFETCH(double, sine);
        QFETCH(int, value);
        QCOMPARE(forecastValue(sine), value);
    }

    void states_data()
    {
        QTest::addColumn<int>("value");
        // Per the rows: positive half above 0, negative half below 0, critical from -15 to 15,
        // maximum from 98 and minimum down to -98; zero is only critical.
        QTest::addColumn<QString>("states"); // + - c M m
        QTest::newRow("-100") << -100 << "-m";
        QTest::newRow("-98") << -98 << "-m";
        QTest::newRow("-97") << -97 << "-";
        QTest::newRow("-16") << -16 << "-";
        QTest::newRow("-15") << -15 << "-c";
        QTest::newRow("-1") << -1 << "-c";
        QTest::newRow("0") << 0 << "c";
        QTest::newRow("1") << 1 << "+c";
        QTest::newRow("15") << 15 << "+c";
        QTest::newRow("16") << 16 << "+";
        QTest::newRow("97") << 97 << "+";
        QTest::newRow("98") << 98 << "+M";
        QTest::newRow("100") << 100 << "+M";
    }
    void states()
    {
        QFETCH(int, value);
        QFETCH(QString, states);
        QCOMPARE(isPositiveHalf(value), states.contains(QLatin1Char('+')));
        QCOMPARE(isNegativeHalf(value), states.contains(QLatin1Char('-')));
        QCOMPARE(isCriticalDay(value), states.contains(QLatin1Char('c')));
        QCOMPARE(isMaximum(value), states.contains(QLatin1Char('M')));
        QCOMPARE(isMinimum(value), states.contains(QLatin1Char('m')));
    }

    void forecastSequence_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("u");
        QTest::addColumn<QString>("sequence");
        // All three main values at 50 give the plain sequence: the sign-combination entry 1, then
        // emotional 9, physical 11 and intellectual 13, each followed by two breaks.
        const QString plain = QStringLiteral("1 | | 9 | | 11 | | 13 | | |");

        // Zero belongs to neither half, so no sign entries appear; all three days are critical,
        // giving 15, the per-cycle 16, 17 and 18, then 19 for all three and 20.
        QTest::newRow("all zero") << 0 << 0 << 0 << 0 << "| | 15 | 16 | 17 | 18 | 19 | | | 20 |";
        QTest::newRow("P 15 critical")
            << 15 << 50 << 50 << 0 << "1 | | 9 | | 11 | | 13 | | 15 | 16 | |";
        QTest::newRow("P 16 not critical") << 16 << 50 << 50 << 0 << plain;
        QTest::newRow("P -15 critical")
            << -15 << 50 << 50 << 0 << "2 | | 9 | | 12 | | 13 | | 15 | 16 | |";
        QTest::newRow("P -16 not critical")
            << -16 << 50 << 50 << 0 << "2 | | 9 | | 12 | | 13 | | |";
        QTest::newRow("E 15 critical")
            << 50 << 15 << 50 << 0 << "1 | | 9 | | 11 | | 13 | | 15 | 17 | |";
        QTest::newRow("I -15 critical")
            << 50 << 50 << -15 << 0 << "5 | | 9 | | 11 | | 14 | | 15 | 18 | |";
        QTest::newRow("P 97 no maximum") << 97 << 50 << 50 << 0 << plain;
        // A maximum adds its own entry after the breaks, 21 for physical; 97 in the row above adds
        // nothing.
        QTest::newRow("P 98 maximum") << 98 << 50 << 50 << 0 << "1 | | 9 | | 11 | | 13 | | | 21 |";
        QTest::newRow("P -97 no minimum") << -97 << 50 << 50 << 0 << "2 | | 9 | | 12 | | 13 | | |";
        QTest::newRow("P -98 minimum")
            << -98 << 50 << 50 << 0 << "2 | | 9 | | 12 | | 13 | | | 24 |";
        // An emotional minimum together with an intellectual maximum adds the combination entry
        // 29, followed by the shared closing piece Z.
        QTest::newRow("E and I extremes")
            << 50 << -98 << 98 << 0 << "4 | | 10 | | 11 | | 13 | | | 23 | 25 | | 29 Z";
        QTest::newRow("three maxima")
            << 100 << 100 << 100 << 0 << "1 | | 9 | | 11 | | 13 | | | 21 | 22 | 23 | | 27 Z";
        QTest::newRow("three minima")
            << -100 << -99 << -98 << 0 << "8 | | 10 | | 12 | | 14 | | | 24 | 25 | 26 | | 28 Z";
        QTest::newRow("I minimum, E maximum")
            << -50 << 98 << -99 << 0 << "6 | | 9 | | 12 | | 14 | | | 22 | 26 | | 30 Z";
        // With all three main maxima, entry 27 and Z come first, and the intuitive maximum then
        // adds the intuitive intro Y and entry 32.
        QTest::newRow("all four maxima")
            << 100 << 99 << 98 << 100 << "1 | | 9 | | 11 | | 13 | | | 21 | 22 | 23 | | 27 Z | Y 32";
        QTest::newRow("all three critical")
            << 10 << -5 << 15 << 0
            << "4 | | 10 | | 11 | | 13 | | 15 | 16 | 17 | 18 | 19 | | | 20 |";
        // Two critical days are enough for entry 20; 19 appears only when all three are critical.
        QTest::newRow("P and I critical")
            << -3 << 60 << 12 << 0 << "2 | | 9 | | 12 | | 13 | | 15 | 16 | 18 | | | 20 |";
        QTest::newRow("E and I critical")
            << 60 << -15 << -1 << 0 << "7 | | 10 | | 11 | | 14 | | 15 | 17 | 18 | | | 20 |";
        QTest::newRow("U 99") << 50 << 50 << 50 << 99 << plain + " | Y 32";
        QTest::newRow("U -98") << 50 << 50 << 50 << -98 << plain + " | Y 31";
        // A physical value of 0 gives no sign-combination entry and no physical half entry; only
        // the critical entries 15 and 16 follow.
        QTest::newRow("P 0 gives no combination")
            << 0 << 50 << 50 << 0 << "| | 9 | | 13 | | 15 | 16 | |";

        // Every sign combination of the three main cycles picks its own entry.
        QTest::newRow("+I +E -P") << -50 << 50 << 50 << 0 << "2 | | 9 | | 12 | | 13 | | |";
        // The first entry numbers the combinations from 1 (all positive) to 8 (all negative); the
        // emotional half then picks 9 or 10, physical 11 or 12, and intellectual 13 or 14.
        QTest::newRow("+I -E -P") << -50 << -50 << 50 << 0 << "3 | | 10 | | 12 | | 13 | | |";
        QTest::newRow("+I -E +P") << 50 << -50 << 50 << 0 << "4 | | 10 | | 11 | | 13 | | |";
        QTest::newRow("-I +E +P") << 50 << 50 << -50 << 0 << "5 | | 9 | | 11 | | 14 | | |";
        QTest::newRow("-I +E -P") << -50 << 50 << -50 << 0 << "6 | | 9 | | 12 | | 14 | | |";
        QTest::newRow("-I -E +P") << 50 << -50 << -50 << 0 << "7 | | 10 | | 11 | | 14 | | |";
        QTest::newRow("-I -E -P") << -50 << -50 << -50 << 0 << "8 | | 10 | | 12 | | 14 | | |";

        // The intuitive value chooses nothing but its own extremes.
        for (int u : {0, 1, -1, 15, -15, 16, 50, -50, 97, -97})
            QTest::addRow("U %d stays silent", u) << 50 << 50 << 50 << u << plain;
    }
    // The data columns are physical, emotional, intellectual, intuitive, while the forecast
    // functions take intellectual, emotional, physical, intuitive.
    void forecastSequence()
    {
        QFETCH(int, p);
        QFETCH(int, e);
        QFETCH(int, i);
        QFETCH(int, u);
        QFETCH(QString, sequence);
        // The out-parameter starts filled so that ForecastText is seen to replace its content, not
        // to append to it.
        QString text = QStringLiteral("left over from before");
        ForecastText(i, e, p, u, text);
        QCOMPARE(text, expectedText(sequence));
        QCOMPARE(forecastText(i, e, p, u), text);
        // The entries are the paragraphs of the text, in its order.
        QString joined;
        for (ForecastEntry entry : forecastEntries(i, e, p, u))
            joined += forecastParagraph(entry);
        // forecastEntries lists the same paragraphs in the same order; only the "\n\r" breaks are
        // missing from it.
        QCOMPARE(joined, QString(text).remove(QStringLiteral("\n\r")));
    }

    void paragraphsOpenWithTheirWords_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("opening");
        // Each numbered entry and the two shared pieces are checked only by their opening words.
        const std::pair<int, const char16_t*> openings[] = {
            {1, u"Человек находится в отличной форме."},
            {2, u"Хороший период для переговоров по телефону,"},
            {3, u"Лучше всего проанализировать состояние дел, заглянуть"},
            {4, u"Еще рано начинать серьезную работу."},
            {5, u"Хочется что-то сделать, но трудно"},
            {6, u"Душа стремится к прекрасному, ищет самореализации,"},
            {7, u"Тело требует активных действий."},
            {8, u"\"Если у вас все валится"},
            {9, u"Положительный период эмоционального цикла, как правило,"},
            {10, u"отрицательный период эмоционального цикла сопровождается плохим"},
            {11, u"положительный период Физического цикла представляют собой"},
            {12, u"в течении отрицательного периода физического цикла"},
            {13, u"Для интеллектуального цикла характерна интенсивность работы"},
            {14, u"во второй половине интеллектуального цикла происходит"},
            {15, u"это Критические дни дни."},
            {16, u"Считается, что именно в такой переходный день физического"},
            {17, u"Считается, что именно в такой переходный день эмоционального"},
            {18, u"Считается, что именно в такой переходный день интеллектуального"},
            {19, u"это ОЧЕНЬ ОЧЕНЬ ПЛОХОЙ ДЕНЬ."},
            {20, u"ЭТО ПЛОХОЙ ДЕНЬ. Очень опасным"},
            {21, u"Физический максимум: организм полон энергии, работа"},
            {22, u"Эмоциональный максимум дает чувство полноты жизни,"},
            {23, u"Интеллектуальный максимум позволяет решить самые сложные"},
            {24, u"Физический минимум дает снижение физической, сексуальной"},
            {25, u"Эмоциональный минимум приносит упадок душевных сил,"},
            {26, u"Интеллектуальный минимум характеризуется снижением умственной"},
            {27, u"ТРИ МАКСИМУМА. В это время"},
            {28, u"ТРИ МИНИМУМА. Этот период можно"},
            {29, u"Характерной комбинацией биоритмов есть сочетание ИНТЕЛЛЕКТУАЛЬНОГО"},
            {30, u"ЭМОЦИОНАЛЬНЫЙ МАКСИМУМ и ИНТЕЛЛЕКТУАЛЬНЫЙ МИНИМУМ."},
            {31, u"Интуитивный минимум:"},
            {32, u"Интуитивный максимум - лучший период для"},
            {IntuitiveIntro, u"Интуитивный ритм имеет период 38 дней"},
            {ExtremesClosing, u"Это одно наиболее важных и"},
        };
        for (const auto& [id, opening] : openings)
            QTest::addRow("%d", id) << id << QString::fromUtf16(opening);
    }
    void paragraphsOpenWithTheirWords()
    {
        QFETCH(int, id);
        QFETCH(QString, opening);
        const QString text = forecastParagraph(id);
        QVERIFY2(text.startsWith(opening), qPrintable(text.left(80)));
        // Whole sentences: more than the opening, one line, tidy blanks.
        QVERIFY(text.size() > opening.size() + 40);
        QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')));
        QVERIFY(!text.contains(QLatin1String("  ")));
        // Paragraphs must contain no Latin letters.
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[a-zA-Z]"))));
        QVERIFY(!text.contains(QLatin1String("..")));
        // Pieces followed directly by another end with a blank after the full stop.
        const bool joined = (id >= 27 && id <= 30) || id == IntuitiveIntro;
        QVERIFY2(text.endsWith(joined ? QLatin1String(". ") : QLatin1String(".")),
                 qPrintable(text.right(20)));
    }

    void namedEntriesAreTheNumberedParagraphs()
    {
        // The named ForecastEntry values map to the same paragraphs as their numbers:
        // ExcellentForm to 1, DoubleCritical to 20, IntuitiveMaximum to 32.
        QCOMPARE(forecastParagraph(ForecastEntry::ExcellentForm), forecastParagraph(1));
        QCOMPARE(forecastParagraph(ForecastEntry::DoubleCritical), forecastParagraph(20));
        QCOMPARE(forecastParagraph(ForecastEntry::IntuitiveMaximum), forecastParagraph(32));
        QCOMPARE(forecastParagraph(ForecastEntry::IntuitiveIntro),
                 forecastParagraph(IntuitiveIntro));
        QCOMPARE(forecastParagraph(ForecastEntry::ExtremesClosing),
                 forecastParagraph(ExtremesClosing));
    }

    // Ids outside the known range give an empty string.
    void unknownParagraphIsEmpty()
    {
        QVERIFY(forecastParagraph(0).isEmpty());
        QVERIFY(forecastParagraph(ForecastParagraphCount + 1).isEmpty());
    }
};

KV_TEST(TestForecastRules)
#include "tst_forecastrules.moc"
