// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "cli/options.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace kv::cli {

namespace {

// Marked only for extraction by the translation tools; each is translated when it is shown,
// through OptionSpec::valueName().
const char* const File = QT_TRANSLATE_NOOP("CommandLine", "ФАЙЛ");
const char* const Who = QT_TRANSLATE_NOOP("CommandLine", "КТО");
const char* const Day = QT_TRANSLATE_NOOP("CommandLine", "ДАТА");
// An option whose value word is this one is a switch: valueName(), startupFor() and helpText()
// tell switches apart by testing the first character of valueWord.
const char* const NoValue = "";

// Ties a long option name, as the parser knows it, to the command that option asks for.
struct CommandName {
    const char* name;
    Command command;
};

// The options that ask for something to be done; every other option only
// says how.
const CommandName CommandNames[] = {
    {"help", Command::Help},
    {"version", Command::Version},
    {"forecast", Command::Forecast},
    {"compare", Command::Compare},
    {"special-days", Command::SpecialDays},
    {"overview", Command::Overview},
    {"month-pdf", Command::MonthPdf},
    {"import", Command::Import},
    {"export", Command::Export},
    {"notify", Command::Notify},
    {"publish", Command::Publish},
};

// Searches every spec, matching short and long names alike; returns nullptr for a name no spec
// has, which startupFor() then treats as taking no value.
const OptionSpec* specNamed(const QString& name)
{
    for (const OptionSpec& spec : optionSpecs())
        if (spec.names.contains(name))
            return &spec;
    return nullptr;
}

// The options that Qt's application objects take for themselves: with the
// window they are Qt's; a command has no use for them and leaves them alone.
const QStringList QtValueOptions{
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("geometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("icon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("title"),
    QStringLiteral("session"),
    QStringLiteral("display"),
    QStringLiteral("name"),
    QStringLiteral("visual"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
};
// Qt's options that take no value: each is dropped on its own, with no following word.
const QStringList QtSwitches{
    QStringLiteral("reverse"),     QStringLiteral("nograb"),      QStringLiteral("dograb"),
    QStringLiteral("widgetcount"), QStringLiteral("testability"), QStringLiteral("qmljsdebugger"),
};

// Keeps the program name, every word from "--" on and every word not starting with a dash. A Qt
// value option is dropped with its value, which is the next word unless it is joined by '='. For
// example {"kvental", "-style", "fusion", "--forecast"} becomes {"kvental", "--forecast"}. A word
// that starts with a dash and names nothing of Qt's is kept for the parser to judge.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        // Once set, this stays set; the "--" itself is kept so the parser also stops reading
        // options there.
        optionsEnded = optionsEnded || word == QLatin1String("--");
        if (i == 0 || optionsEnded || !word.startsWith(u'-')) {
            kept << word;
            continue;
        }
        // Qt takes its options with one dash or two.
        const QString name =
            word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
        // For example "--platform=xcb" gives the name "platform", and its value goes with it in
        // the one word.
        if (QtValueOptions.contains(name)) {
            if (!word.contains(u'='))
                ++i; // its value
            continue;
        }
        if (!QtSwitches.contains(name))
            kept << word;
    }
    return kept;
}

// The parser reports unknown names without dashes; a single letter gets one dash, so "o" gives
// "-o" and "foo" gives "--foo".
QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// QCommandLineParser words its errors in its own way; the option they name is quoted.
QString parseError(const QCommandLineParser& parser)
{
    // Unknown options are reported before any other error, and only the first of them is named.
    if (!parser.unknownOptionNames().isEmpty())
        return CommandLineText::tr("неизвестный параметр %1")
            .arg(dashed(parser.unknownOptionNames().first()));
    // Otherwise the parser's English text is recognised by its opening words and the quoted option
    // name is taken out of it; any other text is passed on untranslated.
    const QString text = parser.errorText();
    const QRegularExpressionMatch quoted =
        QRegularExpression(QStringLiteral("'([^']*)'")).match(text);
    const QString name = quoted.hasMatch() ? quoted.captured(1) : QString();
    if (text.startsWith(QLatin1String("Missing value")))
        return CommandLineText::tr("у параметра %1 нет значения").arg(name);
    if (text.startsWith(QLatin1String("Unexpected value")))
        return CommandLineText::tr("параметр %1 не принимает значения")
            .arg(name.section(u'=', 0, 0));
    return text;
}

// languageFromCode() answers unknown codes with the fallback it is given, so asking twice with
// different fallbacks tells them apart: a known code gives the same language both times, while
// "xx" gives English and then Russian, which yields nullopt.
std::optional<Language> languageNamed(const QString& code)
{
    const Language english = languageFromCode(code, Language::English);
    if (english == languageFromCode(code, Language::Russian))
        return english;
    return std::nullopt;
}

// --lang found by a light scan, for a line that the parser refuses: its
// message is told in that language too.
std::optional<Language> languageAsked(const QStringList& arguments)
{
    // The last --lang with a known code wins; an unknown code is skipped rather than ending the
    // scan, and a --lang with nothing after it is ignored.
    std::optional<Language> asked;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        if (word == QLatin1String("--"))
            break;
        QString code;
        if (word.startsWith(QLatin1String("--lang=")))
            code = word.section(u'=', 1);
        else if (word == QLatin1String("--lang") && i + 1 < arguments.size())
            code = arguments.at(++i);
        else
            continue;
        if (const std::optional<Language> named = languageNamed(code))
            asked = named;
    }
    return asked;
}

