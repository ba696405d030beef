// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "register/settings.h"

#include "core/dateformat.h"
#include "register/profilefile.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>

namespace kv {

// Debug lines (options a file lacks) only on request:
// QT_LOGGING_RULES="kvental.settings.debug=true".
Q_LOGGING_CATEGORY(lcSettings, "kvental.settings", QtInfoMsg)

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
// Our own options; written after every described key, so that a file from
// the Windows program keeps its lines and their order.
const QString SectionOwn = QStringLiteral("Kvental");
const QString KeyX = QStringLiteral("x");
const QString KeyY = QStringLiteral("y");
const QString KeyWidth = QStringLiteral("width");
const QString KeyHeight = QStringLiteral("height");
const QString KeyDays = QStringLiteral("days");
const QString KeyIntuitive = QStringLiteral("intuitive");
// Larger than any screen; anything beyond is damage.
constexpr int MaxWindowExtent = 32767;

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

// The orders in which a birth date is looked for: the locale's own first,
// then those of files written under other regional settings (day first with
// dots, month first with slashes as in the US, day first with slashes, ISO).
QStringList birthDateFormats(const QLocale& locale)
{
    return {fourDigitYearFormat(locale), QStringLiteral("d.M.y"), QStringLiteral("M/d/y"),
            QStringLiteral("d/M/y"), QStringLiteral("y-M-d")};
}

// Reads values the way loadSettings needs them and leaves one warning line
// for every default or other way out that it has to take, so that a user can
// learn why the defaults appeared.
class Reader {
public:
    Reader(const ProfileFile& ini, const QString& path, bool exists)
        : m_ini(ini), m_path(path), m_exists(exists)
    {
    }

    void warn(const QString& what) const
    {
        qCWarning(lcSettings).noquote() << QStringLiteral("%1: %2").arg(m_path, what);
    }

    // A missing key is worth a word only when the file exists and the key
    // belongs to what it must hold.
    int integer(const QString& section, const QString& key, int fallback,
                bool expected = false) const
    {
        if (const auto value = m_ini.integerValue(section, key))
            return *value;
        if (m_ini.contains(section, key))
            warn(QStringLiteral("[%1] %2 = \"%3\" is no integer; %4 used")
                     .arg(section, key, m_ini.readString(section, key))
                     .arg(fallback));
        else if (expected && m_exists)
            warn(QStringLiteral("[%1] %2 is missing; %3 used").arg(section, key).arg(fallback));
        return fallback;
    }

    // An option that a file lacks is no fault (the Windows program leaves some
    // out): its default is noted at the debug level only; a damaged value warns.
    int option(const QString& section, const QString& key, int fallback) const
    {
        if (m_exists && !m_ini.contains(section, key)) {
            qCDebug(lcSettings).noquote() << QStringLiteral("%1: [%2] %3 is missing; %4 used")
                                                 .arg(m_path, section, key)
                                                 .arg(fallback);
            return fallback;
        }
        return integer(section, key, fallback);
    }

    TFIO person(int n, const QLocale& locale) const
    {
        const QString birthKey = personKey(PrefixBirth, n);
        const QString text = m_ini.readString(SectionPersons, birthKey);
        const QDate fallbackDate = dateOf(DefaultBirthDate);
        QDate date;
        const QStringList formats = birthDateFormats(locale);
        for (qsizetype i = 0; i < formats.size() && !date.isValid() && !text.isEmpty(); ++i) {
            date = dateFromText(text, formats.at(i));
            if (date.isValid() && i > 0)
                warn(QStringLiteral("[Fio] %1 = \"%2\" is not in the locale's order (%3); read "
                                    "as %4")
                         .arg(birthKey, text, formats.at(0), date.toString(Qt::ISODate)));
        }
        if (!date.isValid() && !text.isEmpty())
            date = locale.toDate(text, formats.at(0));
        if (!date.isValid()) {
            date = fallbackDate;
            if (!text.isEmpty())
                warn(QStringLiteral("[Fio] %1 = \"%2\" is no date; %3 used")
                         .arg(birthKey, text, fallbackDate.toString(Qt::ISODate)));
            else if (m_exists)
                warn(QStringLiteral("[Fio] %1 is missing; %2 used")
                         .arg(birthKey, fallbackDate.toString(Qt::ISODate)));
        }

        const QString yearKey = personKey(PrefixYear, n);
        const int year = integer(SectionPersons, yearKey, DefaultBirthYear, true);
        // Years that no date of the program can hold leave the date's own year.
        if (year >= 1 && year <= 9999) {
            const QDate moved = withYear(date, year);
            if (moved.day() != date.day())
                warn(QStringLiteral("[Fio] %1: %2 has no %3 %4; %5 used")
                         .arg(yearKey)
                         .arg(year)
                         .arg(date.day())
                         .arg(QLocale::c().monthName(date.month()), moved.toString(Qt::ISODate)));
            date = moved;
        } else {
            warn(QStringLiteral("[Fio] %1 = %2 is no year; the year of %3 kept")
                     .arg(yearKey)
                     .arg(year)
                     .arg(birthKey));
        }

        const QString fioKey = personKey(PrefixFio, n);
        if (m_exists && !m_ini.contains(SectionPersons, fioKey))
            warn(QStringLiteral("[Fio] %1 is missing; \"%2\" used").arg(fioKey, DefaultFio));
        const QString name = m_ini.readString(SectionPersons, fioKey, DefaultFio);
        return TFIO{dateValue(date), cutFio(blankControls(name))};
    }

private:
    const ProfileFile& m_ini;
    QString m_path;
    bool m_exists;
};

} // namespace

