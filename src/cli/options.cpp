// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "cli/options.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace kv::cli {

namespace {

const QString File = QStringLiteral("ФАЙЛ");
const QString Who = QStringLiteral("КТО");
const QString Day = QStringLiteral("ДАТА");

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
};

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
const QStringList QtSwitches{
    QStringLiteral("reverse"),     QStringLiteral("nograb"),      QStringLiteral("dograb"),
    QStringLiteral("widgetcount"), QStringLiteral("testability"), QStringLiteral("qmljsdebugger"),
};

QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        optionsEnded = optionsEnded || word == QLatin1String("--");
        if (i == 0 || optionsEnded || !word.startsWith(u'-')) {
            kept << word;
            continue;
        }
        // Qt takes its options with one dash or two.
        const QString name =
            word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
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

QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// QCommandLineParser words its errors in English; the option they name is quoted.
QString russianParseError(const QCommandLineParser& parser)
{
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("неизвестный параметр %1")
            .arg(dashed(parser.unknownOptionNames().first()));
    const QString text = parser.errorText();
    const QRegularExpressionMatch quoted =
        QRegularExpression(QStringLiteral("'([^']*)'")).match(text);
    const QString name = quoted.hasMatch() ? quoted.captured(1) : QString();
    if (text.startsWith(QLatin1String("Missing value")))
        return QStringLiteral("у параметра %1 нет значения").arg(name);
    if (text.startsWith(QLatin1String("Unexpected value")))
        return QStringLiteral("параметр %1 не принимает значения").arg(name.section(u'=', 0, 0));
    return text;
}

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
    switch (command) {
    case Command::SpecialDays:
        return {Format::Text, Format::Csv, Format::Ics};
    case Command::Overview:
        return {Format::Text, Format::Csv};
    default:
        return {};
    }
}

QString checkDate(const QCommandLineParser& parser, const char* name, std::optional<QDate>& into)
{
    if (!parser.isSet(QLatin1String(name)))
        return QString();
    const QString text = parser.value(QLatin1String(name));
    const QDate date = parseDate(text);
    if (!date.isValid())
        return QStringLiteral("нет такой даты: «%1» (--%2 ГГГГ-ММ-ДД)")
            .arg(text, QLatin1String(name));
    into = date;
    return QString();
}

