// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The faces the windows are drawn with are the exact files the program
// registers, whatever other versions of the same families the machine has.
#include "testmain.h"

#include "core/appfont.h"

#include <QFile>
#include <QRawFont>
#include <QTest>

namespace {

const QString Liberation = QStringLiteral("/usr/share/fonts/truetype/liberation/");
const QString DejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

// A face's header table: its revision and the checksum of the whole file.
QByteArray headOf(const QRawFont& font)
{
    return font.fontTable("head");
}

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

QFont dejaVu(bool isBold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(8);
    font.setBold(isBold);
    return font;
}

} // namespace

class TestAppFont : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawnFromTheRegisteredFile_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("file");
        QTest::newRow("window text")
            << kv::classicFont() << Liberation + QStringLiteral("LiberationSans-Regular.ttf");
        QTest::newRow("bold window text")
            << bold(kv::classicFont()) << Liberation + QStringLiteral("LiberationSans-Bold.ttf");
        QTest::newRow("Comic Sans MS") << QFont(QStringLiteral("Comic Sans MS"))
                                       << Liberation + QStringLiteral("LiberationSans-Regular.ttf");
        QTest::newRow("chart strips") << dejaVu(false) << DejaVu + QStringLiteral("DejaVuSans.ttf");
        QTest::newRow("bold chart strips")
            << dejaVu(true) << DejaVu + QStringLiteral("DejaVuSans-Bold.ttf");
    }

    void drawnFromTheRegisteredFile()
    {
        QFETCH(QFont, font);
        QFETCH(QString, file);
        if (!QFile::exists(file))
            QSKIP("the package with this face is not installed");
        QVERIFY(kv::registeredFontFiles().contains(file));
        const QRawFont drawn = QRawFont::fromFont(font);
        const QRawFont registered(file, 11);
        QVERIFY(drawn.isValid());
        QVERIFY(registered.isValid());
        QCOMPARE(drawn.familyName().toLower(), registered.familyName().toLower());
        QCOMPARE(drawn.weight(), registered.weight());
        QVERIFY(!headOf(registered).isEmpty());
        QCOMPARE(headOf(drawn), headOf(registered));
    }
};

KV_TEST(TestAppFont)
#include "tst_appfont.moc"