// Exact, case-sensitive names only: "CSV" is not known.
std::optional<Format> formatNamed(const QString& name)
{
    if (name == QLatin1String("text"))
        return Format::Text;
    if (name == QLatin1String("csv"))
        return Format::Csv;
    if (name == QLatin1String("ics"))
        return Format::Ics;
    return std::nullopt;
}

QString formatName(Format format)
{
    // Text breaks out to the shared final return, which also answers any value outside the listed
    // enumerators.
    switch (format) {
    case Format::Csv:
        return QStringLiteral("csv");
    case Format::Ics:
        return QStringLiteral("ics");
    case Format::Text:
        break;
    }
    return QStringLiteral("text");
}

// The formats that a command can write; the first is its default.
std::vector<Format> formatsOf(Command command)
{
    // An empty list means the command has one fixed output, and checkRequest() then refuses
    // --format for it.
    switch (command) {
    case Command::SpecialDays:
        return {Format::Text, Format::Csv, Format::Ics};
    case Command::Overview:
        return {Format::Text, Format::Csv};
    default:
        return {};
    }
}

// An unset option leaves the target as it was and returns no error; an invalid value returns a
// message naming the option, and only a valid date is stored.
QString checkDate(const QCommandLineParser& parser, const char* name, std::optional<QDate>& into)
{
    if (!parser.isSet(QLatin1String(name)))
        return QString();
    const QString text = parser.value(QLatin1String(name));
    const QDate date = parseDate(text);
    if (!date.isValid())
        return CommandLineText::tr("нет такой даты: «%1» (--%2 ГГГГ-ММ-ДД)")
            .arg(text, QLatin1String(name));
    into = date;
    return QString();
}

