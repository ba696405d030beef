#include "register/settings.h"

#include "core/dateformat.h"
#include "register/profilefile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace kv {

namespace {

const QString SectionAlg = QStringLiteral("alg");
const QString SectionCount = QStringLiteral("Kol_Vo");
const QString SectionPersons = QStringLiteral("Fio");
const QString KeyEasy = QStringLiteral("algoritm_easy");
const QString KeyHard = QStringLiteral("algoritm_hard");
const QString KeyCount = QStringLiteral("count");
const QString KeyChecked = QStringLiteral("checked");
const QString KeyLine = QStringLiteral("line");
const QString PrefixBirth = QStringLiteral("Birth");
const QString PrefixFio = QStringLiteral("FIO");
const QString PrefixYear = QStringLiteral("Birth_year");

QString personKey(const QString& prefix, int n)
{
    return prefix + QString::number(n);
}

// n of a person key ("FIO12" → 12); 0 for every other key.
int personNumber(const QString& key)
{
    const QString folded = key.toCaseFolded();
    QStringView digits;
    for (const QString& prefix : {PrefixYear, PrefixBirth, PrefixFio}) {
        const QString p = prefix.toCaseFolded();
        if (folded.startsWith(p)) {
            digits = QStringView(folded).sliced(p.size());
            break;
        }
    }
    if (digits.isEmpty() || digits.size() > 10 || digits.front() == QLatin1Char('0'))
        return 0;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : 0;
}

// How many persons a stored count may bring in: every count up to
// PersonsAlwaysRead, more only as far as the file holds person keys.
int personLimit(const ProfileFile& ini)
{
    int highest = 0;
    int keys = 0;
    for (const QString& key : ini.keys(SectionPersons)) {
        if (const int n = personNumber(key); n > 0) {
            highest = std::max(highest, n);
            ++keys;
        }
    }
    return std::max(PersonsAlwaysRead, std::min(highest, keys));
}

TFIO readPerson(const ProfileFile& ini, int n, const QLocale& locale)
{
    QDate date =
        parseBirthDateText(ini.readString(SectionPersons, personKey(PrefixBirth, n)), locale);
    if (!date.isValid())
        date = dateOf(DefaultBirthDate);
    const int year = ini.readInteger(SectionPersons, personKey(PrefixYear, n), DefaultBirthYear);
    // Years that no date of the program can hold leave the date's own year.
    if (year >= 1 && year <= 9999)
        date = withYear(date, year);
    const QString name = ini.readString(SectionPersons, personKey(PrefixFio, n), DefaultFio);
    return TFIO{dateValue(date), cutFio(blankControls(name))};
}

} // namespace

QString birthDateText(DateValue birthDate, const QLocale& locale)
{
    return locale.toString(dateOf(birthDate), fourDigitYearFormat(locale));
}

QDate parseBirthDateText(const QString& text, const QLocale& locale)
{
    if (text.isEmpty())
        return QDate();
    const QString own = fourDigitYearFormat(locale);
    // A file written under other regional settings keeps its dates: day first
    // with dots, month first with slashes (US), day first with slashes, ISO.
    for (const QString& format : {own, QStringLiteral("d.M.y"), QStringLiteral("M/d/y"),
                                  QStringLiteral("d/M/y"), QStringLiteral("y-M-d")}) {
        if (const QDate date = dateFromText(text, format); date.isValid())
            return date;
    }
    // A format with month names reads only through the locale.
    return locale.toDate(text, own);
}

QDate withYear(QDate date, int year)
{
    const QDate first(year, date.month(), 1);
    if (!date.isValid() || !first.isValid())
        return QDate();
    return QDate(year, date.month(), std::min(date.day(), first.daysInMonth()));
}

Settings loadSettings(const QString& path, const QLocale& locale)
{
    ProfileFile ini;
    ini.load(path); // an unreadable file gives the defaults, like a missing one

    Settings s;
    const bool easy = ini.readBool(SectionAlg, KeyEasy, true);
    const bool hard = ini.readBool(SectionAlg, KeyHard, false);
    s.algorithmEasy = easy && !hard;
    s.algorithmHard = !s.algorithmEasy;

    int count = ini.readInteger(SectionCount, KeyCount, 1);
    s.showBirthDate = ini.readBool(SectionCount, KeyChecked, true);
    if (count == 0)
        count = 1;
    count = std::min(count, personLimit(ini));
    if (count > 0)
        s.persons.reserve(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n)
        s.persons.push_back(readPerson(ini, n, locale));

    const int line = ini.readInteger(SectionCount, KeyLine, 0);
    const int size = static_cast<int>(s.persons.size());
    s.line = size == 0 ? -1 : (line >= 0 && line < size ? line : 0);
    return s;
}

bool saveSettings(const QString& path, const Settings& s, const QLocale& locale, QString* error)
{
    ProfileFile ini;
    ini.load(path); // what cannot be read cannot be kept; the register still gets saved

    const int count = static_cast<int>(s.persons.size());
    ini.writeInteger(SectionCount, KeyCount, count);
    ini.writeBool(SectionCount, KeyChecked, s.showBirthDate);
    ini.writeBool(SectionAlg, KeyEasy, s.algorithmEasy);
    ini.writeBool(SectionAlg, KeyHard, s.algorithmHard);
    for (int n = 1; n <= count; ++n) {
        const TFIO& person = s.persons[static_cast<size_t>(n - 1)];
        ini.writeString(SectionPersons, personKey(PrefixBirth, n),
                        birthDateText(person.BirthDate, locale));
        ini.writeString(SectionPersons, personKey(PrefixFio, n), blankControls(cutFio(person.Fio)));
        ini.writeInteger(SectionPersons, personKey(PrefixYear, n), dateOf(person.BirthDate).year());
    }
    ini.writeInteger(SectionCount, KeyLine, s.line);

    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("Unable to write to ") + path;
        return false;
    }
    return ini.save(path, error);
}

} // namespace kv