QString birthDateText(DateValue birthDate, const QLocale& locale)
{
    return locale.toString(dateOf(birthDate), fourDigitYearFormat(locale));
}

QDate parseBirthDateText(const QString& text, const QLocale& locale)
{
    if (text.isEmpty())
        return QDate();
    const QStringList formats = birthDateFormats(locale);
    for (const QString& format : formats)
        if (const QDate date = dateFromText(text, format); date.isValid())
            return date;
    // A format with month names reads only through the locale.
    return locale.toDate(text, formats.front());
}

QDate withYear(QDate date, int year)
{
    const QDate first(year, date.month(), 1);
    if (!date.isValid() || !first.isValid())
        return QDate();
    return QDate(year, date.month(), std::min(date.day(), first.daysInMonth()));
}

namespace {

void readOwnOptions(const Reader& read, const ProfileFile& ini, Settings& s)
{
    const int days = read.integer(SectionOwn, KeyDays, DefaultDaysShown);
    if (days >= MinDaysShown && days <= MaxDaysShown)
        s.daysShown = days;
    else
        read.warn(QStringLiteral("[Kvental] days = %1 is outside %2 … %3; %4 used")
                      .arg(days)
                      .arg(MinDaysShown)
                      .arg(MaxDaysShown)
                      .arg(DefaultDaysShown));
    s.intuitive = read.integer(SectionOwn, KeyIntuitive, 0) != 0;

    const QString placeKeys[] = {KeyX, KeyY, KeyWidth, KeyHeight};
    if (std::none_of(std::begin(placeKeys), std::end(placeKeys),
                     [&ini](const QString& key) { return ini.contains(SectionOwn, key); }))
        return;
    std::optional<int> v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = ini.integerValue(SectionOwn, placeKeys[i]);
    const auto within = [](const std::optional<int>& value, int low) {
        return value && *value >= low && *value <= MaxWindowExtent;
    };
    if (within(v[0], -MaxWindowExtent) && within(v[1], -MaxWindowExtent) && within(v[2], 1) &&
        within(v[3], 1))
        s.window = Settings::WindowPlace{QPoint(*v[0], *v[1]), QSize(*v[2], *v[3])};
    else
        read.warn(QStringLiteral("[Kvental] x, y, width and height make no window; it is "
                                 "centred at its designed size"));
}

} // namespace

Settings loadSettings(const QString& path, const QLocale& locale)
{
    ProfileFile ini;
    QString error;
    // An unreadable file gives the defaults, like a missing one.
    if (!ini.load(path, &error))
        qCWarning(lcSettings).noquote() << error + QStringLiteral("; the defaults used");
    const bool exists = QFileInfo::exists(path) && error.isEmpty();
    const Reader read(ini, path, exists);
    const ProfileFile::Damage& damage = ini.damage();
    if (damage.badEncoding)
        read.warn(QStringLiteral("not UTF-8 behind its byte-order mark; what is unreadable is "
                                 "replaced"));
    if (damage.strayLines > 0)
        read.warn(QStringLiteral("%1 line(s) that are no section, key or comment, the first "
                                 "line %2; passed over")
                      .arg(damage.strayLines)
                      .arg(damage.firstStrayLine));

    Settings s;
    const bool easy = read.option(SectionAlg, KeyEasy, 1) != 0;
    const bool hard = read.option(SectionAlg, KeyHard, 0) != 0;
    s.algorithmEasy = easy && !hard;
    s.algorithmHard = !s.algorithmEasy;
    if (easy == hard && exists)
        read.warn(QStringLiteral("[alg] algoritm_easy and algoritm_hard are both %1; the more "
                                 "precise algorithm used")
                      .arg(easy ? 1 : 0));

    int count = read.integer(SectionCount, KeyCount, 1, true);
    s.showBirthDate = read.option(SectionCount, KeyChecked, 1) != 0;
    if (count == 0)
        count = 1;
    if (const int limit = personLimit(ini); count > limit) {
        read.warn(QStringLiteral("[Kol_Vo] count = %1 is more than the file holds; %2 read")
                      .arg(count)
                      .arg(limit));
        count = limit;
    }
    if (count > 0)
        s.persons.reserve(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n)
        s.persons.push_back(read.person(n, locale));

    readOwnOptions(read, ini, s);

    const int line = read.option(SectionCount, KeyLine, 0);
    const int size = static_cast<int>(s.persons.size());
    s.line = size == 0 ? -1 : (line >= 0 && line < size ? line : 0);
    if (size > 0 && s.line != line)
        read.warn(
            QStringLiteral("[Kol_Vo] line = %1 names no person; the first selected").arg(line));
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
    // With nothing of ours to keep, the file stays as the Windows program writes it.
    const bool own = s.window || s.daysShown != DefaultDaysShown || s.intuitive ||
                     !ini.keys(SectionOwn).isEmpty();
    if (own && s.window) {
        ini.writeInteger(SectionOwn, KeyX, s.window->position.x());
        ini.writeInteger(SectionOwn, KeyY, s.window->position.y());
        ini.writeInteger(SectionOwn, KeyWidth, s.window->size.width());
        ini.writeInteger(SectionOwn, KeyHeight, s.window->size.height());
    }
    if (own) {
        ini.writeInteger(SectionOwn, KeyDays, s.daysShown);
        ini.writeBool(SectionOwn, KeyIntuitive, s.intuitive);
    }

    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("Unable to write to ") + path;
        return false;
    }
    return ini.save(path, error);
}

} // namespace kv