// Usage errors that need the whole line: values, and options that the command
// cannot use.
QString checkRequest(const QCommandLineParser& parser, Request& r)
{
    // The three date options are checked in this order and the first error is returned, so with a
    // bad --date and a bad --from only --date is reported.
    for (const auto& [name, into] :
         {std::pair{"date", &r.date}, std::pair{"from", &r.from}, std::pair{"to", &r.to}})
        if (QString error = checkDate(parser, name, *into); !error.isEmpty())
            return error;
    // Runs only once both ends are parsed; a period whose start equals its end is allowed.
    if (r.from && r.to && *r.from > *r.to)
        return CommandLineText::tr("начало периода (--from) позже его конца (--to)");
    // Refused before either is stored, so the period set is never taken from one of two
    // conflicting switches.
    if (parser.isSet(QStringLiteral("standard")) && parser.isSet(QStringLiteral("precise")))
        return CommandLineText::tr("--standard и --precise исключают друг друга");
    if (parser.isSet(QStringLiteral("standard")))
        r.periodSet = PeriodSet::Standard;
    if (parser.isSet(QStringLiteral("precise")))
        r.periodSet = PeriodSet::Precise;
    if (parser.isSet(QStringLiteral("format"))) {
        const QString name = parser.value(QStringLiteral("format"));
        r.format = formatNamed(name);
        if (!r.format)
            return CommandLineText::tr("неизвестный формат «%1»: возможны text, csv и ics")
                .arg(name);
    }
    if (parser.isSet(QStringLiteral("only"))) {
        QString error;
        const QString list = parser.value(QStringLiteral("only"));
        // Reminders know two narrower kinds besides those of the special days.
        if (r.command == Command::Notify || r.command == Command::Publish) {
            // Notify and Publish fill notifyKinds and every other command fills only, so r.only is
            // never set for those two; this is why the check on r.only below also names --notify
            // in its message.
            r.notifyKinds = parseReminderKinds(list, &error);
            if (!r.notifyKinds)
                return QStringLiteral("--only: %1").arg(error);
        } else {
            r.only = parseSpecialKinds(list, &error);
            if (!r.only)
                return QStringLiteral("--only: %1").arg(error);
        }
    }
    if (parser.isSet(QStringLiteral("compare")) && r.other.isEmpty())
        return CommandLineText::tr("у параметра --compare пустое значение");

    // Help and Version skip only the checks from here on; the value checks above still run for
    // them, so a bad --date is reported even alongside --help.
    if (r.command == Command::Help || r.command == Command::Version)
        return QString();
    if ((r.from || r.to) && r.command != Command::SpecialDays)
        return CommandLineText::tr("--from и --to задают период только для --special-days");
    if (r.only && r.command != Command::SpecialDays)
        return CommandLineText::tr("--only выбирает виды только для --special-days и --notify");
    // These three are refused for any command but Publish; the empty-value checks just below
    // therefore concern Publish alone.
    for (const char* name : {"calendar", "user", "password-stdin"}) {
        if (parser.isSet(QLatin1String(name)) && r.command != Command::Publish)
            return CommandLineText::tr("--%1 нужен только для --publish").arg(QLatin1String(name));
    }
    if (parser.isSet(QStringLiteral("calendar")) && r.calendar.isEmpty())
        return CommandLineText::tr("у параметра --calendar пустое значение");
    if (parser.isSet(QStringLiteral("user")) && r.user.isEmpty())
        return CommandLineText::tr("у параметра --user пустое значение");
    // The combined run (--publish with --notify) takes no --only at all, whichever list it would
    // be parsed into.
    if (r.alsoNotify && parser.isSet(QStringLiteral("only")))
        return CommandLineText::tr("--only не сочетается с --publish и --notify вместе");
    // r.format is set only when --format was given with a known name, since an unknown one
    // returned an error above.
    if (r.format) {
        const std::vector<Format> formats = formatsOf(r.command);
        if (formats.empty())
            return CommandLineText::tr("у %1 один формат вывода; --format не нужен")
                .arg(r.commandOption);
        if (std::find(formats.begin(), formats.end(), *r.format) == formats.end())
            return CommandLineText::tr("%1 не пишет в формате %2")
                .arg(r.commandOption, formatName(*r.format));
    }
    if (parser.isSet(QStringLiteral("output")) && r.command == Command::Notify)
        return CommandLineText::tr("--notify ничего не выводит; -o не нужен");
    if (parser.isSet(QStringLiteral("output")) && r.command == Command::Publish)
        return CommandLineText::tr("--publish пишет в календарь на сервере; -o не нужен");
    // These commands take their file name as the value of the command option itself, so -o has
    // nothing to name for them.
    const bool writesOwnFile = r.command == Command::MonthPdf || r.command == Command::Export ||
                               r.command == Command::Import;
    if (parser.isSet(QStringLiteral("output")) && writesOwnFile)
        return CommandLineText::tr("%1 сам задаёт свой файл; -o не нужен").arg(r.commandOption);
    if (parser.isSet(QStringLiteral("output")) && r.output.isEmpty())
        return CommandLineText::tr("у параметра -o пустое имя файла");
    // Catches a command option with an empty value, such as "--export=".
    if (writesOwnFile && r.file.isEmpty())
        return CommandLineText::tr("у параметра %1 пустое имя файла").arg(r.commandOption);
    return QString();
}

} // namespace