// Usage errors that need the whole line: values, and options that the command
// cannot use.
QString checkRequest(const QCommandLineParser& parser, Request& r)
{
    for (const auto& [name, into] :
         {std::pair{"date", &r.date}, std::pair{"from", &r.from}, std::pair{"to", &r.to}})
        if (QString error = checkDate(parser, name, *into); !error.isEmpty())
            return error;
    if (r.from && r.to && *r.from > *r.to)
        return QStringLiteral("начало периода (--from) позже его конца (--to)");
    if (parser.isSet(QStringLiteral("standard")) && parser.isSet(QStringLiteral("precise")))
        return QStringLiteral("--standard и --precise исключают друг друга");
    if (parser.isSet(QStringLiteral("standard")))
        r.periodSet = PeriodSet::Standard;
    if (parser.isSet(QStringLiteral("precise")))
        r.periodSet = PeriodSet::Precise;
    if (parser.isSet(QStringLiteral("format"))) {
        const QString name = parser.value(QStringLiteral("format"));
        r.format = formatNamed(name);
        if (!r.format)
            return QStringLiteral("неизвестный формат «%1»: возможны text, csv и ics").arg(name);
    }
    if (parser.isSet(QStringLiteral("only"))) {
        QString error;
        const QString list = parser.value(QStringLiteral("only"));
        // Reminders know two narrower kinds besides those of the special days.
        if (r.command == Command::Notify) {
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
        return QStringLiteral("у параметра --compare пустое значение");

    if (r.command == Command::Help || r.command == Command::Version)
        return QString();
    if ((r.from || r.to) && r.command != Command::SpecialDays)
        return QStringLiteral("--from и --to задают период только для --special-days");
    if (r.only && r.command != Command::SpecialDays)
        return QStringLiteral("--only выбирает виды только для --special-days и --notify");
    if (r.format) {
        const std::vector<Format> formats = formatsOf(r.command);
        if (formats.empty())
            return QStringLiteral("у %1 один формат вывода; --format не нужен")
                .arg(r.commandOption);
        if (std::find(formats.begin(), formats.end(), *r.format) == formats.end())
            return QStringLiteral("%1 не пишет в формате %2")
                .arg(r.commandOption, formatName(*r.format));
    }
    if (parser.isSet(QStringLiteral("output")) && r.command == Command::Notify)
        return QStringLiteral("--notify ничего не выводит; -o не нужен");
    const bool writesOwnFile = r.command == Command::MonthPdf || r.command == Command::Export ||
                               r.command == Command::Import;
    if (parser.isSet(QStringLiteral("output")) && writesOwnFile)
        return QStringLiteral("%1 сам задаёт свой файл; -o не нужен").arg(r.commandOption);
    if (parser.isSet(QStringLiteral("output")) && r.output.isEmpty())
        return QStringLiteral("у параметра -o пустое имя файла");
    if (writesOwnFile && r.file.isEmpty())
        return QStringLiteral("у параметра %1 пустое имя файла").arg(r.commandOption);
    return QString();
}

} // namespace

const std::vector<OptionSpec>& optionSpecs()
{
    static const std::vector<OptionSpec> specs{
        {{QStringLiteral("h"), QStringLiteral("help")},
         {},
         QStringLiteral("показать эту справку и выйти")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         {},
         QStringLiteral("показать версию программы и выйти")},
        {{QStringLiteral("settings")},
         File,
         QStringLiteral("читать настройки из ФАЙЛА вместо MY11.INI в папке настроек")},
        {{QStringLiteral("person")},
         Who,
         QStringLiteral("личность: имя, как оно записано, или номер от 1 до числа личностей "
                        "(по умолчанию та, что выбрана в окне программы)")},
        {{QStringLiteral("date")},
         QStringLiteral("ГГГГ-ММ-ДД"),
         QStringLiteral("текущая дата (по умолчанию сегодня)")},
        {{QStringLiteral("standard")},
         {},
         QStringLiteral("стандартный алгоритм (по умолчанию тот, что выбран в окне программы)")},
        {{QStringLiteral("precise")}, {}, QStringLiteral("более точный алгоритм")},
        {{QStringLiteral("forecast")}, {}, QStringLiteral("вывести прогноз на текущую дату")},
        {{QStringLiteral("compare")},
         Who,
         QStringLiteral("сравнить биоритмы личности из --person с личностью КТО")},
        {{QStringLiteral("special-days")},
         {},
         QStringLiteral("перечислить особые дни личности из --person")},
        {{QStringLiteral("only")},
         QStringLiteral("ВИДЫ"),
         QStringLiteral("только особые дни этих видов, через запятую: critical, double, triple, "
                        "max, min, intuitive (по умолчанию все); для --notify ещё max3 и min3 — "
                        "три максимума и три минимума (по умолчанию виды, выбранные в окне "
                        "«Напоминания», иначе double, triple, max3, min3)")},
        {{QStringLiteral("from")},
         Day,
         QStringLiteral("начало периода для --special-days (по умолчанию сегодня)")},
        {{QStringLiteral("to")},
         Day,
         QStringLiteral("конец периода для --special-days (по умолчанию через три месяца)")},
        {{QStringLiteral("overview")},
         {},
         QStringLiteral("показать биоритмы всех личностей на текущую дату")},
        {{QStringLiteral("format")},
         QStringLiteral("text|csv|ics"),
         QStringLiteral("формат вывода там, где их несколько (по умолчанию text)")},
        {{QStringLiteral("month-pdf")},
         File,
         QStringLiteral("записать страницу месяца текущей даты в PDF-файл")},
        {{QStringLiteral("import")},
         File,
         QStringLiteral("добавить в список личностей людей из файла vCard или CSV")},
        {{QStringLiteral("export")}, File, QStringLiteral("записать список личностей в CSV-файл")},
        {{QStringLiteral("notify")},
         {},
         QStringLiteral("показать уведомление рабочего стола о личностях, у которых текущая дата "
                        "— особый день")},
        {{QStringLiteral("lang")},
         QStringLiteral("ru|en"),
         QStringLiteral("язык программы на этот запуск (по умолчанию тот, что выбран в окне "
                        "программы)")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         File,
         QStringLiteral("писать в ФАЙЛ вместо стандартного вывода")},
    };
    return specs;
}

QDate parseDate(const QString& text)
{
    QDate date;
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
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    for (const OptionSpec& spec : optionSpecs())
        parser.addOption(QCommandLineOption(spec.names, spec.description, spec.valueName));

    ParseResult result;
    Request& r = result.request;
    const QStringList words = withoutQtOptions(arguments);
    if (!parser.parse(words.isEmpty() ? QStringList{QStringLiteral("kvental")} : words)) {
        result.error = russianParseError(parser);
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error =
            QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().first());
        return result;
    }

    QStringList commands;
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
    for (const OptionSpec& spec : optionSpecs()) {
        const QString& name = spec.names.last();
        if (parser.isSet(name) && !commands.contains(QStringLiteral("--") + name))
            r.modifiers << QStringLiteral("--") + name;
    }
    const bool answers = r.command == Command::Help || r.command == Command::Version;
    if (commands.size() > 1 && !answers) {
        result.error = QStringLiteral("можно задать только одну команду, а заданы %1")
                           .arg(commands.join(QStringLiteral(", ")));
        return result;
    }

    r.settingsPath = parser.value(QStringLiteral("settings"));
    r.person = parser.value(QStringLiteral("person"));
    r.other = parser.value(QStringLiteral("compare"));
    r.output = parser.value(QStringLiteral("output"));
    for (const char* name : {"month-pdf", "import", "export"})
        if (parser.isSet(QLatin1String(name)))
            r.file = parser.value(QLatin1String(name));
    if (parser.isSet(QStringLiteral("lang"))) {
        const QString code = parser.value(QStringLiteral("lang"));
        const Language english = languageFromCode(code, Language::English);
        if (english == languageFromCode(code, Language::Russian))
            r.language = english;
    }
    if (parser.isSet(QStringLiteral("lang")) && !r.language)
        result.error = QStringLiteral("у параметра --lang значение ru или en");
    else if (parser.isSet(QStringLiteral("settings")) && r.settingsPath.isEmpty())
        result.error = QStringLiteral("у параметра --settings пустое имя файла");
    else if (parser.isSet(QStringLiteral("person")) && r.person.isEmpty())
        result.error = QStringLiteral("у параметра --person пустое значение");
    else
        result.error = checkRequest(parser, r);
    return result;
}

