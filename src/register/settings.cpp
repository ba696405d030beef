// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "register/settings.h"

#include "core/dateformat.h"
#include "core/dateorder.h"
#include "register/profilefile.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>
#include <array>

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

// Which person key a key is, and its n ("FIO12" → FIO, 12).
enum class PersonField { Birth, Fio, Year };
struct PersonKeyName {
    PersonField field = PersonField::Birth;
    int n = 0; // 0: not a person key
};

PersonKeyName personKeyOf(QStringView key)
{
    // Birth_year before Birth, which begins it.
    static const std::pair<QString, PersonField> prefixes[] = {{PrefixYear, PersonField::Year},
                                                               {PrefixBirth, PersonField::Birth},
                                                               {PrefixFio, PersonField::Fio}};
    for (const auto& [prefix, field] : prefixes) {
        if (!key.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QStringView digits = key.sliced(prefix.size());
        if (digits.isEmpty() || digits.size() > 10 || digits.front() == QLatin1Char('0'))
            return {};
        for (const QChar c : digits)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        bool ok = false;
        const int n = digits.toInt(&ok);
        return ok ? PersonKeyName{field, n} : PersonKeyName{};
    }
    return {};
}

// The person keys of [Fio] gathered in one pass over the section, so that a
// large register reads in one sweep rather than a lookup per key. Of a
// repeated key the first counts, as everywhere in the file.
class PersonKeys {
public:
    explicit PersonKeys(const ProfileFile& ini)
    {
        int keys = 0;
        int highest = 0;
        struct Entry {
            PersonKeyName name;
            QStringView value;
        };
        std::vector<Entry> entries;
        ini.visit(SectionPersons, [&](QStringView key, QStringView value) {
            if (const PersonKeyName name = personKeyOf(key); name.n > 0) {
                entries.push_back({name, value});
                highest = std::max(highest, name.n);
                ++keys;
            }
        });
        m_limit = std::max(PersonsAlwaysRead, std::min(highest, keys));
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.name.n < b.name.n; });
        for (const Entry& e : entries) {
            if (m_persons.empty() || m_persons.back().n != e.name.n)
                m_persons.push_back({e.name.n, {}});
            std::optional<QStringView>& slot =
                m_persons.back().values[static_cast<size_t>(e.name.field)];
            if (!slot)
                slot = e.value;
        }
    }

    // How many persons a stored count may bring in: every count up to
    // PersonsAlwaysRead, more only as far as the file holds person keys.
    int limit() const { return m_limit; }

    std::optional<QStringView> value(int n, PersonField field) const
    {
        const auto at = std::lower_bound(m_persons.begin(), m_persons.end(), n,
                                         [](const Person& p, int key) { return p.n < key; });
        if (at == m_persons.end() || at->n != n)
            return std::nullopt;
        return at->values[static_cast<size_t>(field)];
    }

    // Birth_year + n when it holds a year that a date can have.
    std::optional<int> storedYear(int n) const
    {
        const std::optional<QStringView> text = value(n, PersonField::Year);
        const std::optional<int> year = text ? ProfileFile::toInteger(*text) : std::nullopt;
        return year && *year >= 1 && *year <= 9999 ? year : std::nullopt;
    }

    // Every date of the file with the year stored beside it, so that the
    // file's order of day and month is decided from all of them together.
    QList<DateText> birthDates() const
    {
        QList<DateText> dates;
        for (const Person& p : m_persons) {
            const auto& birth = p.values[static_cast<size_t>(PersonField::Birth)];
            if (birth && !birth->isEmpty())
                dates.push_back({birth->toString(), storedYear(p.n)});
        }
        return dates;
    }

private:
    struct Person {
        int n = 0;
        std::array<std::optional<QStringView>, 3> values;
    };
    std::vector<Person> m_persons; // by n
    int m_limit = PersonsAlwaysRead;
};

// A date in the order chosen for its file; dates in month-name formats read
// only through the locale.
QDate readBirthDate(const DateText& date, const DateOrderChoice& order, const QLocale& locale)
{
    if (date.text.isEmpty())
        return QDate();
    if (const QDate read = readDateText(date, order, QDate()); read.isValid())
        return read;
    return locale.toDate(date.text, fourDigitYearFormat(locale));
}

QString orderName(DateOrder order)
{
    switch (order) {
    case DateOrder::MonthFirst:
        return QStringLiteral("month first");
    case DateOrder::YearFirst:
        return QStringLiteral("year first");
    case DateOrder::DayFirst:
        break;
    }
    return QStringLiteral("day first");
}

// Reads values the way loadSettings needs them and leaves one warning line
// for every default or other way out that it has to take, so that a user can
// learn why the defaults appeared.
class Reader {
public:
    Reader(const ProfileFile& ini, const QString& path, bool exists)
        : m_ini(ini), m_path(path), m_exists(exists), m_persons(ini)
    {
    }

