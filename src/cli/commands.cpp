// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "cli/commands.h"

#include "chart/shownday.h"
#include "cli/monthpdf.h"
#include "cli/notify.h"
#include "cli/publish.h"
#include "compare/analysistext.h"
#include "compare/compatibility.h"
#include "core/appfont.h"
#include "core/appinfo.h"
#include "core/dateformat.h"
#include "core/daystate.h"
#include "core/language.h"
#include "core/savefile.h"
#include "core/textbreak.h"
#include "exchange/csvwrite.h"
#include "exchange/personimport.h"
#include "exchange/registerexchange.h"
#include "forecast/forecastreport.h"
#include "overview/overview.h"
#include "register/languagesetting.h"
#include "register/settings.h"
#include "specialdays/specialdays.h"
#include "specialdays/specialdaysfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace kv::cli {

namespace {

// Wraps a message as a failed outcome with exit code ExitUnmet and no output. runCommand uses this
// shape for every failure that comes after the command line itself has parsed.
Outcome unmet(const QString& message)
{
    return {ExitUnmet, {}, message};
}

// The register and options as the window would load them.
struct Loaded {
    Settings settings;
    // Zero-initialised here. loadRegister fills it from the period set it chooses.
    Periods periods{};
    // The locale from appLocale, used to read and write files. Text shown to the user is formatted
    // with QLocale() instead.
    QLocale locale;
};

QString settingsPathOf(const Request& r, const Environment& env)
{
    // An explicit settings path wins; an empty one falls back to the environment's default. Every
    // command resolves the settings file the same way through this.
    return r.settingsPath.isEmpty() ? env.defaultSettingsPath : r.settingsPath;
}

// Whether two names lead to one file: the same file when it exists, else the
// same place once the folders' links are resolved.
bool sameFile(const QString& a, const QString& b)
{
    // Turns a path into a key that can be compared. An existing file gives its canonical path. A
    // file not yet there gives its canonical folder joined with its name. If even the folder
    // cannot be resolved, it gives the cleaned absolute path. Example: "out/../cfg.ini", with
    // cfg.ini missing but its folder present, gives the folder's real path plus "cfg.ini", so it
    // matches the settings file reached by another route.
    const auto place = [](const QString& path) {
        const QFileInfo file(path);
        if (const QString canonical = file.canonicalFilePath(); !canonical.isEmpty())
            return canonical;
        const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
        return folder.isEmpty() ? QDir::cleanPath(file.absoluteFilePath())
                                : QDir(folder).filePath(file.fileName());
    };
    // The keys are compared as plain strings, which is case-sensitive.
    return place(a) == place(b);
}

// A file the command would write over the settings file, which only the
// window and --import write, and never whole from other data.
QString writesSettingsFile(const Request& r, const Environment& env)
{
    const QString settings = settingsPathOf(r, env);
    // Only Export and MonthPdf write to r.file. For other commands, such as Import, that file is
    // read, so an empty path takes its place in the list and is skipped.
    const bool writesFile = r.command == Command::Export || r.command == Command::MonthPdf;
    // r.output is checked for every command, since any command's result may be written there.
    for (const QString& target : {writesFile ? r.file : QString(), r.output})
        if (!target.isEmpty() && sameFile(target, settings))
            return CommandLineText::tr("«%1» — это файл настроек; запишите результат в другой файл")
                .arg(target);
    return QString();
}

bool loadRegister(const Request& r, const Environment& env, Loaded& loaded, QString* error)
{
    const bool named = !r.settingsPath.isEmpty();
    const QString path = settingsPathOf(r, env);
    const QFileInfo info(path);
    // A missing default file gives the defaults, as in the window; a named
    // file must be there, unless an import is about to create it.
    const bool mayCreate = r.command == Command::Import && !info.exists();
    // Case by case: a missing default path passes and gives the defaults. A missing named path
    // passes only for Import. Any other missing, folder or unreadable path fails, because isFile
    // or isReadable is false.
    if ((named || info.exists()) && !mayCreate && (!info.isFile() || !info.isReadable())) {
        *error = CommandLineText::tr("не удаётся прочитать файл настроек «%1»").arg(path);
        return false;
    }
    // Files keep the system's date format; what is shown follows the language (QLocale()).
    loaded.locale = appLocale();
    loaded.settings = loadSettings(path, loaded.locale);
    // An explicit period set in the request overrides the stored flag. Otherwise a stored
    // standardSet of true selects Standard and false selects Precise.
    const PeriodSet set = r.periodSet.value_or(loaded.settings.standardSet() ? PeriodSet::Standard
                                                                             : PeriodSet::Precise);
    loaded.periods = periods(set);
    return true;
}

// A person by the name as stored, else by number 1 ... count.
const TFIO* findPerson(const Settings& s, const QString& who)
{
    // Exact names are tried first, and the first of any duplicates wins. So a person whose stored
    // name is "2" is found by name before the number 2 is tried.
    for (const TFIO& person : s.persons)
        if (person.Fio == who)
            return &person;
    bool number = false;
    const int n = who.toInt(&number);
    // With three persons, "3" gives persons[2], while "0", "4" or "-1" give null.
    if (number && n >= 1 && n <= static_cast<int>(s.persons.size()))
        return &s.persons[static_cast<std::size_t>(n - 1)];
    return nullptr;
}

const TFIO* choosePerson(const Settings& s, const QString& who, QString* error)
{
    if (who.isEmpty()) {
        // With no name given, the register's selected line picks the person. A line outside the
        // list, such as -1 or any line in an empty list, gives the empty-list error.
        if (s.line >= 0 && s.line < static_cast<int>(s.persons.size()))
            return &s.persons[static_cast<std::size_t>(s.line)];
        *error = CommandLineText::tr("список личностей пуст");
        return nullptr;
    }
    const TFIO* person = findPerson(s, who);
    if (!person)
        *error = CommandLineText::tr(
                     "нет личности «%1»: укажите имя, как оно записано, или номер от 1 до %2")
                     .arg(who)
                     .arg(s.persons.size());
    return person;
}

QByteArray lines(QString text)
{
    // Adds a newline only when one is missing. Every output therefore ends in exactly the newline
    // it had or one added; empty text becomes "\n".
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text.toUtf8();
}

QByteArray forecast(const Loaded& l, const TFIO& person, QDate date)
{
    // shownDay applies the pickers' times of day. The caption's birth date is therefore taken back
    // from shown.birth, matching what the window shows.
    const ShownDay shown = shownDay(person.BirthDate, date, l.periods);
    const QString caption = mainCaption(person.Fio, dateOf(shown.birth), QLocale());
    return lines(withPlainBreaks(
        forecastReport(caption, shown.current, shown.dayInCycle, l.periods, QLocale())));
}

QByteArray comparison(const Loaded& l, const TFIO& first, const TFIO& second)
{
    // Both pickers of the comparison window keep one time of day.
    const double time = timeOfDay(BirthPickerInitial);
    // Both birth dates are reduced to their date and given the same time. The time stored with
    // either person therefore has no effect on the result.
    const Compatibility result =
        compatibility(dateValue(dateOf(first.BirthDate), time),
                      dateValue(dateOf(second.BirthDate), time), l.periods);
    // The layout is the age line, then one percentage line per cycle in Cycle order, then a blank
    // line, then the report.
    QString text = ageLine(first.Fio, second.Fio, result.signedDays) + u'\n';
    for (int c = 0; c < CycleCount; ++c)
        text +=
            percentText(static_cast<Cycle>(c), result.percent[static_cast<std::size_t>(c)]) + u'\n';
    text += u'\n' + withPlainBreaks(comparisonReport(first.Fio, second.Fio, result.analysis));
    return lines(text);
}

// The special days as the special days window lists them, one line a day.
QString specialDaysText(const Loaded& /*loaded*/, const TFIO& person, QDate from, QDate to,
                        const std::vector<SpecialDay>& days)
{
    const QLocale locale;
    // Every date in the header and in the day lines goes through writtenDate, so they share one
    // format.
    const auto date = [](QDate d) { return writtenDate(d); };
    QString text = CommandLineText::tr("Особые дни: %1 (%2), %3 — %4\n")
                       .arg(person.Fio, date(dateOf(person.BirthDate)), date(from), date(to));
    if (days.empty())
        return text + CommandLineText::tr("Особых дней нет.\n");
    for (const SpecialDay& day : days) {
        const QDate d = day.reading.date;
        // Each line holds the date, the short weekday name in the default locale, two spaces and
        // the day's description.
        text += date(d) + u' ' + locale.dayName(d.dayOfWeek(), QLocale::ShortFormat) +
                QStringLiteral("  ") + specialDayText(day) + u'\n';
    }
    return text;
}

QByteArray specialDaysOutput(const Loaded& l, const TFIO& person, const Request& r, QDate today)
{
    // Without --from the range starts today. Without --to it ends three months after its start, so
    // a --from given alone still gets three months.
    const QDate from = r.from.value_or(today);
    const QDate to = r.to.value_or(from.addMonths(3));
    const std::vector<SpecialDay> days =
        specialDays(person.BirthDate, from, to, l.periods, r.only.value_or(AllSpecialKinds));
    // Text is the default. CSV and ICS return from inside the switch, and Text falls through to
    // the listing below.
    switch (r.format.value_or(Format::Text)) {
    case Format::Csv:
        return specialDaysCsv(days, CsvTarget::Stream);
    case Format::Ics:
        // The current UTC time is the one input here taken from the system clock rather than from
        // today or the request.
        return specialDaysIcs(person.Fio, person.BirthDate, days, QDateTime::currentDateTimeUtc());
    case Format::Text:
        break;
    }
    return specialDaysText(l, person, from, to, days).toUtf8();
}

Outcome notInThisBuild(const Request& r)
{
    return unmet(
        CommandLineText::tr("%1 в этой сборке программы ещё не работает").arg(r.commandOption));
}

bool writeAtomically(const QString& path, const QByteArray& data, QString* error)
{
    QString reason;
    // The error is set only on failure, with saveAtomically's reason appended after the path.
    if (saveAtomically(path, data, &reason))
        return true;
    *error = CommandLineText::tr("не удалось записать файл «%1»: %2").arg(path, reason);
    return false;
}

void writeStream(std::FILE* stream, const QByteArray& data)
{
    // The bytes are written unchanged, then flushed at once so they are out before anything is
    // written to another stream.
    std::fwrite(data.constData(), 1, static_cast<std::size_t>(data.size()), stream);
    std::fflush(stream);
}

void reportError(const QString& message, bool usage)
{
    // Every message is prefixed with the program name. When usage is true, a pointer to --help is
    // added.
    QString text = QStringLiteral("kvental: ") + message + u'\n';
    if (usage)
        text += CommandLineText::tr("Справка: kvental --help\n");
    writeStream(stderr, text.toUtf8());
}

// The handler installed before quietSessionNotes ran. Messages that are not dropped are passed on
// to it.
QtMessageHandler previousHandler = nullptr;

void dropSessionNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only the two QStandardPaths runtime-directory warnings, matched by prefix, are dropped.
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")) ||
        text.startsWith(QLatin1String("QStandardPaths: runtime directory")))
        return;
    // Every other message goes on to the previous handler when there is one.
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

