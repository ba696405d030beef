// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "compare/compatibility.h"
#include "core/language.h"

#include <QCoreApplication>
#include <QTest>

using namespace kv;

class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs cleanup after each test function; it puts Russian back so that a test that
    // switched to English does not carry over into the next one.
    void cleanup() { applyLanguage(Language::Russian, false); }

    // The values are %1 to %3: a placeholder with no value and a lone % stay as written, and a
    // value may be used twice or not at all.
    void fillIn_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "%1 %2"
                                  << "Месяц Декабрь";
        QTest::newRow("reordered, one left out") << "%2 %3"
                                                 << "Декабрь 2026";
        QTest::newRow("repeated") << "%3/%3"
                                  << "2026/2026";
        QTest::newRow("no such value") << "%1 %4 %"
                                       << "Месяц %4 %";
        QTest::newRow("value holding a placeholder") << "%2 %1"
                                                     << "Декабрь Месяц";
    }
    void fillIn()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(kv::fillIn(pattern, {QStringLiteral("Месяц"), QStringLiteral("Декабрь"),
                                      QStringLiteral("2026")}),
                 expected);
        // A value is put in as it stands, never read for placeholders again.
        QCOMPARE(
            kv::fillIn(QStringLiteral("%1 and %2"), {QStringLiteral("%2"), QStringLiteral("x")}),
            QStringLiteral("%2 and x"));
    }

    // Russian keeps the fixed words of a described text in every plural form;
    // English agrees with the number.
    void pluralForms_data()
    {
        // The Russian rows expect one fixed string, spacing included, for 1, 2, 5, 21 and 111
        // days, while the English rows switch between day and days.
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("younger");
        for (const int n : {1, 2, 5, 21, 111}) {
            QTest::addRow("ru %d", n) << Language::Russian << n << QStringLiteral("Дней")
                                      << QStringLiteral("А Моложе Б  на %1  Дней  ").arg(n);
        }
        QTest::newRow("en 1") << Language::English << 1 << QStringLiteral("day")
                              << QStringLiteral("А is 1 day younger than Б");
        QTest::newRow("en 2") << Language::English << 2 << QStringLiteral("days")
                              << QStringLiteral("А is 2 days younger than Б");
        QTest::newRow("en 21") << Language::English << 21 << QStringLiteral("days")
                               << QStringLiteral("А is 21 days younger than Б");
    }
    void pluralForms()
    {
        QFETCH(Language, language);
        QFETCH(int, days);
        QFETCH(QString, word);
        QFETCH(QString, younger);
        applyLanguage(language, false);
        // Looks up the plural-aware message in the kv::TForm1 context with the day count as n,
        // after applyLanguage has switched the language.
        QCOMPARE(QCoreApplication::translate("kv::TForm1", "Дней", "after the number of days lived",
                                             days),
                 word);
        QCOMPARE(ageLine(QStringLiteral("А"), QStringLiteral("Б"), days), younger);
    }

    // Zero days gives the same-age line, and negative days give the older line with the count made
    // positive, so -3 becomes 3 days; a %2 inside a name stays as it is.
    void sameAge()
    {
        QCOMPARE(ageLine(QStringLiteral("А"), QStringLiteral("Б"), 0),
                 QStringLiteral("Аразница в возрасте  0 Дней  "));
        applyLanguage(Language::English, false);
        QCOMPARE(ageLine(QStringLiteral("A %2"), QStringLiteral("B"), 0),
                 QStringLiteral("A %2 and B are the same age"));
        QCOMPARE(ageLine(QStringLiteral("A"), QStringLiteral("B"), -3),
                 QStringLiteral("A is 3 days older than B"));
    }
};

KV_TEST(TestLanguage)
#include "tst_language.moc"
