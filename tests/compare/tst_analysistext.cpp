// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "languagescope.h"

#include "compare/analysistext.h"
#include "compare/comparewindow.h"
#include "core/language.h"

#include <QStringEncoder>
#include <QTest>
#include <initializer_list>

using namespace kv;
using E = AnalysisEntry;

namespace {

// Separator the texts use between a heading and its body, and twice over before a paragraph that
// has no heading; tests split paragraphs on it with QString::section.
const QString Break = QStringLiteral("\n\r");

// Turns a list of entries into plain ints so that a data row can carry it as QList<int>, which
// QCOMPARE can compare and print on failure.
QList<int> ids(std::initializer_list<AnalysisEntry> entries)
{
    QList<int> result;
    for (AnalysisEntry entry : entries)
        result.append(static_cast<int>(entry));
    return result;
}

// Indexes the table directly by entry number; textTable checks that each row's entry field equals
// its index, which is what makes this lookup valid.
const AnalysisEntryText& tableEntry(int id)
{
    return analysisTexts()[static_cast<std::size_t>(id)];
}

// The exact headings of the nine classes, blanks included.
const QStringList ClassHeadings{
    QStringLiteral("1. НЕСОВМЕСТИМЫ ТРИ БИОРИТМА"),
    QStringLiteral("2. СОВМЕСТИМЫ ФИЗИЧЕСКИЕ БИОРИТМЫ"),
    QStringLiteral("3. СОВМЕСТИМЫ ЭМОЦИОНАЛЬНЫЕ БИОРИТМЫ"),
    QStringLiteral("4. СОВМЕСТИМЫ ЭМОЦИОНАЛЬНЫЕ И ФИЗИЧЕСКИЕ БИОРИТМЫ"),
    QStringLiteral(" 5. СОВМЕСТИМЫ ИНТЕЛЛЕКТУАЛЬНЫЕ БИОРИТМЫ "),
    QStringLiteral("6. СОВМЕСТИМЫ ИНТЕЛЛЕКТУАЛЬНЫЕ И ФИЗИЧЕСКИЕ БИОРИТМЫ "),
    QStringLiteral("7. СОВМЕСТИМЫ ИНТЕЛЛЕКТУАЛЬНЫЕ И ЭМОЦИОНАЛЬНЫЕ БИОРИТМЫ"),
    QStringLiteral(" 8. СОВМЕСТИМЫ ТРИ БИОРИТМА (60-80%)"),
    QStringLiteral(" 9. СОВМЕСТИМЫ ТРИ БИОРИТМА (более 80%)"),
};

// How every paragraph opens, in the order of AnalysisEntry.
const QStringList Openings{
    QStringLiteral("Семьи практически не существует."),
    QStringLiteral("Картина аналогична предыдущей, но здесь"),
    QStringLiteral("Имеем что-то похожее на любовь,"),
    QStringLiteral("Ситуация еще более запутанная."),
    QStringLiteral("Наблюдаем третий вариант наоборот."),
    QStringLiteral("Женщины будьте бдительны!"),
    QStringLiteral("Платоническая любовь."),
    QStringLiteral("Существует стабильность, теплота, взаимопонимание,"),
    QStringLiteral("Возможны настоящие чувства и пристойный секс."),
    QStringLiteral("ИНТЕЛЛЕКТУАЛЬНЫЙ ритм условно можно назвать мужским"),
    QStringLiteral("ИНТЕЛЛЕКТУАЛЬНЫЙ ритм условно можно назвать мужским"),
    QStringLiteral("ЭМОЦИОНАЛЬНЫЙ ритм считается женским и его"),
    QStringLiteral("ЭМОЦИОНАЛЬНЫЙ ритм считается женским НЕСОВМЕСТИМЫЕ"),
    QStringLiteral("ФИЗИЧЕСКИЕ биоритмы отвечают за здоровье и"),
    QStringLiteral("ФИЗИЧЕСКИЕ биоритмы отвечают за здоровье и"),
    QStringLiteral("Вот так можно характеризировать браки с"),
};

} // namespace