Startup startupFor(const QStringList& arguments)
{
    // A light scan that only finds the command; the full parse comes once the
    // application object has taken out Qt's own options.
    bool command = false;
    bool painting = false;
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
            if (spec && !spec->valueName.isEmpty() && !word.contains(u'='))
                ++i; // its value
        } else if (word.startsWith(u'-') && word.size() > 1) {
            for (qsizetype k = 1; k < word.size(); ++k) {
                const QString name(word.at(k));
                found(name == QLatin1String("h")   ? QStringLiteral("help")
                      : name == QLatin1String("v") ? QStringLiteral("version")
                                                   : name);
                const OptionSpec* spec = specNamed(name);
                if (spec && !spec->valueName.isEmpty()) {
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

QString helpText()
{
    QStringList heads;
    for (const OptionSpec& spec : optionSpecs()) {
        QString head = spec.names.first().size() == 1
                           ? QStringLiteral("  -%1, ").arg(spec.names.first())
                           : QStringLiteral("      ");
        head += QStringLiteral("--") + spec.names.last();
        if (!spec.valueName.isEmpty())
            head += u' ' + spec.valueName;
        heads << head;
    }
    qsizetype width = 0;
    for (const QString& head : heads)
        width = std::max(width, head.size());

    QString text = QStringLiteral("Использование: kvental [параметры]\n"
                                  "Квенталь рассчитывает биоритмы. Без параметров открывает окно "
                                  "программы; с командой выводит её результат без окна.\n\n"
                                  "Параметры:\n");
    for (std::size_t i = 0; i < optionSpecs().size(); ++i)
        text += heads[static_cast<qsizetype>(i)].leftJustified(width + 2) +
                optionSpecs()[i].description + u'\n';
    text += QStringLiteral("\nКоды завершения: 0 — готово, 1 — запрос невыполним "
                           "(нет такой личности, файл не читается или не пишется), "
                           "2 — ошибка в командной строке.\n");
    return text;
}

QString versionText()
{
    return QStringLiteral("kvental %1\n").arg(QStringLiteral(KVENTAL_VERSION));
}

} // namespace kv::cli
