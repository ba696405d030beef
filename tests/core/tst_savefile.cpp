// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/savefile.h"
#include "filetools.h"
#include "strangertools.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;

class TestSaveFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    QString victim() const { return m_home.filePath(QStringLiteral("bashrc")); }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(kvtest::writeFile(victim(), "original\n"));
    }

    // A link another user planted in a shared folder, at the destination or
    // on the way to it, is never written through, and the refusal says why.
    void plantedLinkIsRefused_data()
    {
        QTest::addColumn<QString>("linkName");
        QTest::addColumn<QString>("written");
        QTest::newRow("at the destination")
            << QStringLiteral("persons.csv") << QStringLiteral("persons.csv");
        QTest::newRow("a folder on the way")
            << QStringLiteral("folder") << QStringLiteral("folder/bashrc");
    }

    void plantedLinkIsRefused()
    {
        QFETCH(QString, linkName);
        QFETCH(QString, written);
        if (!kvtest::canActAsStranger())
            QSKIP("needs root and setpriv to plant a link as another user");
        kvtest::SharedFolder pub;
        QVERIFY(pub.isValid());
        const QString target = linkName == written ? victim() : m_home.path();
        const QString link = pub.filePath(linkName);
        QVERIFY(kvtest::runAsStranger({QStringLiteral("ln"), QStringLiteral("-s"), target, link}));
        QCOMPARE(kvtest::ownerOf(link), kvtest::StrangerId);

        const QString path = pub.filePath(written);
        QVERIFY(!plantedLinkReason(path).isEmpty());
        QString reason;
        QVERIFY(!saveAtomically(path, "planted\n", &reason));
        QVERIFY2(reason.contains(link), qPrintable(reason));
        QCOMPARE(kvtest::readFile(victim()), QByteArray("original\n"));
        QVERIFY(QFileInfo(link).isSymLink());
    }

    // The user's own link in a shared folder is replaced by the new file
    // rather than followed, so nothing it pointed to changes.
    void ownLinkInSharedFolderIsReplaced()
    {
        kvtest::SharedFolder pub;
        QVERIFY(pub.isValid());
        const QString link = pub.filePath(QStringLiteral("persons.csv"));
        QVERIFY(QFile::link(victim(), link));
        QVERIFY(plantedLinkReason(link).isEmpty());
        QString reason;
        QVERIFY2(saveAtomically(link, "new\n", &reason), qPrintable(reason));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(kvtest::readFile(link), QByteArray("new\n"));
        QCOMPARE(kvtest::readFile(victim()), QByteArray("original\n"));
        QCOMPARE(QDir(pub.path).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("persons.csv")});
    }

    // In a shared folder a new file is readable as usual, a file of the
    // user's keeps its mode, and no scratch file stays behind.
    void sharedFolderFiles_data()
    {
        QTest::addColumn<int>("oldMode");
        QTest::addColumn<int>("newMode");
        QTest::newRow("new file") << -1 << 0644;
        QTest::newRow("private file") << 0600 << 0600;
        QTest::newRow("group's file") << 0660 << 0660;
    }

    void sharedFolderFiles()
    {
        QFETCH(int, oldMode);
        QFETCH(int, newMode);
        kvtest::SharedFolder pub;
        QVERIFY(pub.isValid());
        const QString path = pub.filePath(QStringLiteral("overview.csv"));
        if (oldMode >= 0) {
            QVERIFY(kvtest::writeFile(path, "old\n"));
            QVERIFY(kvtest::setMode(path, static_cast<mode_t>(oldMode)));
        }
        QVERIFY(saveAtomically(path, "new\n"));
        QCOMPARE(kvtest::readFile(path), QByteArray("new\n"));
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        QCOMPARE(static_cast<int>(info.st_mode & 07777), newMode);
        QCOMPARE(QDir(pub.path).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
    }

    // In the user's own folders a link is the user's choice and is written
    // through, as before.
    void linkInPrivateFolderIsFollowed()
    {
        const QString link = m_home.filePath(QStringLiteral("link.ini"));
        QVERIFY(QFile::link(victim(), link));
        QVERIFY(saveAtomically(link, "through\n"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(kvtest::readFile(victim()), QByteArray("through\n"));
    }

    void failureKeepsOldFileAndSaysWhy()
    {
        const QString path = m_home.filePath(QStringLiteral("missing/file.csv"));
        QString reason;
        QVERIFY(!saveAtomically(path, "x", &reason));
        QVERIFY(!reason.isEmpty());
    }
};

KV_TEST(TestSaveFile)
#include "tst_savefile.moc"