    int personLimit() const { return m_persons.limit(); }
    bool hasAllKeys(int n) const
    {
        return m_persons.value(n, PersonField::Birth) && m_persons.value(n, PersonField::Fio) &&
               m_persons.value(n, PersonField::Year);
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
        const QString text =
            m_persons.value(n, PersonField::Birth).value_or(QStringView()).toString();
        const QDate fallbackDate = dateOf(DefaultBirthDate);
        QDate date = readBirthDate({text, m_persons.storedYear(n)}, dateOrder(locale), locale);
        if (!date.isValid()) {
            date = fallbackDate;
            if (!text.isEmpty())
                warn(QStringLiteral("[Fio] %1 = \"%2\" is no date; %3 used, the text kept")
                         .arg(birthKey, text, fallbackDate.toString(Qt::ISODate)));
            else if (m_exists)
                warn(QStringLiteral("[Fio] %1 is missing; %2 used")
                         .arg(birthKey, fallbackDate.toString(Qt::ISODate)));
        }

        const QString yearKey = personKey(PrefixYear, n);
        int year = DefaultBirthYear;
        if (const std::optional<QStringView> stored = m_persons.value(n, PersonField::Year)) {
            if (const std::optional<int> value = ProfileFile::toInteger(*stored))
                year = *value;
            else
                warn(QStringLiteral("[Fio] %1 = \"%2\" is no integer; %3 used")
                         .arg(yearKey, stored->toString())
                         .arg(DefaultBirthYear));
        } else if (m_exists) {
            warn(QStringLiteral("[Fio] %1 is missing; %2 used").arg(yearKey).arg(DefaultBirthYear));
        }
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

        const std::optional<QStringView> stored = m_persons.value(n, PersonField::Fio);
        if (m_exists && !stored)
            warn(QStringLiteral("[Fio] %1 is missing; \"%2\" used")
                     .arg(personKey(PrefixFio, n), DefaultFio));
        const QString name = stored ? stored->toString() : DefaultFio;
        return TFIO{dateValue(date), cutFio(blankControls(name))};
    }

private:
    // The order of day and month of the whole file, decided at its first
    // date; a file that does not tell is read in the locale's order, said once.
    const DateOrderChoice& dateOrder(const QLocale& locale) const
    {
        if (!m_order) {
            const QList<DateText> dates = m_persons.birthDates();
            m_order = chooseDateOrder(dates, locale, QDate());
            if (m_order->ambiguous)
                warn(QStringLiteral("its birth dates read in more than one order of day and "
                                    "month; read in the regional settings' order, %1")
                         .arg(orderName(m_order->order)));
        }
        return *m_order;
    }

    const ProfileFile& m_ini;
    QString m_path;
    bool m_exists;
    PersonKeys m_persons;
    mutable std::optional<DateOrderChoice> m_order;
};

} // namespace

QString birthDateText(DateValue birthDate)
{
    // By hand: this runs for every person of every save.
    const QDate date = dateOf(birthDate);
    const int day = date.day();
    const int month = date.month();
    const int year = std::clamp(date.year(), 0, 9999);
    const char16_t text[] = {char16_t(u'0' + day / 10),
                             char16_t(u'0' + day % 10),
                             u'.',
                             char16_t(u'0' + month / 10),
                             char16_t(u'0' + month % 10),
                             u'.',
                             char16_t(u'0' + year / 1000),
                             char16_t(u'0' + year / 100 % 10),
                             char16_t(u'0' + year / 10 % 10),
                             char16_t(u'0' + year % 10)};
    return QString(reinterpret_cast<const QChar*>(text), std::size(text));
}

QDate parseBirthDateText(const QString& text, const QLocale& locale)
{
    const DateText date{text, std::nullopt};
    return readBirthDate(date, chooseDateOrder({date}, locale, QDate()), locale);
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
    const int days = read.integer(OwnSection, KeyDays, DefaultDaysShown);
    if (days >= MinDaysShown && days <= MaxDaysShown)
        s.daysShown = days;
    else
        read.warn(QStringLiteral("[Kvental] days = %1 is outside %2 … %3; %4 used")
                      .arg(days)
                      .arg(MinDaysShown)
                      .arg(MaxDaysShown)
                      .arg(DefaultDaysShown));
    s.intuitive = read.integer(OwnSection, KeyIntuitive, 0) != 0;

    const QString placeKeys[] = {KeyX, KeyY, KeyWidth, KeyHeight};
    if (std::none_of(std::begin(placeKeys), std::end(placeKeys),
                     [&ini](const QString& key) { return ini.contains(OwnSection, key); }))
        return;
    std::optional<int> v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = ini.integerValue(OwnSection, placeKeys[i]);
    const auto within = [](const std::optional<int>& value, int low) {
        return value && *value >= low && *value <= MaxWindowExtent;
    };
    if (within(v[0], -MaxWindowExtent) && within(v[1], -MaxWindowExtent) && within(v[2], 1) &&
        within(v[3], 1))
        s.window = Settings::WindowPlace{QPoint(*v[0], *v[1]), QSize(*v[2], *v[3])};
    else if (!ini.contains(OwnSection, KeyX) && !ini.contains(OwnSection, KeyY) &&
             within(v[2], 1) && within(v[3], 1))
        s.window = Settings::WindowPlace{std::nullopt, QSize(*v[2], *v[3])}; // a size alone
    else
        read.warn(QStringLiteral("[Kvental] x, y, width and height make no window; it is "
                                 "centred at its designed size"));
}

} // namespace