// Built once, on the first call. Its order is the order of the help text and of
// Request::modifiers; names.last() is always the long name, and names.first() is the short one
// when there are two.
const std::vector<OptionSpec>& optionSpecs()
{
    static const std::vector<OptionSpec> specs{
        {{QStringLiteral("h"), QStringLiteral("help")},
         NoValue,
         QT_TRANSLATE_NOOP("CommandLine", "показать краткую справку и выйти")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         NoValue,
         QT_TRANSLATE_NOOP("CommandLine", "показать версию программы и выйти")},
        {{QStringLiteral("settings")},
         File,
         QT_TRANSLATE_NOOP("CommandLine",
                           "читать настройки из ФАЙЛА вместо MY11.INI в папке настроек")},
        {{QStringLiteral("person")},
         Who,
         QT_TRANSLATE_NOOP("CommandLine",
                           "личность: имя, как оно записано, или номер от 1 до числа личностей "
                           "(по умолчанию та, что выбрана в окне программы)")},
        {{QStringLiteral("date")},
         QT_TRANSLATE_NOOP("CommandLine", "ГГГГ-ММ-ДД"),
         QT_TRANSLATE_NOOP("CommandLine", "текущая дата (по умолчанию сегодня)")},
        {{QStringLiteral("standard")},
         NoValue,
         QT_TRANSLATE_NOOP("CommandLine",
                           "стандартный алгоритм (по умолчанию тот, что выбран в окне программы)")},
        {{QStringLiteral("precise")},
         NoValue,
         QT_TRANSLATE_NOOP("CommandLine", "более точный алгоритм")},
        {{QStringLiteral("forecast")},
         NoValue,
         QT_TRANSLATE_NOOP("CommandLine", "вывести прогноз на текущую дату")},
        {{QStringLiteral("compare")},
         Who,
         QT_TRANSLATE_NOOP("CommandLine",
                           "сравнить биоритмы личности из --person с личностью КТО")},
        {{QStringLiteral("special-days")},
         NoValue,
         QT_TRANSLATE_NOOP("CommandLine", "перечислить особые дни личности из --person")},
        {{QStringLiteral("only")},
         QT_TRANSLATE_NOOP("CommandLine", "ВИДЫ"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "только особые дни этих видов, через запятую: critical, double, triple, "
                           "max, min, intuitive (по умолчанию все); для --notify ещё max3 и min3 — "
                           "три максимума и три минимума (по умолчанию виды, выбранные в окне "
                           "«Напоминания», иначе double, triple, max3, min3)")},
        {{QStringLiteral("from")},
         Day,
         QT_TRANSLATE_NOOP("CommandLine",
                           "начало периода для --special-days (по умолчанию сегодня)")},
        {{QStringLiteral("to")},
         Day,
         QT_TRANSLATE_NOOP("CommandLine",
                           "конец периода для --special-days (по умолчанию через три месяца)")},
        {{QStringLiteral("overview")},
         NoValue,
         QT_TRANSLATE_NOOP("CommandLine", "показать биоритмы всех личностей на текущую дату")},
        {{QStringLiteral("format")},
         "text|csv|ics",
         QT_TRANSLATE_NOOP("CommandLine",
                           "формат вывода там, где их несколько (по умолчанию text)")},
        {{QStringLiteral("month-pdf")},
         File,
         QT_TRANSLATE_NOOP("CommandLine", "записать страницу месяца текущей даты в PDF-файл")},
        {{QStringLiteral("import")},
         File,
         QT_TRANSLATE_NOOP("CommandLine",
                           "добавить людей из файла vCard или CSV в список личностей")},
        {{QStringLiteral("export")},
         File,
         QT_TRANSLATE_NOOP("CommandLine", "записать список личностей в CSV-файл")},
        {{QStringLiteral("notify")},
         NoValue,
         QT_TRANSLATE_NOOP(
             "CommandLine",
             "показать уведомление рабочего стола о личностях, у которых текущая дата "
             "— особый день")},
        {{QStringLiteral("publish")},
         NoValue,
         QT_TRANSLATE_NOOP("CommandLine",
                           "опубликовать особые дни в календаре на сервере CalDAV, как задано в "
                           "окне «Календарь» (--only — виды, как для --notify); с --notify ещё и "
                           "показать уведомление")},
        {{QStringLiteral("calendar")},
         QT_TRANSLATE_NOOP("CommandLine", "АДРЕС"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "адрес календаря для --publish (по умолчанию выбранный в окне "
                           "«Календарь»)")},
        {{QStringLiteral("user")},
         QT_TRANSLATE_NOOP("CommandLine", "ИМЯ"),
         QT_TRANSLATE_NOOP("CommandLine", "имя пользователя на сервере календаря для --publish")},
        {{QStringLiteral("password-stdin")},
         NoValue,
         QT_TRANSLATE_NOOP("CommandLine",
                           "прочитать пароль для --publish из первой строки стандартного ввода "
                           "(по умолчанию пароль берётся из связки ключей)")},
        {{QStringLiteral("lang")},
         "ru|en",
         QT_TRANSLATE_NOOP("CommandLine",
                           "язык программы для этого запуска (по умолчанию тот, что выбран в окне "
                           "программы)")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         File,
         QT_TRANSLATE_NOOP("CommandLine", "писать в ФАЙЛ вместо стандартного вывода")},
    };
    return specs;
}

