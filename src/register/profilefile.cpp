// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "register/profilefile.h"

#include "core/savefile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace kv {

namespace {

// The UTF-8 byte order mark. Its presence decides how a file is decoded, and a save that falls
// back to UTF-8 puts it in front.
const QByteArray Utf8Bom("\xEF\xBB\xBF");
// The code page used to read a file without the mark, and tried first when saving.
const char* const AnsiCodePage = "windows-1251";

bool isBlank(QChar c)
{
    // Only space, tab, vertical tab and form feed are blanks here. CR and LF never occur inside a
    // line, because parseText splits on them.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v') ||
           c == QLatin1Char('\f');
}

QStringView trimmedView(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s.at(begin)))
        ++begin;
    while (end > begin && isBlank(s.at(end - 1)))
        --end;
    return s.sliced(begin, end - begin);
}

QString trimBlanks(QStringView s)
{
    return trimmedView(s).toString();
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool isEnclosedInQuotes(const QString& s)
{
    // One lone quote character is not enclosed, since at least two characters are needed, and
    // "'a\"" is not enclosed either, because both ends must be the same quote.
    return s.size() >= 2 && isQuote(s.front()) && s.back() == s.front();
}

// The name as it is compared. Names are ASCII nearly always, and folding
// those needs no tables: this runs for every key of a large register.
QString fold(QStringView name)
{
    const QStringView s = trimmedView(name);
    QString folded(s.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        // At the first character outside ASCII the fast buffer is dropped and the whole trimmed
        // name is case-folded by Qt instead; "  Main " gives "main".
        if (c >= 0x80)
            return s.toString().toCaseFolded();
        out[i] = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
    }
    return folded;
}

// The key of a "key = value" line; empty for comments and other lines.
QStringView keyViewOfLine(QStringView line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // -1 means no '=' and 0 means a line that starts with '='; neither has a key. A key that
    // begins with ';' is a commented-out assignment such as ";size=3".
    if (eq <= 0)
        return {};
    const QStringView key = trimmedView(line.left(eq));
    if (key.isEmpty() || key.front() == QLatin1Char(';'))
        return {};
    return key;
}

QString keyOfLine(const QString& line)
{
    return keyViewOfLine(line).toString();
}

// The value of a key line as a reader takes it: without blanks around it and
// without one pair of enclosing quotes.
QStringView valueViewOfLine(QStringView line)
{
    // Callers pass only lines that have a key, so an '=' exists. The split is at the first '=', so
    // "a = b=c" gives "b=c", and `x = " y "` gives " y " with its blanks kept.
    const QStringView value = trimmedView(line.sliced(line.indexOf(QLatin1Char('=')) + 1));
    const bool quoted =
        value.size() >= 2 && isQuote(value.front()) && value.back() == value.front();
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

// True for a "[name]" header line, with the name.
bool sectionOfLine(const QString& line, QString* name)
{
    // Blanks may come before '['. The name runs to the first ']' and anything after it is ignored,
    // so "  [ Main ] ; note" gives "Main".
    qsizetype open = 0;
    while (open < line.size() && isBlank(line.at(open)))
        ++open;
    if (open == line.size() || line.at(open) != QLatin1Char('['))
        return false;
    const qsizetype close = line.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return false;
    *name = trimBlanks(QStringView(line).mid(open + 1, close - open - 1));
    return true;
}

QString decode(const QByteArray& bytes, bool* badEncoding)
{
    *badEncoding = false;
    // Only BOM-marked text is checked for decoding errors; text without the mark is taken as
    // Windows-1251 and never flagged.
    if (bytes.startsWith(Utf8Bom)) {
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString text = utf8.decode(QByteArrayView(bytes).sliced(Utf8Bom.size()));
        *badEncoding = utf8.hasError();
        return text;
    }
    QStringDecoder ansi(AnsiCodePage);
    return ansi.decode(bytes);
}

// A line that a profile reader passes over without a thought.
bool isBlankOrComment(const QString& line)
{
    const QString trimmed = trimBlanks(line);
    return trimmed.isEmpty() || trimmed.front() == QLatin1Char(';') ||
           trimmed.front() == QLatin1Char('#');
}

} // namespace

std::optional<QByteArray> ProfileFile::readFile(const QString& path, bool* exists, QString* error)
{
    QFile file(path);
    *exists = file.exists();
    // A missing file is not an error: it reads as empty bytes, so load succeeds with an empty
    // profile.
    if (!*exists)
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Unable to read ") + path;
        return std::nullopt;
    }
    // Read at most one byte past the limit, growing as it comes: the size of a
    // device file says nothing, and a buffer of the limit's size is 4 MiB
    // reserved for a file of a few kilobytes.
    QByteArray bytes;
    // Each read is capped at MaxFileSize + 1 - size, so the loop stops at exactly one byte past
    // the limit when the file is larger. That is enough to tell "too large" from "exactly at the
    // limit".
    while (bytes.size() <= MaxFileSize) {
        const QByteArray chunk =
            file.read(std::min<qint64>(64 * 1024, MaxFileSize + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > MaxFileSize) {
        if (error)
            *error = QStringLiteral("File too large: ") + path;
        return std::nullopt;
    }
    return bytes;
}

bool ProfileFile::load(const QString& path, QString* error)
{
    bool exists = false;
    const std::optional<QByteArray> bytes = readFile(path, &exists, error);
    // Even a failed read resets the profile to empty, so the contents of an earlier load never
    // stay behind.
    setBytes(bytes.value_or(QByteArray()));
    return bytes.has_value();
}

bool ProfileFile::save(const QString& path, QString* error) const
{
    const QByteArray bytes = toBytes();
    if (saveAtomically(path, bytes))
        return true;
    if (error)
        *error = QStringLiteral("Unable to write to ") + path;
    return false;
}

void ProfileFile::setBytes(const QByteArray& bytes)
{
    bool badEncoding = false;
    const QString text = decode(bytes, &badEncoding);
    parseText(text);
    // The flag is set after parseText, because parseText clears m_damage.
    m_damage.badEncoding = badEncoding;
}

void ProfileFile::noteStray(int lineNumber)
{
    // The count keeps growing, but only the number of the first stray line is kept.
    if (m_damage.strayLines++ == 0)
        m_damage.firstStrayLine = lineNumber;
}

void ProfileFile::parseText(const QString& text)
{
    m_sections.clear();
    m_sectionIndex.clear();
    // Section 0 is the preamble that holds the lines before the first header. It never enters
    // m_sectionIndex, so no lookup reaches it.
    m_sections.push_back(Section{});
    m_damage = Damage{};
    int lineNumber = 0;

    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        // A line ends at CR, LF or a CRLF pair, and a pair counts as one end. So "\n\r" gives two
        // lines, and a final line end adds no empty line.
        while (end < size && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        const QString line = text.mid(start, end - start);
        const bool crlf = end + 1 < size && text.at(end) == QLatin1Char('\r') &&
                          text.at(end + 1) == QLatin1Char('\n');
        start = end + (crlf ? 2 : 1);
        ++lineNumber;

        QString name;
        if (sectionOfLine(line, &name)) {
            Section section;
            section.name = fold(name);
            // The header line stays in the section's lines so that toBytes writes it back as it
            // was. A name may repeat, so the index maps each folded name to all of its sections,
            // in file order.
            section.lines.push_back(line);
            m_sectionIndex[section.name].push_back(static_cast<int>(m_sections.size()));
            m_sections.push_back(std::move(section));
            continue;
        }
        Section& current = m_sections.back();
        current.lines.push_back(line);
        const QStringView key = keyViewOfLine(line);
        // A stray line is any line that is not blank, a comment or a key, or any key in the
        // preamble.
        if (key.isEmpty() || m_sections.size() == 1) {
            // Keys before the first header belong to no section.
            if (!isBlankOrComment(line))
                noteStray(lineNumber);
            continue;
        }
        // writeString inserts new keys right after this line.
        current.lastKeyLine = static_cast<int>(current.lines.size()) - 1;
    }
}

QString ProfileFile::foldedSection(const QString& section) const
{
    // A save names the same few sections a hundred thousand times over.
    if (section != m_lastSection || m_lastSectionFolded.isNull()) {
        m_lastSection = section;
        m_lastSectionFolded = fold(section);
    }
    return m_lastSectionFolded;
}

ProfileFile::Found ProfileFile::find(const QString& section, const QString& key) const
{
    const auto sections = m_sectionIndex.constFind(foldedSection(section));
    if (sections == m_sectionIndex.constEnd())
        return {};
    const QString folded = fold(key);
    // Sections with the same name are searched in file order, and the first one that has the key
    // wins.
    for (const int s : *sections) {
        const QHash<QString, int>& keys = keysOf(m_sections[static_cast<size_t>(s)]);
        const auto line = keys.constFind(folded);
        if (line != keys.constEnd())
            return {s, *line};
    }
    return {};
}

const QHash<QString, int>& ProfileFile::keysOf(const Section& section) const
{
    // The key index of a section is built on its first lookup. The preamble is marked as indexed
    // with no keys, so it never answers.
    if (!section.indexed) {
        section.indexed = true;
        // The preamble's keys belong to no section.
        if (&section == &m_sections.front())
            return section.keys;
        section.keys.reserve(static_cast<qsizetype>(section.lines.size()));
        // Backwards, so that of a repeated key the first counts.
        for (auto i = static_cast<int>(section.lines.size()) - 1; i >= 0; --i) {
            const QStringView key = keyViewOfLine(section.lines[static_cast<size_t>(i)]);
            if (!key.isEmpty())
                section.keys.insert(fold(key), i);
        }
    }
    return section.keys;
}

bool ProfileFile::contains(const QString& section, const QString& key) const
{
    return find(section, key).section >= 0;
}

QString ProfileFile::readString(const QString& section, const QString& key,
                                const QString& fallback) const
{
    const Found found = find(section, key);
    if (found.section < 0)
        return fallback;
    const QString& line =
        m_sections[static_cast<size_t>(found.section)].lines[static_cast<size_t>(found.line)];
    return valueViewOfLine(line).toString();
}

int ProfileFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    return integerValue(section, key).value_or(fallback);
}

std::optional<int> ProfileFile::integerValue(const QString& section, const QString& key) const
{
    const Found found = find(section, key);
    if (found.section < 0)
        return std::nullopt;
    return toInteger(valueViewOfLine(
        m_sections[static_cast<size_t>(found.section)].lines[static_cast<size_t>(found.line)]));
}

std::optional<int> ProfileFile::toInteger(QStringView text)
{
    // digits starts at 1 after a sign, so "" or a lone "-" is refused. Only ASCII digits may
    // follow, so "1e3" is refused, and toInt refuses "99999999999" because it overflows.
    qsizetype digits = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'));
    if (digits == text.size())
        return std::nullopt;
    for (qsizetype i = digits; i < text.size(); ++i)
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void ProfileFile::visit(const QString& section,
                        const std::function<void(QStringView key, QStringView value)>& entry) const
{
    // Every section with the name is visited, in file order, with each key as it is written,
    // repeats included.
    const auto sections = m_sectionIndex.constFind(fold(section));
    if (sections == m_sectionIndex.constEnd())
        return;
    for (const int s : *sections)
        for (const QString& line : m_sections[static_cast<size_t>(s)].lines)
            if (const QStringView key = keyViewOfLine(line); !key.isEmpty())
                entry(key, valueViewOfLine(line));
}

bool ProfileFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    // Any non-zero integer is true, so "2" is true, while a value such as "yes" that is not an
    // integer gives the fallback.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

QStringList ProfileFile::keys(const QString& section) const
{
    // Keys come back as written, not folded; a repeated key appears once for each line that has
    // it.
    QStringList result;
    const auto sections = m_sectionIndex.constFind(fold(section));
    if (sections == m_sectionIndex.constEnd())
        return result;
    for (const int s : *sections)
        for (const QString& line : m_sections[static_cast<size_t>(s)].lines)
            if (const QString key = keyOfLine(line); !key.isEmpty())
                result << key;
    return result;
}

void ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    QString text = value;
    // Line ends become blanks so that a value cannot split its line. A value with a blank at
    // either end, or one already in matching quotes, is wrapped in one more pair; the reader
    // strips exactly that pair, so "\"x\"" comes back as "\"x\"".
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!text.isEmpty() &&
        (isBlank(text.front()) || isBlank(text.back()) || isEnclosedInQuotes(text)))
        text = QLatin1Char('"') + text + QLatin1Char('"');

    const Found found = find(section, key);
    if (found.section >= 0) {
        QString& line =
            m_sections[static_cast<size_t>(found.section)].lines[static_cast<size_t>(found.line)];
        const QStringView key = keyViewOfLine(line);
        // A line that is already exactly key=text is left as it is, so the saved file keeps its
        // bytes. Any other line is rewritten without blanks but keeps the key's spelling from the
        // file.
        if (line.size() == key.size() + 1 + text.size() && line.startsWith(key) &&
            line.at(key.size()) == QLatin1Char('=') && line.endsWith(text))
            return; // as it is
        line = key.toString() + QLatin1Char('=') + text;
        return;
    }
    // A new key is written trimmed, in the spelling the caller gave.
    const QString line = trimBlanks(key) + QLatin1Char('=') + text;
    const auto sections = m_sectionIndex.constFind(fold(section));
    if (sections != m_sectionIndex.constEnd()) {
        // Right after the section's last key, so that no key line moves.
        Section& target = m_sections[static_cast<size_t>(sections->front())];
        const int at = target.lastKeyLine + 1;
        // The index is built from the lines before the insert. Only lines without a key follow
        // lastKeyLine, so the insert moves no indexed line, and the new key is the only entry to
        // add.
        keysOf(target); // only lines that hold no key follow the last key
        target.lines.insert(target.lines.begin() + at, line);
        target.keys.insert(fold(key), at);
        target.lastKeyLine = at;
        return;
    }
    Section added;
    added.name = fold(section);
    added.lines = {QLatin1Char('[') + trimBlanks(section) + QLatin1Char(']'), line};
    added.keys.insert(fold(key), 1);
    added.indexed = true;
    added.lastKeyLine = 1;
    m_sectionIndex[added.name].push_back(static_cast<int>(m_sections.size()));
    m_sections.push_back(std::move(added));
}

void ProfileFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void ProfileFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray ProfileFile::toBytes() const
{
    // Each line counts two more characters for its CRLF, so that the text is reserved once.
    qsizetype size = 0;
    for (const Section& section : m_sections)
        for (const QString& line : section.lines)
            size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const Section& section : m_sections) {
        for (const QString& line : section.lines) {
            text += line;
            text += QLatin1String("\r\n");
        }
    }
    // Windows-1251 has no character outside the basic plane, and its encoder
    // drops a lone surrogate without an error.
    const bool surrogates =
        std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
    // Windows-1251 is tried first. A surrogate, or any character the code page lacks, such as a
    // Chinese one, makes the whole file UTF-8 with a BOM, and decode recognises that mark on the
    // next load.
    if (!surrogates) {
        QStringEncoder ansi(AnsiCodePage);
        QByteArray bytes = ansi.encode(text);
        if (!ansi.hasError())
            return bytes;
    }
    QStringEncoder utf8(QStringConverter::Utf8);
    return Utf8Bom + QByteArray(utf8.encode(text));
}

} // namespace kv