// Checks the paragraph table, its English wording, which paragraphs a set of percentages selects
// and in what order, and how the text and the full report are put together.
class TestAnalysisText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Walks every table row: entry number matches its index, heading matches ClassHeadings for the
    // first nine ids and is empty after them, and the body keeps the formatting rules below.
    void textTable()
    {
        // The loop indexes Openings by id, so it needs exactly one opening per entry.
        QCOMPARE(Openings.size(), AnalysisEntryCount);
        // Bodies go into a set; a repeated body would leave it smaller than AnalysisEntryCount and
        // fail the check after the loop.
        QSet<QString> bodies;
        // A single encoder is reused for every row, and hasError is checked right after each
        // encode.
        QStringEncoder cp1251("windows-1251");
        for (int id = 0; id < AnalysisEntryCount; ++id) {
            const AnalysisEntryText& text = tableEntry(id);
            const QString heading = QString::fromUtf8(text.heading);
            const QString body = QString::fromUtf8(text.body);
            QCOMPARE(static_cast<int>(text.entry), id);
            // ClassHeadings has nine items, so ids 0 to 8 must carry those exact headings, blanks
            // included, and every later id must have an empty heading.
            QCOMPARE(heading, id < ClassHeadings.size() ? ClassHeadings[id] : QString());
            QVERIFY2(body.startsWith(Openings[id]), qPrintable(body));
            // Written out in whole sentences well past the opening words.
            QVERIFY2(body.size() > Openings[id].size() + 80, qPrintable(body));
            QVERIFY2(body.endsWith(u'.') || body.endsWith(u'!'), qPrintable(body));
            // A body holds no line break of its own; all breaks in the assembled text come from
            // Break.
            QVERIFY2(!body.contains(u'\n') && !body.contains(u'\r'), qPrintable(body));
            // Neither a doubled blank nor an ellipsis may appear in a body.
            QVERIFY2(!body.contains(QStringLiteral("  ")), qPrintable(body));
            QVERIFY2(!body.contains(QStringLiteral("...")), qPrintable(body));
            bodies.insert(body);
            // The texts are single-byte Windows Cyrillic strings.
            const QByteArray bytes = cp1251.encode(heading + body);
            QVERIFY(!bytes.isEmpty());
            QVERIFY2(!cp1251.hasError(), qPrintable(body));
        }
        // Every body is distinct.
        QCOMPARE(bodies.size(), AnalysisEntryCount);
    }

    // Every heading and body has its own English wording: no Russian letter,
    // whole sentences, the headings' blanks as in Russian.
    void englishTable()
    {
        // Inside this scope analysisParagraph and comparisonReport are asked for the English
        // wording.
        const LanguageScope in(Language::English);
        QSet<QString> seen;
        for (int id = 0; id < AnalysisEntryCount; ++id) {
            const auto entry = static_cast<AnalysisEntry>(id);
            // For a class entry the paragraph is heading, Break, body; for the others it is the
            // body alone.
            const QString paragraph = analysisParagraph(entry);
            QVERIFY2(!hasCyrillic(paragraph), qPrintable(paragraph));
            // section(Break, -1) takes what follows the last Break, which is the body; a paragraph
            // with no Break comes back whole.
            const QString body = paragraph.section(Break, -1);
            QVERIFY2(body.size() > 120, qPrintable(body));
            QVERIFY2(body.endsWith(u'.') || body.endsWith(u'!'), qPrintable(body));
            if (id < ClassHeadings.size()) {
                const QString heading = paragraph.section(Break, 0, 0);
                // The English heading keeps the Russian one's leading and trailing blanks: for id
                // 4 the Russian " 5. … " has both, so the English heading must have both as well.
                QCOMPARE(heading.startsWith(u' '), ClassHeadings[id].startsWith(u' '));
                QCOMPARE(heading.endsWith(u' '), ClassHeadings[id].endsWith(u' '));
                // The heading carries the class number, id plus one, followed by ". ", so id 4
                // must contain "5. ".
                QVERIFY(heading.contains(QString::number(id + 1) + QStringLiteral(". ")));
            }
            seen.insert(body);
        }
        QCOMPARE(seen.size(), AnalysisEntryCount);
        // The English report joins the two names with " and ".
        const QString report =
            comparisonReport(QStringLiteral("Ann"), QStringLiteral("Bob"), AnalysisValues{0, 0, 0});
        QVERIFY2(report.contains(QStringLiteral("Ann and Bob")), qPrintable(report));
        QVERIFY(!hasCyrillic(report));
    }

    // Columns p, e, i are the physical, emotional and intellectual values of AnalysisValues. The
    // rows show 60 counting as compatible and 59 not (60/59/59 gives class 2 with PC, IN, EN),
    // then one of IC or IN, EC or EN, PC or PN, always ending with Z.
    void entrySequence_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("i");
        QTest::addColumn<QList<int>>("entries");
        QTest::newRow("identical")
            << 100 << 100 << 100 << ids({E::Class9, E::IC, E::EC, E::PC, E::Z});
        QTest::newRow("none compatible")
            << 59 << 0 << 59 << ids({E::Class1, E::IN, E::EN, E::PN, E::Z});
        QTest::newRow("physical only")
            << 60 << 59 << 59 << ids({E::Class2, E::IN, E::EN, E::PC, E::Z});
        QTest::newRow("emotional only")
            << 59 << 60 << 59 << ids({E::Class3, E::IN, E::EC, E::PN, E::Z});
        QTest::newRow("emotional and physical")
            << 100 << 100 << 0 << ids({E::Class4, E::IN, E::EC, E::PC, E::Z});
        QTest::newRow("intellectual only")
            << 0 << 0 << 60 << ids({E::Class5, E::IC, E::EN, E::PN, E::Z});
        QTest::newRow("intellectual and physical")
            << 60 << 59 << 60 << ids({E::Class6, E::IC, E::EN, E::PC, E::Z});
        QTest::newRow("59/60/60") << 59 << 60 << 60 << ids({E::Class7, E::IC, E::EC, E::PN, E::Z});
        QTest::newRow("60/60/60") << 60 << 60 << 60 << ids({E::Class8, E::IC, E::EC, E::PC, E::Z});
        // With all three at 60 or above, 60/60/60 and 80/60/79 give class 8, while 80/80/80 and
        // 100/100/100 give class 9.
        QTest::newRow("80/60/79") << 80 << 60 << 79 << ids({E::Class8, E::IC, E::EC, E::PC, E::Z});
        QTest::newRow("80/80/80") << 80 << 80 << 80 << ids({E::Class9, E::IC, E::EC, E::PC, E::Z});
        // 81/80/79 and 90/70/85 select no class paragraph, so their text begins with the IC
        // paragraph.
        QTest::newRow("81/80/79") << 81 << 80 << 79 << ids({E::IC, E::EC, E::PC, E::Z});
        QTest::newRow("90/70/85") << 90 << 70 << 85 << ids({E::IC, E::EC, E::PC, E::Z});
        // Values outside 0 to 100 are not clamped into another class: -1 counts as incompatible
        // and 101 and 200 as compatible, giving class 7 just like 59/60/60.
        QTest::newRow("out of range")
            << -1 << 101 << 200 << ids({E::Class7, E::IC, E::EC, E::PN, E::Z});
    }
    void entrySequence()
    {
        QFETCH(int, p);
        QFETCH(int, e);
        QFETCH(int, i);
        QFETCH(QList<int>, entries);
        const AnalysisValues values{p, e, i};

        // In English the same paragraphs in the same order, in English.
        {
            const LanguageScope in(Language::English);
            QString english;
            for (int id : entries) {
                const auto entry = static_cast<AnalysisEntry>(id);
                // Ids up to Class9 are the class paragraphs, which open the text with no breaks
                // before them; every later paragraph is preceded by two Breaks.
                english += id <= static_cast<int>(E::Class9) ? QString() : Break + Break;
                english += analysisParagraph(entry);
            }
            QCOMPARE(analysisText(values), english);
            QVERIFY(!hasCyrillic(english));
        }

        QList<int> chosen;
        // analysisEntries must return exactly the sequence in the data row.
        for (AnalysisEntry entry : analysisEntries(values))
            chosen.append(static_cast<int>(entry));
        QCOMPARE(chosen, entries);

        // A class paragraph is heading, break, body; every other paragraph
        // follows two breaks, so a text without a class starts with them.
        QString expected;
        // Rebuilds the Russian text from the raw table, so analysisText is checked against the
        // table itself rather than against analysisParagraph.
        for (int id : entries) {
            const AnalysisEntryText& text = tableEntry(id);
            const QString heading = QString::fromUtf8(text.heading);
            if (heading.isEmpty())
                expected += Break + Break;
            else
                expected += heading + Break;
            expected += QString::fromUtf8(text.body);
        }
        QCOMPARE(analysisText(values), expected);
    }

    // The window's method takes the values physical, emotional, intellectual
    // and replaces whatever the string held.
    void windowMethodTakesPhysicalEmotionalIntellectual()
    {
        // Starting from non-empty text shows that the method replaces the string's contents
        // instead of appending to them.
        QString text = QStringLiteral("прежний текст");
        // The argument order is physical, emotional, intellectual: 80/30/20 has only physical at
        // 60 or above, which gives class 2, and 20/30/80 and 20/80/30 give classes 5 and 3.
        TForm4::AnalysisText(80, 30, 20, text);
        QCOMPARE(text, analysisText(AnalysisValues{80, 30, 20}));
        QVERIFY(text.startsWith(QStringLiteral("2. СОВМЕСТИМЫ ФИЗИЧЕСКИЕ БИОРИТМЫ")));
        TForm4::AnalysisText(20, 30, 80, text);
        QVERIFY(text.startsWith(QStringLiteral(" 5. СОВМЕСТИМЫ ИНТЕЛЛЕКТУАЛЬНЫЕ БИОРИТМЫ ")));
        TForm4::AnalysisText(20, 80, 30, text);
        QVERIFY(text.startsWith(QStringLiteral("3. СОВМЕСТИМЫ ЭМОЦИОНАЛЬНЫЕ БИОРИТМЫ")));
    }

    // firstLines is the expected opening of the report: a title line, a line naming both persons,
    // then the start of the analysis text, each line ending in Break.
    void report_data()
    {
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("firstLines");
        QTest::newRow("two persons")
            << QStringLiteral("Анна") << QStringLiteral("Борис") << QList<int>{100, 90, 100}
            << QStringLiteral("    -=  Результат Анализа сравнения  =-\n\r"
                              "Сравниваются биоритмы Анна и Борис\n\r"
                              " 9. СОВМЕСТИМЫ ТРИ БИОРИТМА (более 80%)\n\r"
                              "Возможны настоящие чувства и пристойный секс.");
        QTest::newRow("compared with himself")
            << QStringLiteral("Анна") << QStringLiteral("Анна") << QList<int>{100, 100, 100}
            << QStringLiteral("    -=  Результат Анализа сравнения  =-\n\r"
                              "Сравниваются биоритмы Анна и Анна\n\r"
                              " 9. СОВМЕСТИМЫ ТРИ БИОРИТМА (более 80%)\n\r");
        // With no class paragraph, the Break that ends the names line is followed by the two
        // Breaks in front of the IC paragraph, giving three in a row.
        QTest::newRow("no class paragraph")
            << QStringLiteral("Ив") << QStringLiteral("Ян") << QList<int>{90, 70, 85}
            << QStringLiteral("    -=  Результат Анализа сравнения  =-\n\r"
                              "Сравниваются биоритмы Ив и Ян\n\r\n\r\n\r"
                              "ИНТЕЛЛЕКТУАЛЬНЫЙ ритм условно можно назвать мужским");
    }
    void report()
    {
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        QFETCH(QList<int>, values);
        QFETCH(QString, firstLines);
        const AnalysisValues analysis{values[0], values[1], values[2]};
        const QString text = comparisonReport(name1, name2, analysis);
        QCOMPARE(text.left(firstLines.size()), firstLines);
        // Offset just past "name2 + Break" in firstLines. When both names are the same, indexOf
        // still finds the second occurrence, because the first name is followed by a blank rather
        // than by Break.
        const int heading = firstLines.indexOf(name2 + Break) + name2.size() + Break.size();
        // Everything after the names line is exactly analysisText for the same values.
        QCOMPARE(text.mid(heading), analysisText(analysis));
    }
};

// Adds this class to the shared registry so the common main can run it.
KV_TEST(TestAnalysisText)
#include "tst_analysistext.moc"