QDate parseDate(const QString& text)
{
    QDate date;
    // The patterns fix the shape before QDate parses it, so "2024-2-3" or a year of other than
    // four digits is refused; an impossible day such as 2023-02-30 fails in fromString() and gives
    // an invalid date.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression dotted(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
    if (iso.match(text).hasMatch())
        date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    else if (dotted.match(text).hasMatch())
        date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    // The window's date pickers hold no other years.
    if (!date.isValid() || date.year() < 100)
        return QDate();
    return date;
}

ParseResult parseArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    // A word with one dash is read as short options run together: "-ho" is -h then -o.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    for (const OptionSpec& spec : optionSpecs())
        parser.addOption(QCommandLineOption(spec.names, QString(), spec.valueName()));

    ParseResult result;
    Request& r = result.request;
    const QStringList words = withoutQtOptions(arguments);
    // parse() takes the first word as the program name, so an empty list is given one first.
    if (!parser.parse(words.isEmpty() ? QStringList{QStringLiteral("kvental")} : words)) {
        // For the language of the message, which the settings file may keep.
        r.language = languageAsked(words);
        r.settingsPath = parser.value(QStringLiteral("settings"));
        result.error = parseError(parser);
        return result;
    }
    // The language first, for the messages about the rest of the line.
    if (parser.isSet(QStringLiteral("lang")))
        r.language = languageNamed(parser.value(QStringLiteral("lang")));
    if (!parser.positionalArguments().isEmpty()) {
        result.error =
            CommandLineText::tr("лишний аргумент «%1»").arg(parser.positionalArguments().first());
        return result;
    }

    QStringList commands;
    // Commands are gathered in table order, not line order. Once Help or Version is taken, later
    // commands do not replace it, so "--forecast --version" asks for Version, because version
    // comes before forecast in the table.
    for (const CommandName& c : CommandNames) {
        if (!parser.isSet(QLatin1String(c.name)))
            continue;
        commands << QStringLiteral("--") + QLatin1String(c.name);
        // --help and --version answer whatever else is asked.
        if (r.command != Command::Help && r.command != Command::Version) {
            r.command = c.command;
            r.commandOption = commands.last();
        }
    }
    // Every option that is set but is not a command is listed by its long name in table order, so
    // -o appears as "--output".
    for (const OptionSpec& spec : optionSpecs()) {
        const QString& name = spec.names.last();
        if (parser.isSet(name) && !commands.contains(QStringLiteral("--") + name))
            r.modifiers << QStringLiteral("--") + name;
    }
    const bool answers = r.command == Command::Help || r.command == Command::Version;
    // Log-in runs both the publishing and the notice in one go.
    if (!answers && commands.size() == 2 && commands.contains(QStringLiteral("--publish")) &&
        commands.contains(QStringLiteral("--notify"))) {
        r.command = Command::Publish;
        r.commandOption = QStringLiteral("--publish");
        r.alsoNotify = true;
        r.modifiers << QStringLiteral("--notify");
    } else if (commands.size() > 1 && !answers) {
        result.error =
            CommandLineText::tr("можно задать только одну команду, а задано несколько: %1")
                .arg(commands.join(QStringLiteral(", ")));
        return result;
    }

    r.settingsPath = parser.value(QStringLiteral("settings"));
    r.person = parser.value(QStringLiteral("person"));
    r.other = parser.value(QStringLiteral("compare"));
    r.output = parser.value(QStringLiteral("output"));
    r.calendar = parser.value(QStringLiteral("calendar"));
    r.user = parser.value(QStringLiteral("user"));
    r.passwordStdin = parser.isSet(QStringLiteral("password-stdin"));
    // Only one of the three can still be set here unless Help or Version is the command, in which
    // case the last one set in this list gives the file.
    for (const char* name : {"month-pdf", "import", "export"})
        if (parser.isSet(QLatin1String(name)))
            r.file = parser.value(QLatin1String(name));
    // Only the first error in this chain is reported. checkRequest() runs only when the three
    // checks before it pass, so after any of them the dates, formats and kinds stay unset.
    if (parser.isSet(QStringLiteral("lang")) && !r.language)
        result.error =
            CommandLineText::tr("у параметра --lang может быть только значение ru или en");
    else if (parser.isSet(QStringLiteral("settings")) && r.settingsPath.isEmpty())
        result.error = CommandLineText::tr("у параметра --settings пустое имя файла");
    else if (parser.isSet(QStringLiteral("person")) && r.person.isEmpty())
        result.error = CommandLineText::tr("у параметра --person пустое значение");
    else
        result.error = checkRequest(parser, r);
    return result;
}

