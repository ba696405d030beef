// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "cli/options.h"
#include "clitools.h"
#include "filetools.h"

#include <QTest>

using namespace kv::cli;

// The option list, its parse before start-up, and the texts made from it.
class TestCliOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is an argument list without the program name. Qt's own options, a value that looks
    // like a command, a value given to -o, and words after -- all give Startup::Window. A command
    // such as --forecast, -h or the compacted -hv gives Startup::Console, and --month-pdf gives
    // Startup::Painting.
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
        // The program name goes first, as in argv, because startupFor reads the whole list.
        arguments.prepend(QStringLiteral("kvental"));
        QCOMPARE(startupFor(arguments), startup);
    }

    // Mixes the value forms: a separate word, "=", and a value joined to a short option
    // (-ofile.ics). It also uses two date spellings, dd.MM.yyyy and ISO, which must give the same
    // day. Qt's own options after them (-platform offscreen, --style=fusion, -reverse) must not
    // cause an error.
    void parsedRequest()
    {
        const ParseResult parsed = parseArguments(
            {QStringLiteral("kvental"), QStringLiteral("--special-days"), QStringLiteral("--from"),
             QStringLiteral("01.02.2026"), QStringLiteral("--to=2026-02-01"),
             QStringLiteral("--format"), QStringLiteral("ics"), QStringLiteral("-ofile.ics"),
             QStringLiteral("--precise"), QStringLiteral("-platform"), QStringLiteral("offscreen"),
             QStringLiteral("--style=fusion"), QStringLiteral("-reverse")});
        // On failure, the parser's own error message is printed.
        QVERIFY2(parsed.ok(), qPrintable(parsed.error));
        const Request& r = parsed.request;
        QCOMPARE(r.command, Command::SpecialDays);
        QCOMPARE(r.from.value_or(QDate()), QDate(2026, 2, 1));
        QCOMPARE(r.to.value_or(QDate()), QDate(2026, 2, 1));
        QVERIFY(r.format == Format::Ics);
        QCOMPARE(r.output, QStringLiteral("file.ics"));
        QVERIFY(r.periodSet == kv::PeriodSet::Precise);
    }

    // -reverse passes as a Qt option when it comes before --. After --, it is a plain word, which
    // --forecast does not accept.
    void wordsAfterTheEndOfOptionsStayArguments()
    {
        const ParseResult parsed =
            parseArguments({QStringLiteral("kvental"), QStringLiteral("--forecast"),
                            QStringLiteral("--"), QStringLiteral("-reverse")});
        QCOMPARE(parsed.error, QStringLiteral("лишний аргумент «-reverse»"));
    }

    // The manual page paths come from the KVENTAL_MANPAGE_RU and KVENTAL_MANPAGE macros and are
    // read as files.
    void everyOptionIsInTheHelpAndTheManualPage_data()
    {
        QTest::addColumn<kv::Language>("language");
        QTest::addColumn<QString>("manualPage");
        QTest::newRow("Russian") << kv::Language::Russian << QStringLiteral(KVENTAL_MANPAGE_RU);
        QTest::newRow("English") << kv::Language::English << QStringLiteral(KVENTAL_MANPAGE);
    }

    // Each option name gets a dash by its length: one letter takes "-" and longer names take "--".
    // The dashed name must appear as is in the help. In the manual it must appear in roff bold,
    // between \fB and \fR, with each "-" escaped as "\-"; "month-pdf" thus becomes
    // "\-\-month\-pdf". A value name must follow the last name after one space in the help and
    // appear in italics, between \fI and \fR, in the manual. The description must be found in
    // both, escaped for roff in the manual.
    void everyOptionIsInTheHelpAndTheManualPage()
    {
        QFETCH(kv::Language, language);
        QFETCH(QString, manualPage);
        const clitools::InLanguage in(language);
        const QString help = helpText();
        const QString manual = QString::fromUtf8(kvtest::readFile(manualPage));
        QVERIFY(!manual.isEmpty());
        const bool english = language == kv::Language::English;
        // Help and manual must hold Cyrillic exactly when the language is Russian, so text left in
        // the other language shows up in either.
        QCOMPARE(clitools::hasCyrillic(help), !english);
        QCOMPARE(clitools::hasCyrillic(manual), !english);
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
            if (!spec.valueName().isEmpty()) {
                QString value = spec.valueName();
                QVERIFY2(help.contains(spec.names.last() + u' ' + value), qPrintable(value));
                value.replace(u'-', QStringLiteral("\\-"));
                QVERIFY2(manual.contains(QStringLiteral("\\fI") + value + QStringLiteral("\\fR")),
                         qPrintable(value));
            }
            QString description = spec.description();
            description.replace(u'-', QStringLiteral("\\-"));
            QVERIFY2(help.contains(spec.description()), qPrintable(spec.description()));
            QVERIFY2(manual.contains(description), qPrintable(description));
        }
    }

    // Runs with no language scope, so helpText uses the process's default texts. The checks expect
    // these in Russian: the usage line, the --month-pdf line with its value name ФАЙЛ, and the
    // closing exit-code line.
    void russianHelpIsAsItWas()
    {
        const QString help = helpText();
        QVERIFY(help.startsWith(QStringLiteral("Использование: kvental [параметры]\n")));
        QVERIFY(help.contains(QStringLiteral("      --month-pdf ФАЙЛ")));
        QVERIFY(help.endsWith(QStringLiteral("2 — ошибка в командной строке.\n")));
    }

    // Each row holds the arguments and the expected Russian and English messages for one kind of
    // usage error, built from UTF-8 text.
    void usageErrorsInBothLanguages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        const auto row = [](const char* name, const QStringList& arguments, const char* russian,
                            const char* english) {
            QTest::newRow(name) << arguments << QString::fromUtf8(russian)
                                << QString::fromUtf8(english);
        };
        row("unknown option", {QStringLiteral("--bogus")}, "неизвестный параметр --bogus",
            "unknown option --bogus");
        row("missing value", {QStringLiteral("--forecast"), QStringLiteral("--date")},
            "у параметра --date нет значения", "option --date needs a value");
        row("value for a switch", {QStringLiteral("--forecast=yes")},
            "параметр --forecast не принимает значения", "option --forecast takes no value");
        row("no such date", {QStringLiteral("--forecast"), QStringLiteral("--date=2026-02-31")},
            "нет такой даты: «2026-02-31» (--date ГГГГ-ММ-ДД)",
            "no such date: \"2026-02-31\" (--date YYYY-MM-DD)");
        row("stray argument", {QStringLiteral("--forecast"), QStringLiteral("extra")},
            "лишний аргумент «extra»", "unexpected argument \"extra\"");
        row("two commands", {QStringLiteral("--forecast"), QStringLiteral("--overview")},
            "можно задать только одну команду, а задано несколько: --forecast, --overview",
            "give only one command, not several: --forecast, --overview");
        row("wrong format", {QStringLiteral("--overview"), QStringLiteral("--format=ics")},
            "--overview не пишет в формате ics", "--overview cannot write ics output");
        row("wrong language", {QStringLiteral("--lang=de")},
            "у параметра --lang может быть только значение ru или en",
            "option --lang takes ru or en");
    }

    // The same arguments are parsed twice: first under the default texts, which give the Russian
    // message, then inside an English scope. The scope ends with the test, so later tests see the
    // default texts again.
    void usageErrorsInBothLanguages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        arguments.prepend(QStringLiteral("kvental"));
        QCOMPARE(parseArguments(arguments).error, russian);
        const clitools::InLanguage in(kv::Language::English);
        QCOMPARE(parseArguments(arguments).error, english);
    }
};

KV_TEST(TestCliOptions)
#include "tst_clioptions.moc"
