// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "languagescope.h"

#include "core/language.h"
#include "core/textbreak.h"
#include "forecast/forecastrules.h"
#include "forecast/forecasttexts.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace kv;

namespace {

// The sentences of a text, split after a full stop, an exclamation or a
// question mark and at line breaks.
QStringList sentences(const QString& text)
{
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+|[\\n\\r]+"));
    QStringList result;
    for (const QString& piece : text.split(end, Qt::SkipEmptyParts))
        if (!piece.trimmed().isEmpty())
            result << piece.trimmed();
    return result;
}

} // namespace

class TestForecastTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whatever paragraphs meet in one forecast, no sentence comes twice: when
    // every cycle is critical, entries 19 and 20 tell of the same study in
    // their own words.
    void noSentenceTwice_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("ru") << Language::Russian;
        QTest::newRow("en") << Language::English;
    }
    void noSentenceTwice()
    {
        QFETCH(Language, language);
        const LanguageScope in(language);
        const QList<int> values{-100, -98, -50, -15, 0, 15, 50, 98, 100};
        for (const int p : values)
            for (const int e : values)
                for (const int i : values)
                    for (const int u : {-99, 0, 99}) {
                        const QString text = forecastText(i, e, p, u);
                        QSet<QString> seen;
                        for (const QString& sentence : sentences(text)) {
                            QVERIFY2(!seen.contains(sentence),
                                     qPrintable(QStringLiteral("P %1, E %2, I %3, U %4: %5")
                                                    .arg(p)
                                                    .arg(e)
                                                    .arg(i)
                                                    .arg(u)
                                                    .arg(sentence)));
                            seen.insert(sentence);
                        }
                    }
    }

    // Entry 20 keeps its gist on its own: the study's figures are there.
    void badDayKeepsTheStudy()
    {
        for (const int id : {19, 20}) {
            const QString text = forecastParagraph(id);
            for (const char* figure : {"1000", "300", "60%", "11 раз"})
                QVERIFY2(text.contains(QString::fromUtf8(figure)), figure);
        }
        QVERIFY(forecastParagraph(20).startsWith(QStringLiteral("ЭТО ПЛОХОЙ ДЕНЬ. Очень опасным")));
    }

    // Every paragraph has its own English wording, whole sentences without a
    // Russian letter; pieces that the next one follows directly keep their blank.
    void englishParagraphs()
    {
        QStringList russian;
        for (int id = 1; id <= ForecastParagraphCount; ++id)
            russian << forecastParagraph(id);
        const LanguageScope in(Language::English);
        QSet<QString> seen;
        for (int id = 1; id <= ForecastParagraphCount; ++id) {
            const QString text = forecastParagraph(id);
            const QString& source = russian[id - 1];
            QVERIFY2(!hasCyrillic(text), qPrintable(text));
            QVERIFY2(text.size() > 80, qPrintable(text));
            QCOMPARE(text.endsWith(u' '), source.endsWith(u' '));
            QVERIFY2(text.trimmed().endsWith(u'.'), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("  ")), qPrintable(text));
            seen.insert(text);
        }
        QCOMPARE(seen.size(), ForecastParagraphCount);
        for (const int id : {19, 20})
            for (const char* figure : {"1,000", "300", "60%", "eleven times"})
                QVERIFY2(forecastParagraph(id).contains(QLatin1String(figure)), figure);
    }

    // The rules choose the same paragraphs in either language; the English
    // forecast is those paragraphs in English, with the same breaks.
    void englishForecastFollowsTheRules()
    {
        const QList<int> values{-100, -50, 0, 50, 100};
        for (const int p : values)
            for (const int e : values)
                for (const int i : values) {
                    const QString russian = forecastText(i, e, p, 99);
                    const LanguageScope in(Language::English);
                    const QString english = forecastText(i, e, p, 99);
                    QVERIFY(!hasCyrillic(english));
                    QCOMPARE(english.count(ReportBreak), russian.count(ReportBreak));
                    QString expected;
                    for (ForecastEntry entry : forecastEntries(i, e, p, 99))
                        expected += forecastParagraph(entry);
                    QString joined = english;
                    QCOMPARE(joined.remove(ReportBreak), expected);
                }
    }
};

KV_TEST(TestForecastTexts)

#include "tst_forecasttexts.moc"