// Decides before the application object exists whether the line starts the window, a console
// command, or the month page command, which is answered as Painting.
Startup startupFor(const QStringList& arguments)
{
    // A light scan that only finds the command; the full parse comes once the
    // application object has taken out Qt's own options.
    bool command = false;
    bool painting = false;
    // Any command name counts, --help and --version included; only --month-pdf makes the run a
    // painting one.
    const auto found = [&](const QString& name) {
        for (const CommandName& c : CommandNames) {
            if (name != QLatin1String(c.name))
                continue;
            command = true;
            painting = painting || c.command == Command::MonthPdf;
        }
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        if (word == QLatin1String("--"))
            break;
        if (word.startsWith(QLatin1String("--"))) {
            const QString name = word.mid(2).section(u'=', 0, 0);
            found(name);
            const OptionSpec* spec = specNamed(name);
            // Only a known option that takes a value and has no joined "=value" skips the next
            // word; an unknown option skips nothing.
            if (spec && *spec->valueWord && !word.contains(u'='))
                ++i; // its value
        } else if (word.startsWith(u'-') && word.size() > 1) {
            // Each letter after the dash is read as a short option; for example "-vo out.txt"
            // finds version, and o takes a value and is the last letter, so "out.txt" is skipped.
            for (qsizetype k = 1; k < word.size(); ++k) {
                const QString name(word.at(k));
                // Only h and v stand for commands; every other letter is matched as it is, and
                // since every command name is longer than one letter, it never counts as a
                // command.
                found(name == QLatin1String("h")   ? QStringLiteral("help")
                      : name == QLatin1String("v") ? QStringLiteral("version")
                                                   : name);
                const OptionSpec* spec = specNamed(name);
                // A letter that takes a value ends the word: the rest of the word is its value, or
                // the next word when it is the last letter.
                if (spec && *spec->valueWord) {
                    if (k == word.size() - 1)
                        ++i;
                    break;
                }
            }
        }
    }
    if (!command)
        return Startup::Window;
    return painting ? Startup::Painting : Startup::Console;
}

QString OptionSpec::valueName() const
{
    // Translates at call time, so the name follows the language installed when it is shown; a
    // switch gives an empty string.
    return *valueWord ? CommandLineText::tr(valueWord) : QString();
}

QString OptionSpec::description() const
{
    return CommandLineText::tr(descriptionSource);
}

QString helpText()
{
    // A head is "  -h, --help" for an option with a short name, else six spaces and the long name,
    // so all long names line up; a value name follows after a space.
    QStringList heads;
    for (const OptionSpec& spec : optionSpecs()) {
        QString head = spec.names.first().size() == 1
                           ? QStringLiteral("  -%1, ").arg(spec.names.first())
                           : QStringLiteral("      ");
        head += QStringLiteral("--") + spec.names.last();
        if (*spec.valueWord)
            head += u' ' + spec.valueName();
        heads << head;
    }
    // The widest head sets the column: every description starts two characters past it.
    qsizetype width = 0;
    for (const QString& head : heads)
        width = std::max(width, head.size());

    QString text = CommandLineText::tr("Использование: kvental [параметры]\n"
                                       "Квенталь рассчитывает биоритмы. Без параметров открывает "
                                       "окно программы; с командой выводит её результат без "
                                       "окна.\n\n"
                                       "Параметры:\n");
    // heads was filled from the same vector in the same order, so index i names the same spec in
    // both.
    for (std::size_t i = 0; i < optionSpecs().size(); ++i)
        text += heads[static_cast<qsizetype>(i)].leftJustified(width + 2) +
                optionSpecs()[i].description() + u'\n';
    text += CommandLineText::tr("\nКоды завершения: 0 — готово, 1 — запрос невыполним "
                                "(нет такой личности, файл не читается или не пишется), "
                                "2 — ошибка в командной строке.\n");
    return text;
}

QString versionText()
{
    // KVENTAL_VERSION must expand to a string literal, as QStringLiteral requires.
    return QStringLiteral("kvental %1\n").arg(QStringLiteral(KVENTAL_VERSION));
}

} // namespace kv::cli
