// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "cli/options.h"
#include "clitools.h"

#include <QTest>

using namespace kv::cli;

// The option list, its parse before start-up, and the texts made from it.
class TestCliOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startupFollowsTheCommand_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Startup>("startup");
        QTest::newRow("nothing") << QStringList{} << Startup::Window;
        QTest::newRow("Qt's own options")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                           QStringLiteral("-style=fusion")}
            << Startup::Window;
        QTest::newRow("settings only")
            << QStringList{QStringLiteral("--settings"), QStringLiteral("a.ini")}
            << Startup::Window;
        QTest::newRow("a value that looks like a command")
            << QStringList{QStringLiteral("--person"), QStringLiteral("--forecast")}
            << Startup::Window;
        QTest::newRow("forecast") << QStringList{QStringLiteral("--forecast")} << Startup::Console;
        QTest::newRow("help") << QStringList{QStringLiteral("-h")} << Startup::Console;
        QTest::newRow("compacted short options")
            << QStringList{QStringLiteral("-hv")} << Startup::Console;
        QTest::newRow("a short value")
            << QStringList{QStringLiteral("-o"), QStringLiteral("-v")} << Startup::Window;
        QTest::newRow("compare") << QStringList{QStringLiteral("--compare=1")} << Startup::Console;
        QTest::newRow("month page paints")
            << QStringList{QStringLiteral("--date"), QStringLiteral("2026-01-01"),
                           QStringLiteral("--month-pdf"), QStringLiteral("m.pdf")}
            << Startup::Painting;
        QTest::newRow("after the end of options")
            << QStringList{QStringLiteral("--"), QStringLiteral("--forecast")} << Startup::Window;
    }

    void startupFollowsTheCommand()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Startup, startup);
        arguments.prepend(QStringLiteral("kvental"));
        QCOMPARE(startupFor(arguments), startup);
    }

    void parsedRequest()
    {
        const ParseResult parsed = parseArguments(
            {QStringLiteral("kvental"), QStringLiteral("--special-days"), QStringLiteral("--from"),
             QStringLiteral("01.02.2026"), QStringLiteral("--to=2026-02-01"),
             QStringLiteral("--format"), QStringLiteral("ics"), QStringLiteral("-ofile.ics"),
             QStringLiteral("--precise"), QStringLiteral("-platform"), QStringLiteral("offscreen"),
             QStringLiteral("--style=fusion"), QStringLiteral("-reverse")});
        QVERIFY2(parsed.ok(), qPrintable(parsed.error));
        const Request& r = parsed.request;
        QCOMPARE(r.command, Command::SpecialDays);
        QCOMPARE(r.from.value_or(QDate()), QDate(2026, 2, 1));
        QCOMPARE(r.to.value_or(QDate()), QDate(2026, 2, 1));
        QVERIFY(r.format == Format::Ics);
        QCOMPARE(r.output, QStringLiteral("file.ics"));
        QVERIFY(r.periodSet == kv::PeriodSet::Precise);
    }

    void wordsAfterTheEndOfOptionsStayArguments()
    {
        const ParseResult parsed =
            parseArguments({QStringLiteral("kvental"), QStringLiteral("--forecast"),
                            QStringLiteral("--"), QStringLiteral("-reverse")});
        QCOMPARE(parsed.error, QStringLiteral("лишний аргумент «-reverse»"));
    }

    void everyOptionIsInTheHelpAndTheManualPage()
    {
        const QString help = helpText();
        const QString manual =
            QString::fromUtf8(clitools::contents(QStringLiteral(KVENTAL_MANPAGE)));
        QVERIFY(!manual.isEmpty());
        for (const OptionSpec& spec : optionSpecs()) {
            for (const QString& name : spec.names) {
                const QString dashed =
                    (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
                QVERIFY2(help.contains(dashed), qPrintable(dashed));
                QString roff = dashed;
                roff.replace(u'-', QStringLiteral("\\-"));
                QVERIFY2(manual.contains(QStringLiteral("\\fB") + roff + QStringLiteral("\\fR")),
                         qPrintable(roff));
            }
            QString description = spec.description;
            description.replace(u'-', QStringLiteral("\\-"));
            QVERIFY2(help.contains(spec.description), qPrintable(spec.description));
            QVERIFY2(manual.contains(description), qPrintable(description));
        }
    }
};

KV_TEST(TestCliOptions)
#include "tst_clioptions.moc"
