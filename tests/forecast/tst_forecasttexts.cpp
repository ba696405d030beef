// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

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
    void noSentenceTwice()
    {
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
};

KV_TEST(TestForecastTexts)

#include "tst_forecasttexts.moc"