void quietSessionNotes()
{
    // Call this once. A second call would store dropSessionNotes itself as the previous handler.
    previousHandler = qInstallMessageHandler(&dropSessionNotes);
}

Outcome runCommand(const Request& r, const Environment& env)
{
    // Help, Version and a missing command are answered before any file is touched, so they work
    // without a readable settings file.
    switch (r.command) {
    case Command::Help:
        return {ExitDone, helpText().toUtf8(), {}};
    case Command::Version:
        return {ExitDone, versionText().toUtf8(), {}};
    case Command::None:
        return {ExitUsage, {}, CommandLineText::tr("не задана команда")};
    default:
        break;
    }

    // The refusal comes before the register is loaded, so nothing is read for a command that would
    // overwrite the settings file.
    if (const QString refused = writesSettingsFile(r, env); !refused.isEmpty())
        return {ExitUsage, {}, refused};
    Loaded loaded;
    QString error;
    if (!loadRegister(r, env, loaded, &error))
        return unmet(error);
    // Today is taken from the request's --date first, then from the injected clock, then from the
    // system date.
    const QDate today = r.date.value_or(env.clock ? env.clock->today() : QDate::currentDate());
    if (r.command == Command::Import) {
        // The one command that writes the settings file, as the window saves it.
        const ImportResult result =
            importIntoSettingsFile(settingsPathOf(r, env), r.file, loaded.locale, today);
        if (!result.ok())
            return unmet(result.error);
        return {ExitDone, lines(importReport(result)), {}};
    }
    // Export writes its file itself and hands back a default Outcome, so nothing goes to the
    // output stream.
    if (r.command == Command::Export) {
        if (!exportFromSettingsFile(settingsPathOf(r, env), r.file, loaded.locale, &error))
            return unmet(error);
        return {};
    }

    switch (r.command) {
    case Command::Forecast: {
        const TFIO* person = choosePerson(loaded.settings, r.person, &error);
        if (!person)
            return unmet(error);
        return {ExitDone, forecast(loaded, *person, today), {}};
    }
    case Command::Compare: {
        const TFIO* first = choosePerson(loaded.settings, r.person, &error);
        // The second person is looked up only when the first was found, so error holds the message
        // of whichever lookup failed. An empty r.other falls back to the selected line, so both
        // can be the same person.
        const TFIO* second = first ? choosePerson(loaded.settings, r.other, &error) : nullptr;
        if (!second)
            return unmet(error);
        return {ExitDone, comparison(loaded, *first, *second), {}};
    }
    case Command::SpecialDays: {
        const TFIO* person = choosePerson(loaded.settings, r.person, &error);
        if (!person)
            return unmet(error);
        return {ExitDone, specialDaysOutput(loaded, *person, r, today), {}};
    }
    case Command::Overview: {
        const std::vector<OverviewRow> rows =
            overviewRows(loaded.settings.persons, today, loaded.periods);
        // -o writes a file, which spreadsheets read by its byte-order mark.
        const CsvTarget target = r.output.isEmpty() ? CsvTarget::Stream : CsvTarget::File;
        if (r.format.value_or(Format::Text) == Format::Csv)
            return {ExitDone, overviewCsv(rows, target), {}};
        return {ExitDone, overviewText(rows, today).toUtf8(), {}};
    }
    case Command::MonthPdf: {
        const TFIO* person = choosePerson(loaded.settings, r.person, &error);
        if (!person)
            return unmet(error);
        // The font substitution is set up before classicFont is asked for the page's font.
        substituteClassicFonts();
        const MonthPageInput input{person->Fio,    person->BirthDate, today,
                                   loaded.periods, QLocale(),         classicFont()};
        if (!writeMonthPdf(input, r.file, &error))
            return unmet(error);
        return {};
    }
    case Command::Notify:
        return notifyCommand(r, loaded.settings, loaded.periods, today, settingsPathOf(r, env));
    case Command::Publish: {
        QFile input;
        // The data to publish is read from standard input.
        input.open(stdin, QIODevice::ReadOnly);
        Outcome published = publishCommand(r, loaded.periods, today, settingsPathOf(r, env), input);
        if (!r.alsoNotify)
            return published;
        // The notice comes whatever became of the publishing.
        const Outcome notice =
            notifyCommand(r, loaded.settings, loaded.periods, today, settingsPathOf(r, env));
        // Combining the two results: a good notice keeps the publishing's outcome. A failed notice
        // after good publishing returns the notice. When both fail, the publishing's exit code is
        // kept and both messages are joined by a newline.
        if (notice.exitCode == ExitDone)
            return published;
        if (published.exitCode == ExitDone)
            return notice;
        published.error += u'\n' + notice.error;
        return published;
    }
    default:
        return notInThisBuild(r);
    }
}

