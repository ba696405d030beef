// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "register/profilefile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;

namespace {

// Builds a ProfileFile straight from bytes through setBytes, so parsing and writing can be checked
// without touching the disk.
ProfileFile fromText(const QByteArray& text)
{
    ProfileFile ini;
    ini.setBytes(text);
    return ini;
}

} // namespace

// Each slot pair checks one part of ProfileFile: lookup rules, strict integer and flag reading,
// in-place updates, appends, quoting, encodings, and loading and saving files.
class TestProfileFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsByNameWithoutCaseOrBlanks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // null: missing

        // One shared text feeds many rows. The Kol_Vo section appears twice under different case,
        // with count in both, and fio1 repeats FIO1 in the Fio section. The rows below expect the
        // first occurrence of a key to win, so count reads 7 and not 99. A key found only in the
        // later same-named section, such as checked, is still reached.
        const QByteArray text = "; comment=not a key\r\n"
                                "orphan=before any section\r\n"
                                "  [ Kol_Vo ]  ; trailing text\r\n"
                                "   Count   =   7   \r\n"
                                "\tline\t=\t2\t\r\n"
                                "empty=\r\n"
                                "garbage line without equals\r\n"
                                "=no key\r\n"
                                ";count=commented\r\n"
                                "[Fio]\r\n"
                                "FIO1 = a = b\r\n"
                                "FIO2=\"  quoted  \"\r\n"
                                "FIO3='single'\r\n"
                                "FIO4=\"unbalanced'\r\n"
                                "FIO5=\"\r\n"
                                "fio1=second of the same key\r\n"
                                "[kol_vo]\r\n"
                                "checked=0\r\n"
                                "count=99\r\n";
        // The header was written "[ Kol_Vo ]", with blanks inside the brackets and text after
        // them, yet "KOL_VO" finds it. Section names are therefore trimmed and compared without
        // case.
        QTest::newRow("section and key in other case") << text << "KOL_VO"
                                                       << "COUNT"
                                                       << "7";
        QTest::newRow("tabs around") << text << "Kol_Vo"
                                     << "line"
                                     << "2";
        // An empty value is present, not missing: contains must be true and the default must not
        // be returned.
        QTest::newRow("empty value") << text << "Kol_Vo"
                                     << "empty"
                                     << "";
        // Only the first equals sign splits key from value. The blanks around the value are
        // trimmed, but "a = b" keeps its inner ones. The fio1 lookup finds the earlier FIO1 line,
        // not the later duplicate.
        QTest::newRow("value keeps later equals") << text << "fio"
                                                  << "fio1"
                                                  << "a = b";
        QTest::newRow("double quotes removed") << text << "Fio"
                                               << "FIO2"
                                               << "  quoted  ";
        QTest::newRow("single quotes removed") << text << "Fio"
                                               << "FIO3"
                                               << "single";
        // Quotes are stripped only when the value has at least two characters and starts and ends
        // with the same quote character. Mismatched quotes, or a lone one, stay as text.
        QTest::newRow("unbalanced quotes kept") << text << "Fio"
                                                << "FIO4"
                                                << "\"unbalanced'";
        QTest::newRow("lone quote kept") << text << "Fio"
                                         << "FIO5"
                                         << "\"";
        QTest::newRow("key of a repeated section") << text << "Kol_Vo"
                                                   << "checked"
                                                   << "0";
        // A key above the first header belongs to no section, and an empty section name does not
        // reach it.
        QTest::newRow("key before any section") << text << ""
                                                << "orphan" << QString();
        // A line starting with a semicolon is a comment even though it holds an equals sign.
        QTest::newRow("comment is no key") << text << "Kol_Vo"
                                           << ";count" << QString();
        QTest::newRow("missing key") << text << "Kol_Vo"
                                     << "absent" << QString();
        QTest::newRow("missing section") << text << "alg"
                                         << "count" << QString();
        QTest::newRow("garbage line is no key") << text << "Kol_Vo"
                                                << "garbage line without equals" << QString();
        // Lines may end in LF alone or CR alone, and the last line needs no terminator.
        QTest::newRow("LF only") << QByteArray("[a]\nk=v\n") << "A"
                                 << "K"
                                 << "v";
        QTest::newRow("CR only") << QByteArray("[a]\rk=v\rj=w") << "a"
                                 << "j"
                                 << "w";
        QTest::newRow("no line end at the end") << QByteArray("[a]\r\nk=v") << "a"
                                                << "k"
                                                << "v";
        // A header missing its closing bracket starts no section, so k=v has no section named a to
        // live in.
        QTest::newRow("header without bracket") << QByteArray("[a\r\nk=v\r\n") << "a"
                                                << "k" << QString();
    }
    void readsByNameWithoutCaseOrBlanks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const ProfileFile ini = fromText(text);
        // A null expected value marks a missing key. contains must then be false, and readString
        // must return the caller's fallback, here "<default>".
        QCOMPARE(ini.contains(section, key), !value.isNull());
        QCOMPARE(ini.readString(section, key, QStringLiteral("<default>")),
                 value.isNull() ? QStringLiteral("<default>") : value);
    }

    void readsIntegersStrictly_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << QByteArray("12") << 12;
        // Blanks around the number and a leading sign are accepted. Anything else around or inside
        // the digits makes the whole value invalid, and the fallback -99 is returned.
        QTest::newRow("blanks around") << QByteArray("  12  ") << 12;
        QTest::newRow("plus") << QByteArray("+7") << 7;
        QTest::newRow("minus") << QByteArray("-3") << -3;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("int max") << QByteArray("2147483647") << 2147483647;
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int before
        // negation.
        QTest::newRow("int min") << QByteArray("-2147483648") << int(-2147483647 - 1);
        // Surrounding quotes are removed before the integer is parsed, as with readString.
        QTest::newRow("quoted") << QByteArray("\"5\"") << 5;
        // One past int max is rejected rather than wrapped.
        QTest::newRow("overflow") << QByteArray("2147483648") << -99;
        QTest::newRow("trailing text") << QByteArray("12abc") << -99;
        QTest::newRow("inner blank") << QByteArray("1 2") << -99;
        QTest::newRow("empty") << QByteArray("") << -99;
        QTest::newRow("sign only") << QByteArray("-") << -99;
        QTest::newRow("hex") << QByteArray("0x10") << -99;
        QTest::newRow("decimal point") << QByteArray("1.0") << -99;
        QTest::newRow("Cyrillic text") << QByteArray("\xE4\xE0") << -99;
    }
    void readsIntegersStrictly()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        // Each value goes into a one-key section, so the same readInteger call tests it; no valid
        // row expects the fallback -99.
        const ProfileFile ini = fromText("[s]\r\nn=" + value + "\r\n");
        QCOMPARE(ini.readInteger("s", "n", -99), expected);
        // A missing key also yields the fallback.
        QCOMPARE(ini.readInteger("s", "missing", -99), -99);
    }

    void readsFlagsAsIntegers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << QByteArray("1") << false << true;
        QTest::newRow("0") << QByteArray("0") << true << false;
        // Any nonzero integer is true, negative ones included; only 0 is false.
        QTest::newRow("2") << QByteArray("2") << false << true;
        QTest::newRow("-1") << QByteArray("-1") << false << true;
        // Text such as "true" is not an integer, so readBool returns whatever fallback the caller
        // passed.
        QTest::newRow("text, default true") << QByteArray("true") << true << true;
        QTest::newRow("text, default false") << QByteArray("true") << false << false;
    }
    void readsFlagsAsIntegers()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, fallback);
        QFETCH(bool, expected);
        QCOMPARE(fromText("[s]\r\nf=" + value + "\r\n").readBool("s", "f", fallback), expected);
    }

    // Only the value of the key changes; everything else stays byte for byte.
    void updatesInPlace()
    {
        ProfileFile ini = fromText("; head\r\n"
                                   "[Kol_Vo]\r\n"
                                   "  Count = 3 \r\n"
                                   "junk\r\n"
                                   "\r\n"
                                   "[Other]\r\n"
                                   "count=5\r\n");
        // Lookup ignores case, but the rewritten line keeps the file's own spelling "Count" and
        // drops the blanks around key and value. The line ending and every other line stay as they
        // were.
        ini.writeInteger("kol_vo", "COUNT", 4);
        // writeBool stores false as 0, the same form readBool reads.
        ini.writeBool("Other", "count", false);
        QCOMPARE(ini.toBytes(), QByteArray("; head\r\n"
                                           "[Kol_Vo]\r\n"
                                           "Count=4\r\n"
                                           "junk\r\n"
                                           "\r\n"
                                           "[Other]\r\n"
                                           "count=0\r\n"));
    }

    // A new key follows the section's last key, before the comments and blank
    // lines that close the section; a new section goes at the end.
    void appendsKeysAndSections()
    {
        // The input uses LF endings, and after writing every line of the output ends in CR LF. The
        // file also has two sections named fio in different case.
        ProfileFile ini = fromText("[Fio]\n"
                                   "Birth1=01.01.1970\n"
                                   "; remark\n"
                                   "\n"
                                   "[alg]\n"
                                   "\n"
                                   "; nothing yet\n"
                                   "[fio]\n"
                                   "late=1\n");
        // Goes into the first fio section, right after its last key Birth1, ahead of the comment
        // and blank line that end it.
        ini.writeString("fio", "FIO1", "Имя");
        ini.writeString("FIO", "Birth_year1", "1970");
        // The alg section has no keys yet, so the new one follows the header directly, before its
        // blank line and comment.
        ini.writeString("ALG", "algoritm_easy", "1");
        // No Kol_Vo section exists, so one is added at the end, spelled as passed. The next write
        // adds to that same new section.
        ini.writeString("Kol_Vo", "count", "1");
        ini.writeString("Kol_Vo", "line", "0");
        const QString expected = QStringLiteral("[Fio]\r\n"
                                                "Birth1=01.01.1970\r\n"
                                                "FIO1=Имя\r\n"
                                                "Birth_year1=1970\r\n"
                                                "; remark\r\n"
                                                "\r\n"
                                                "[alg]\r\n"
                                                "algoritm_easy=1\r\n"
                                                "\r\n"
                                                "; nothing yet\r\n"
                                                "[fio]\r\n"
                                                "late=1\r\n"
                                                "[Kol_Vo]\r\n"
                                                "count=1\r\n"
                                                "line=0\r\n");
        // The file had no UTF-8 mark and every written character fits Windows-1251, so the
        // expected text is encoded that way.
        QCOMPARE(ini.toBytes(), QByteArray(QStringEncoder("windows-1251").encode(expected)));
        // Written keys read back, also the one updated after being appended.
        ini.writeString("Fio", "fio1", "Другое");
        // The lookup finds the key appended earlier in the first Fio section and updates it,
        // instead of adding a second FIO1.
        QCOMPARE(ini.readString("Fio", "FIO1"), QStringLiteral("Другое"));
        // The key in the second, lower-case fio section is untouched and still reachable.
        QCOMPARE(ini.readString("fio", "late"), QStringLiteral("1"));
    }

    void emptyFileGetsSections()
    {
        ProfileFile ini;
        ini.writeInteger("Kol_Vo", "count", 0);
        // A default-constructed file has no lines; the first write creates the section header and
        // the key, each ending in CR LF.
        QCOMPARE(ini.toBytes(), QByteArray("[Kol_Vo]\r\ncount=0\r\n"));
    }

    // Values that would lose something on reading are quoted; line breaks
    // become blanks. Every value reads back as written.
    void valuesReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << "Иван"
                               << "Иван" << QByteArray("k=\xC8\xE2\xE0\xED\r\n");
        // A leading or trailing blank or tab would be trimmed on reading, so the writer wraps such
        // a value in double quotes.
        QTest::newRow("leading blank") << " a"
                                       << " a" << QByteArray("k=\" a\"\r\n");
        QTest::newRow("trailing tab") << "a\t"
                                      << "a\t" << QByteArray("k=\"a\t\"\r\n");
        // A value already enclosed in matching quotes would lose them on reading, so it gets an
        // outer pair of double quotes; the single-quote row is treated alike.
        QTest::newRow("in quotes") << "\"a\""
                                   << "\"a\"" << QByteArray("k=\"\"a\"\"\r\n");
        QTest::newRow("in single quotes") << "'a'"
                                          << "'a'" << QByteArray("k=\"'a'\"\r\n");
        // A lone quote is written bare, because reading keeps a lone quote as text.
        QTest::newRow("one quote") << "\""
                                   << "\"" << QByteArray("k=\"\r\n");
        // Equals signs, semicolons and brackets inside a value need no quoting. Only the first
        // equals sign splits a line, and only a leading semicolon starts a comment.
        QTest::newRow("equals and semicolon") << "=;[x]"
                                              << "=;[x]" << QByteArray("k==;[x]\r\n");
        // Each CR and each LF becomes one blank, so CR LF gives two: "a\r\nb\nc\rd" becomes "a  b
        // c d". The result has no blank at either end, so it is not quoted. This is the only row
        // whose read value differs from the written one.
        QTest::newRow("line breaks") << "a\r\nb\nc\rd"
                                     << "a  b c d" << QByteArray("k=a  b c d\r\n");
        QTest::newRow("empty") << ""
                               << "" << QByteArray("k=\r\n");
    }
    void valuesReadBackAsWritten()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QFETCH(QByteArray, line);
        ProfileFile ini;
        ini.writeString("s", "k", value);
        // The full output is checked, not only the value line, so quoting must leave the header
        // alone.
        QCOMPARE(ini.toBytes(), "[s]\r\n" + line);
        // Reading the written bytes back through a fresh ProfileFile must give the expected value.
        QCOMPARE(fromText(ini.toBytes()).readString("s", "k"), expected);
    }

    void keysListsPersonKeysOfAllSameNamedSections()
    {
        const ProfileFile ini =
            fromText("[Fio]\r\nFIO1=a\r\n;x=y\r\n[FIO]\r\nBirth1=b\r\n[z]\r\nq=1\r\n");
        // keys gathers the key names of every section with that name, in any case, in file order.
        // It leaves out comment lines such as ;x=y.
        QCOMPARE(ini.keys("fio"), (QStringList{"FIO1", "Birth1"}));
        // An unknown section gives an empty list.
        QCOMPARE(ini.keys("none"), QStringList{});
    }

    void encodings()
    {
        // Windows-1251 bytes, every one of 0x80..0xFF, survive reading and writing.
        QByteArray high;
        // Builds the 128 bytes 0x80 to 0xFF in order.
        for (int b = 0x80; b <= 0xFF; ++b)
            high.append(char(b));
        const QByteArray ansi = "[s]\r\nk=" + high + "\r\n";
        // Without a UTF-8 mark each byte decodes to exactly one character.
        QCOMPARE(fromText(ansi).readString("s", "k").size(), 128);
        // Index 0x28 holds byte 0xA8, which must read as Ё.
        QCOMPARE(fromText(ansi).readString("s", "k").mid(0x28, 1), QStringLiteral("Ё"));
        // Reading the bytes and writing them back with no change reproduces them exactly.
        QCOMPARE(fromText(ansi).toBytes(), ansi);

        // UTF-8 only behind the mark; without it the same bytes are Windows-1251.
        const QByteArray utf8 = QStringLiteral("[s]\r\nk=Łódź\r\n").toUtf8();
        // With the mark EF BB BF in front, the bytes decode as UTF-8. toBytes keeps the mark as
        // long as nothing has been written.
        QCOMPARE(fromText("\xEF\xBB\xBF" + utf8).readString("s", "k"), QStringLiteral("Łódź"));
        QCOMPARE(fromText("\xEF\xBB\xBF" + utf8).toBytes(), "\xEF\xBB\xBF" + utf8);
        QCOMPARE(fromText(utf8).readString("s", "k").size(), 7); // seven bytes, seven letters

        // A UTF-8 file that Windows-1251 can hold is written in Windows-1251.
        ProfileFile ini = fromText("\xEF\xBB\xBF" + utf8);
        // Replacing Łódź leaves the output with no mark, in Windows-1251 bytes: Ё as A8 and ж as
        // E6.
        ini.writeString("s", "k", QStringLiteral("Ёж"));
        QCOMPARE(ini.toBytes(), QByteArray("[s]\r\nk=\xA8\xE6\r\n"));
    }

    void loadAndSaveFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.ini");
        ProfileFile ini;
        QString error;
        // A missing file is no error: load returns true, leaves the error text empty and leaves
        // the file empty.
        QVERIFY(ini.load(path, &error)); // missing: empty
        QVERIFY(error.isEmpty());
        ini.writeString("s", "k", "v");
        QVERIFY(ini.save(path, &error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved bytes are exactly the CR LF text of the one key.
        QCOMPARE(file.readAll(), QByteArray("[s]\r\nk=v\r\n"));

        ProfileFile again;
        // The error pointer may be left out.
        QVERIFY(again.load(path));
        QCOMPARE(again.readString("s", "k"), QStringLiteral("v"));

        // Reading a directory fails and sets the error text.
        QVERIFY(!again.load(dir.path(), &error)); // a folder cannot be read
        QVERIFY(!error.isEmpty());
        // The failed load also drops what the earlier successful load had read.
        QVERIFY(!again.contains("s", "k"));

        const QString bad = path + "/b.ini"; // parent is a regular file
        QVERIFY(!ini.save(bad, &error));
        // The message names the full path that could not be written.
        QCOMPARE(error, QStringLiteral("Unable to write to ") + bad);
    }

    void refusesOversizedFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[s]\r\nk=v\r\n") > 0);
        // Resizing pads the file with zero bytes until it is one byte over the limit. load must
        // refuse it and leave nothing loaded.
        QVERIFY(file.resize(ProfileFile::MaxFileSize + 1));
        file.close();
        ProfileFile ini;
        QString error;
        QVERIFY(!ini.load(path, &error));
        QVERIFY(!ini.contains("s", "k"));

        // At exactly MaxFileSize the same file loads, so the limit is inclusive. The padding does
        // not hide the key written at the start.
        QVERIFY(file.resize(ProfileFile::MaxFileSize));
        QVERIFY(ini.load(path, &error));
        QVERIFY(ini.contains("s", "k"));
    }
};

KV_TEST(TestProfileFile)
#include "tst_profilefile.moc"