Settings settingsFrom(const ProfileFile& ini, const QString& path, bool exists,
                      const QLocale& locale)
{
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
    if (const int limit = read.personLimit(); count > limit) {
        read.warn(QStringLiteral("[Kol_Vo] count = %1 is more than the file holds; %2 read")
                      .arg(count)
                      .arg(limit));
        count = limit;
    }
    if (count > 0)
        s.persons.reserve(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n) {
        s.persons.push_back(read.person(n, locale));
        if (s.wholePersons == n - 1 && read.hasAllKeys(n))
            s.wholePersons = n;
    }

    readOwnOptions(read, ini, s);

    const int line = read.option(SectionCount, KeyLine, 0);
    const int size = static_cast<int>(s.persons.size());
    s.line = size == 0 ? -1 : (line >= 0 && line < size ? line : 0);
    if (size > 0 && s.line != line)
        read.warn(
            QStringLiteral("[Kol_Vo] line = %1 names no person; the first selected").arg(line));
    return s;
}

namespace {

// An unreadable date loads as the default day and month in the stored year;
// while the person still has that day and month, the text stays as the user
// or another program left it, and it loads back to the same date.
void writeBirthDate(ProfileFile& ini, int n, DateValue birthDate, const QLocale& locale)
{
    const QString key = personKey(PrefixBirth, n);
    const QString stored = ini.readString(SectionPersons, key);
    const QDate date = dateOf(birthDate);
    const QDate fallback = dateOf(DefaultBirthDate);
    if (!stored.isEmpty() && date.day() == fallback.day() && date.month() == fallback.month() &&
        !parseBirthDateText(stored, locale).isValid())
        return;
    ini.writeString(SectionPersons, key, birthDateText(birthDate));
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
    return settingsFrom(ini, path, exists, locale);
}

void writeSettingsInto(ProfileFile& ini, const Settings& s, const QLocale& locale,
                       const Settings* written)
{
    const int count = static_cast<int>(s.persons.size());
    ini.writeInteger(SectionCount, KeyCount, count);
    ini.writeBool(SectionCount, KeyChecked, s.showBirthDate);
    ini.writeBool(SectionAlg, KeyEasy, s.algorithmEasy);
    ini.writeBool(SectionAlg, KeyHard, s.algorithmHard);
    const int unchanged =
        written ? std::min(static_cast<int>(written->persons.size()), written->wholePersons) : 0;
    for (int n = 1; n <= count; ++n) {
        const TFIO& person = s.persons[static_cast<size_t>(n - 1)];
        if (n <= unchanged) {
            const TFIO& before = written->persons[static_cast<size_t>(n - 1)];
            if (before.Fio == person.Fio && dateOf(before.BirthDate) == dateOf(person.BirthDate))
                continue; // its lines stay as they are
        }
        writeBirthDate(ini, n, person.BirthDate, locale);
        ini.writeString(SectionPersons, personKey(PrefixFio, n), blankControls(cutFio(person.Fio)));
        ini.writeInteger(SectionPersons, personKey(PrefixYear, n), dateOf(person.BirthDate).year());
    }
    ini.writeInteger(SectionCount, KeyLine, s.line);
    // With nothing of ours to keep, the file stays as the Windows program writes it.
    const bool own = s.window || s.daysShown != DefaultDaysShown || s.intuitive ||
                     !ini.keys(OwnSection).isEmpty();
    if (own && s.window) {
        if (s.window->position) {
            ini.writeInteger(OwnSection, KeyX, s.window->position->x());
            ini.writeInteger(OwnSection, KeyY, s.window->position->y());
        }
        ini.writeInteger(OwnSection, KeyWidth, s.window->size.width());
        ini.writeInteger(OwnSection, KeyHeight, s.window->size.height());
    }
    if (own) {
        ini.writeInteger(OwnSection, KeyDays, s.daysShown);
        ini.writeBool(OwnSection, KeyIntuitive, s.intuitive);
    }
}

bool saveSettings(const QString& path, const Settings& s, const QLocale& locale, QString* error)
{
    ProfileFile ini;
    ini.load(path); // what cannot be read cannot be kept; the register still gets saved
    writeSettingsInto(ini, s, locale);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("Unable to write to ") + path;
        return false;
    }
    return ini.save(path, error);
}

} // namespace kv
