// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "register/languagesetting.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;

// Checks how the language setting is read from and written to INI files in a temporary directory.
// The reading test writes each data row's bytes to MY11.INI and expects readLanguageSetting to map
// them to a Language. A missing key or a value other than en or ru gives Russian, and section, key
// and value match in any case and with blanks around them. The writing test starts from a file
// that does not exist yet, then from one holding other sections, and checks that two writes switch
// the value.
class TestLanguageSetting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheKept_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Language>("language");
        QTest::newRow("no key") << QByteArray("[Kol_Vo]\r\nkol=0\r\n") << Language::Russian;
        QTest::newRow("en") << QByteArray("[Kvental]\r\nLanguage=en\r\n") << Language::English;
        QTest::newRow("case and blanks")
            << QByteArray("[KVENTAL]\r\nlanguage = EN \r\n") << Language::English;
        QTest::newRow("ru") << QByteArray("[Kvental]\r\nLanguage=ru\r\n") << Language::Russian;
        QTest::newRow("unknown") << QByteArray("[Kvental]\r\nLanguage=de\r\n") << Language::Russian;
    }
    void readsTheKept()
    {
        QFETCH(QByteArray, file);
        QFETCH(Language, language);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MY11.INI"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        QCOMPARE(readLanguageSetting(path), language);
    }

    // The key goes into a section of its own; every described line stays.
    void writesOneKeyAndKeepsTheRest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MY11.INI"));
        // A file that does not exist yet reads as Russian.
        QCOMPARE(readLanguageSetting(path), Language::Russian);
        const QByteArray described("[alg]\r\neasy=1\r\nhard=0\r\n[Kol_Vo]\r\nkol=0\r\n");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(described);
        out.close();

        QVERIFY(writeLanguageSetting(path, Language::English));
        QCOMPARE(readLanguageSetting(path), Language::English);
        QVERIFY(writeLanguageSetting(path, Language::Russian));
        QCOMPARE(readLanguageSetting(path), Language::Russian);
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        // startsWith shows the earlier bytes are unchanged and still at the head, so the section
        // of our own was appended after them.
        QVERIFY(bytes.startsWith(described));
        QVERIFY(bytes.contains("[Kvental]\r\nLanguage=ru\r\n"));
    }
};

KV_TEST(TestLanguageSetting)

#include "tst_languagesetting.moc"