int runCommandLine(const QStringList& arguments, const Environment& env)
{
    // The language first, so that even a usage error is told in it.
    applyLanguage(languageOfRun(parseArguments(arguments).request, env.defaultSettingsPath), false);
    const ParseResult parsed = parseArguments(arguments);
    if (!parsed.ok()) {
        reportError(parsed.error, true);
        return ExitUsage;
    }
    const Outcome outcome = runCommand(parsed.request, env);
    if (outcome.exitCode != ExitDone) {
        reportError(outcome.error, outcome.exitCode == ExitUsage);
        return outcome.exitCode;
    }
    // Without -o the result goes to standard output. Otherwise it is saved atomically, and a
    // failed save ends with ExitUnmet and no usage hint.
    if (parsed.request.output.isEmpty()) {
        writeStream(stdout, outcome.output);
        return ExitDone;
    }
    QString error;
    if (!writeAtomically(parsed.request.output, outcome.output, &error)) {
        reportError(error, false);
        return ExitUnmet;
    }
    return ExitDone;
}

namespace {

// What is wrong with a line that starts the window; empty when nothing is.
QString windowLineError(const QStringList& arguments)
{
    const ParseResult parsed = parseArguments(arguments);
    if (!parsed.ok())
        return parsed.error;
    // A command line with a command is always acceptable here; only a line meant for the window is
    // narrowed further.
    if (parsed.request.command != Command::None)
        return QString();
    static const QStringList windowOptions{QStringLiteral("--settings"), QStringLiteral("--person"),
                                           QStringLiteral("--date"), QStringLiteral("--lang")};
    // Without a command only four options are allowed. For example, "--format csv" alone fails
    // with a message naming --format.
    for (const QString& option : parsed.request.modifiers) {
        if (!windowOptions.contains(option))
            return CommandLineText::tr(
                       "%1 действует только вместе с командой (например, --forecast); окну "
                       "программы можно указать лишь --settings, --person, --date и --lang")
                .arg(option);
    }
    return QString();
}

} // namespace

