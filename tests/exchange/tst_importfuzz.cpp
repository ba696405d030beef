// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "exchangetools.h"
#include "inifile.h"

#include "exchange/csvreader.h"
#include "exchange/personimport.h"
#include "exchange/vcardreader.h"
#include "register/personmodel.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;
using namespace exchangetest;

namespace {

// Bytes and words that mean something to the readers turn up more often than
// chance gives.
QByteArray randomPiece(QRandomGenerator& rng)
{
    // The pieces include vCard lines, charset and encoding parameters, soft breaks and folds,
    // escapes, several date shapes, CSV headers, quotes and separators, byte-order marks and lone
    // bytes. Random runs therefore reach the readers' special cases far more often than uniform
    // bytes would.
    static const QList<QByteArray> words{"BEGIN:VCARD\r\n",
                                         "END:VCARD\r\n",
                                         "VERSION:2.1\r\n",
                                         "VERSION:4.0\n",
                                         "FN:",
                                         "N:",
                                         "BDAY:",
                                         ";CHARSET=UTF-8",
                                         ";CHARSET=WINDOWS-1251",
                                         ";ENCODING=QUOTED-PRINTABLE",
                                         ";BASE64",
                                         ";ENCODING=B",
                                         "AGENT:BEGIN:VCARD\n",
                                         "=D0=9F",
                                         "=\r\n",
                                         "=",
                                         "\r\n ",
                                         "\\,",
                                         "\\;",
                                         "\\n",
                                         "--0304",
                                         "19850304",
                                         "1985-03-04T10:00Z",
                                         "31.02.1990",
                                         "Имя;Дата рождения\n",
                                         "Name,Birthday\r\n",
                                         "sep=,\n",
                                         "\"",
                                         "\"\"",
                                         ";",
                                         ",",
                                         "\t",
                                         "\xEF\xBB\xBF",
                                         "\xFF\xFE",
                                         "\xD0",
                                         "\x98",
                                         "item1.",
                                         "X-APPLE-OMIT-YEAR=1604"};
    // Each branch is taken with a one-in-three chance: a whole word, one character from a short
    // set, or any byte at all.
    switch (rng.bounded(3)) {
    case 0:
        return words.at(rng.bounded(static_cast<int>(words.size())));
    case 1:
        // The set holds eighteen characters and bounded(18) yields 0 to 17, so the string's
        // terminating zero byte is never picked.
        return QByteArray(1, "0123456789.-:;= \r\n"[rng.bounded(18)]);
    default:
        return QByteArray(1, static_cast<char>(rng.bounded(256)));
    }
}

QByteArray randomBytes(QRandomGenerator& rng)
{
    QByteArray bytes;
    // The count ranges from 0 to 399 pieces, so empty input is among the cases tried.
    const int pieces = rng.bounded(400);
    for (int i = 0; i < pieces; ++i)
        bytes += randomPiece(rng);
    return bytes;
}

QByteArray mutated(QByteArray bytes, QRandomGenerator& rng)
{
    // One to six edits are made. The loop stops early once a removal or truncation leaves nothing
    // to edit.
    const int steps = 1 + rng.bounded(6);
    for (int step = 0; step < steps && !bytes.isEmpty(); ++step) {
        const int at = rng.bounded(static_cast<int>(bytes.size()));
        switch (rng.bounded(4)) {
        case 0:
            bytes[at] = static_cast<char>(rng.bounded(256));
            break;
        case 1:
            bytes.insert(at, randomPiece(rng));
            break;
        case 2:
            // This removes 0 to 29 bytes starting at at. QByteArray::remove stops at the end of
            // the array when fewer bytes remain.
            bytes.remove(at, rng.bounded(30));
            break;
        default:
            // Truncating at position 0 empties the input, which ends the loop.
            bytes.truncate(at);
            break;
        }
    }
    return bytes;
}

// What any result must be: a refusal with nothing in it, or persons as the
// register keeps them.
void checkResult(const ImportResult& result, const QByteArray& input)
{
    // Only the first 200 bytes, percent-encoded, go into failure messages, so binary input stays
    // printable and short.
    const QByteArray shown = input.left(200).toPercentEncoding();
    if (!result.ok()) {
        QVERIFY2(result.persons.empty() && result.skippedTotal() == 0, shown.constData());
        return;
    }
    // Every kept person must have a non-blank name that is already cut to length and free of
    // control characters. The birth date must be valid, fall in years 100 to 9999, and carry no
    // fraction of a day, matching how the register stores it.
    for (const TFIO& person : result.persons) {
        QVERIFY2(!person.Fio.trimmed().isEmpty(), shown.constData());
        QVERIFY2(cutFio(person.Fio) == person.Fio, shown.constData());
        QVERIFY2(blankControls(person.Fio) == person.Fio, shown.constData());
        const QDate date = dateOf(person.BirthDate);
        QVERIFY2(date.isValid() && date.year() >= 100 && date.year() <= 9999, shown.constData());
        QVERIFY2(person.BirthDate == dateValue(date), shown.constData());
    }
}

} // namespace

class TestImportFuzz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void arbitraryBytesNeverHalfAdd()
    {
        // Every fixture becomes a seed. More than ten are required so the mutated rounds start
        // from varied real files.
        QList<QByteArray> seeds;
        for (const QString& name : QDir(kvtest::fixture(QString())).entryList(QDir::Files))
            seeds << kvtest::readFile(kvtest::fixture(name));
        QVERIFY(seeds.size() > 10);

        QTemporaryDir dir;
        const QString path = dir.filePath("input");
        const std::vector<TFIO> before{person("Анна Каренина", 1985, 3, 4),
                                       person("John Smith", 1970, 1, 1)};
        // A fixed seed makes every run produce the same inputs, so any failure can be repeated.
        QRandomGenerator rng(20260415);
        int imported = 0;
        // Even rounds use random pieces and odd rounds mutate a seed. Every 25th round, 120 of the
        // 3000, also imports through a file on disk.
        for (int round = 0; round < 3000; ++round) {
            const QByteArray input = round % 2 == 0
                                         ? randomBytes(rng)
                                         : mutated(seeds.at(rng.bounded(int(seeds.size()))), rng);
            // Each reader is checked on its own. The CSV reader takes text, so invalid UTF-8
            // reaches it already replaced by QString::fromUtf8.
            checkResult(readVCard(input), input);
            checkResult(readCsv(QString::fromUtf8(input)), input);
            checkResult(readPersons(input), input);

            PersonModel model;
            // Two persons are present before each import, so both a partial add and a lost person
            // would show up.
            model.reset(before);
            // Through a file now and then only: writing files is slow on some disks.
            const bool throughFile = round % 25 == 0;
            QVERIFY(!throughFile || kvtest::writeFile(path, input));
            const ImportResult result =
                throughFile ? importPersons(model, path) : addPersons(model, readPersons(input));
            // After a refusal the model must equal before exactly. Otherwise it must be before
            // followed by just the persons the result reports.
            std::vector<TFIO> expected = before;
            if (result.ok())
                expected.insert(expected.end(), result.persons.begin(), result.persons.end());
            QVERIFY2(samePersons(model.persons(), expected), input.toPercentEncoding().constData());
            imported += static_cast<int>(result.persons.size());
        }
        // The mutations leave enough intact that some files still bring persons.
        QVERIFY(imported > 0);
    }

    void longAdversarialInputsEndQuickly_data()
    {
        QTest::addColumn<QByteArray>("input");
        // With n at 200000, each input runs to hundreds of kilobytes. The many-cards row repeats a
        // complete card 20000 times.
        const int n = 200000;
        QTest::newRow("endless soft breaks")
            << "BEGIN:VCARD\nFN;QUOTED-PRINTABLE:" + QByteArray("=\n").repeated(n);
        QTest::newRow("endless folding") << "BEGIN:VCARD\nFN" + QByteArray("\n x").repeated(n);
        QTest::newRow("nested agents") << QByteArray("BEGIN:VCARD\n").repeated(n);
        QTest::newRow("one open quote") << "Имя;Дата рождения\n\"" + QByteArray("a;\n").repeated(n);
        QTest::newRow("quotes only") << QByteArray("\"").repeated(n);
        QTest::newRow("separators only") << QByteArray(";,\t").repeated(n);
        QTest::newRow("many cards")
            << QByteArray("BEGIN:VCARD\nFN:A\nBDAY:19800101\nEND:VCARD\n").repeated(n / 10);
    }
    void longAdversarialInputsEndQuickly()
    {
        QFETCH(QByteArray, input);
        // Only the shape of the result is checked, so the row passes whenever reading returns a
        // result that keeps the rules.
        checkResult(readPersons(input), input);
    }
};

KV_TEST(TestImportFuzz)
#include "tst_importfuzz.moc"