bool windowLineIsGood(const QStringList& arguments)
{
    return windowLineError(arguments).isEmpty();
}

int checkWindowLine(const QStringList& arguments, const QString& defaultSettingsPath)
{
    // -1 means the window may start; any other value is the exit code for the process.
    if (windowLineIsGood(arguments))
        return -1;
    // Told in the language of the run where an application object can carry it.
    if (QCoreApplication::instance())
        applyLanguage(languageOfRun(parseArguments(arguments).request, defaultSettingsPath), false);
    reportError(windowLineError(arguments), true);
    return ExitUsage;
}

Language languageOfRun(const Request& request, const QString& defaultSettingsPath)
{
    // An explicit --lang wins. Otherwise the language is read from the settings file the run would
    // use.
    if (request.language)
        return *request.language;
    return readLanguageSetting(request.settingsPath.isEmpty() ? defaultSettingsPath
                                                              : request.settingsPath);
}

Language windowLanguage(const QStringList& arguments, const QString& settingsPath)
{
    const Request r = parseArguments(arguments).request;
    // Unlike languageOfRun, the setting is read from the caller's settingsPath, not from the path
    // named in the arguments.
    return r.language ? *r.language : readLanguageSetting(settingsPath);
}

int windowStart(const QStringList& arguments, const Environment& env, WindowStart* start)
{
    if (const int exitCode = checkWindowLine(arguments, env.defaultSettingsPath); exitCode >= 0)
        return exitCode;
    const Request r = parseArguments(arguments).request;
    if (r.command != Command::None) // only where a value looks like a command
        return runCommandLine(arguments, env);
    // start is filled only for a window run. A run that ends with an exit code leaves it
    // untouched.
    start->settingsPath = r.settingsPath.isEmpty() ? env.defaultSettingsPath : r.settingsPath;
    start->person = r.person;
    start->date = r.date;
    return -1;
}

int personIndex(const QStringList& names, const QString& who)
{
    // Works like findPerson: the name first, then a 1-based number. For names {"Ann","Bob"}, "Bob"
    // and "2" both give 1, while "3" gives -1.
    if (const qsizetype i = names.indexOf(who); i >= 0)
        return static_cast<int>(i);
    bool number = false;
    const int n = who.toInt(&number);
    return number && n >= 1 && n <= names.size() ? n - 1 : -1;
}

} // namespace kv::cli
