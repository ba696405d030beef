// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/vcardreader.h"

#include "exchange/importtext.h"

#include <QCoreApplication>
#include <QList>
#include <optional>

namespace kv {

using namespace importtext;

namespace {

struct Line {
    QByteArray text;
    int number = 0;
};

// A header (name and parameters) longer than this is not one; the limit keeps
// the scan for the colon short on long garbage lines.
constexpr qsizetype MaxHeader = 4096;

bool isBlank(QByteArrayView text)
{
    return text.trimmed().isEmpty();
}

// Where the header ends: the first colon outside double quotes; -1 for none.
qsizetype headerEnd(QByteArrayView line)
{
    bool quoted = false;
    const qsizetype end = std::min(line.size(), MaxHeader);
    for (qsizetype i = 0; i < end; ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

bool isQuotedPrintable(QByteArrayView line)
{
    const qsizetype end = headerEnd(line);
    return end > 0 && line.first(end).toByteArray().toUpper().contains("QUOTED-PRINTABLE");
}

// CR LF, LF or a lone CR end a line.
std::vector<Line> physicalLines(const QByteArray& bytes)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    int number = 1;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        lines.push_back({bytes.sliced(start, i - start), number++});
        if (i + 1 < size && bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

// Folded lines (a continuation starts with a blank or a tab) and the soft line
// breaks of quoted-printable values (a line ending in '=') joined.
std::vector<Line> logicalLines(const QByteArray& bytes)
{
    const std::vector<Line> physical = physicalLines(bytes);
    std::vector<Line> lines;
    for (size_t i = 0; i < physical.size(); ++i) {
        const QByteArray& text = physical[i].text;
        if (!lines.empty() && !text.isEmpty() && (text[0] == ' ' || text[0] == '\t'))
            lines.back().text += text.sliced(1);
        else
            lines.push_back(physical[i]);
        Line& current = lines.back();
        if (!current.text.endsWith('=') || !isQuotedPrintable(current.text))
            continue;
        while (current.text.endsWith('=') && i + 1 < physical.size()) {
            current.text.chop(1);
            current.text += physical[++i].text;
        }
    }
    return lines;
}

struct Property {
    QByteArray name;                                 // upper case, without a group
    QList<std::pair<QByteArray, QByteArray>> params; // upper-case name, value
    QByteArray value;
    int line = 0;

    QByteArray param(const QByteArray& key) const
    {
        for (const auto& [name, value] : params)
            if (name == key)
                return value;
        return QByteArray();
    }
};

// Splits at the separator where it stands outside double quotes.
QList<QByteArray> splitOutsideQuotes(QByteArrayView text, char separator)
{
    QList<QByteArray> parts;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == separator && !quoted) {
            parts << text.sliced(start, i - start).toByteArray();
            start = i + 1;
        }
    }
    parts << text.sliced(start).toByteArray();
    return parts;
}

std::optional<Property> parseProperty(const Line& line)
{
    const qsizetype end = headerEnd(line.text);
    if (end <= 0)
        return std::nullopt;
    Property p;
    p.line = line.number;
    p.value = line.text.sliced(end + 1);
    const QList<QByteArray> parts = splitOutsideQuotes(QByteArrayView(line.text).first(end), ';');
    QByteArray name = parts.front().trimmed().toUpper();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.sliced(dot + 1);
    p.name = name;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray& part = parts[i];
        const qsizetype eq = part.indexOf('=');
        QByteArray key = eq < 0 ? QByteArray() : part.first(eq).trimmed().toUpper();
        QByteArray value = (eq < 0 ? part : part.sliced(eq + 1)).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.sliced(1, value.size() - 2);
        if (key.isEmpty()) {
            // Version 2.1 allows a bare value: the encoding, else a type.
            const QByteArray upper = value.toUpper();
            key = (upper == "QUOTED-PRINTABLE" || upper == "BASE64" || upper == "8BIT" ||
                   upper == "7BIT")
                      ? QByteArray("ENCODING")
                      : QByteArray("TYPE");
        }
        p.params.append({key, value});
    }
    return p;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<QByteArray> decodeQuotedPrintable(QByteArrayView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            bytes += text[i];
            continue;
        }
        if (i + 1 == text.size()) // a soft break at the very end
            break;
        const int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = high < 0 ? -1 : hexDigit(text[i + 2]);
        if (low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

struct Card {
    int line = 0;
    QByteArray version;
    std::optional<Property> fn;
    std::optional<Property> n;
    std::optional<Property> bday;
};

// The text of a property's value; nothing when it cannot be decoded.
std::optional<QString> decodeValue(const Card& card, const Property& p)
{
    QByteArray bytes = p.value;
    const QByteArray encoding = p.param("ENCODING").toUpper();
    if (encoding == "QUOTED-PRINTABLE") {
        const std::optional<QByteArray> decoded = decodeQuotedPrintable(bytes);
        if (!decoded)
            return std::nullopt;
        bytes = *decoded;
    } else if (encoding == "BASE64" || encoding == "B") {
        const auto decoded = QByteArray::fromBase64Encoding(
            bytes.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        bytes = *decoded;
    }
    const QByteArray charset = p.param("CHARSET");
    if (!charset.isEmpty())
        return decodeCharset(bytes, charset);
    if (std::optional<QString> text = decodeUtf8(bytes))
        return text;
    if (card.version.isEmpty() || card.version.startsWith("2."))
        return decodeWindows1251(bytes);
    return std::nullopt;
}

// Backslash escapes of text values; separators that stay escaped are kept as
// written so that a compound value can still be split.
QString unescape(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            result += c;
            continue;
        }
        const QChar next = text.at(++i);
        if (next == QLatin1Char('n') || next == QLatin1Char('N'))
            result += QLatin1Char(' ');
        else
            result += next;
    }
    return result;
}

// The components of a compound value (N), split at separators not escaped.
QStringList components(const QString& text)
{
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            current += c;
            current += text.at(++i);
        } else if (c == QLatin1Char(';')) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    return parts;
}

// One card into the result: a person or a skip.
void takeCard(const Card& card, ImportResult& result)
{
    std::optional<QString> bdayText;
    std::optional<QString> fnText;
    std::optional<QString> nText;
    for (auto [property, text] : {std::pair{&card.bday, &bdayText}, std::pair{&card.fn, &fnText},
                                  std::pair{&card.n, &nText}}) {
        // A card the address book wrote in a wrong encoding is that card's
        // fault alone; the others of the file are read.
        if (*property && !(*text = decodeValue(card, **property))) {
            result.skip(SkipReason::Unreadable, card.line);
            return;
        }
    }

    if (!bdayText || bdayText->trimmed().isEmpty()) {
        result.skip(SkipReason::NoBirthday);
        return;
    }
    Birthday birthday = parseBirthday(*bdayText);
    // Apple's address book marks a birthday without a year by a stand-in year.
    const QByteArray omitted = card.bday->param("X-APPLE-OMIT-YEAR");
    if (birthday.state == Birthday::Valid && !omitted.isEmpty() &&
        omitted.toInt() == birthday.date.year())
        birthday = {Birthday::NoYear, QDate()};
    if (birthday.state == Birthday::NoYear) {
        result.skip(SkipReason::NoYear);
        return;
    }
    if (birthday.state != Birthday::Valid) {
        result.skip(SkipReason::Unreadable, card.bday->line);
        return;
    }

    QString fromN;
    if (nText) {
        const QStringList parts = components(*nText);
        QStringList given;
        for (qsizetype i : {1, 0}) // given name, then family name
            if (i < parts.size() && !unescape(parts[i]).trimmed().isEmpty())
                given << unescape(parts[i]).trimmed();
        fromN = given.join(QLatin1Char(' '));
    }
    QString name = fnText ? unescape(*fnText).trimmed() : QString();
    // A full name too long for the register gives way to the given and
    // family name, which say more than its first twenty characters.
    if (name.isEmpty() || (!fitsRegister(name) && !fromN.isEmpty()))
        name = fromN;
    bool shortened = false;
    name = registerName(name, &shortened);
    if (name.isEmpty()) {
        result.skip(SkipReason::Unreadable, card.line);
        return;
    }
    if (shortened)
        result.shortenedNames.insert(name);
    result.persons.push_back(TFIO{dateValue(birthday.date), name});
    return;
}

bool opensCard(const Property& p)
{
    return p.name == "BEGIN" && p.value.trimmed().toUpper() == "VCARD";
}

bool closesCard(const Property& p)
{
    return p.name == "END" && p.value.trimmed().toUpper() == "VCARD";
}

QByteArray withoutByteOrderMark(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

} // namespace

bool looksLikeVCard(const QByteArray& bytes)
{
    const QByteArray text = withoutByteOrderMark(bytes).trimmed();
    qsizetype end = 0;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r')
        ++end;
    const QByteArray first = text.first(end).trimmed().toUpper();
    return first == "BEGIN:VCARD";
}

ImportResult readVCard(const QByteArray& bytes)
{
    ImportResult result;
    std::optional<Card> card;
    int depth = 0;
    for (const Line& line : logicalLines(withoutByteOrderMark(bytes))) {
        if (isBlank(line.text))
            continue;
        const std::optional<Property> p = parseProperty(line);
        if (!p)
            continue;
        if (opensCard(*p) && depth == 0) {
            if (card) // the card before never ended
                result.skip(SkipReason::Unreadable, card->line);
            card = Card{line.number, {}, {}, {}, {}};
            continue;
        }
        if (!card)
            continue;
        // Version 2.1 may hold an agent's card inside a card; it is nobody to add.
        if (opensCard(*p) ||
            (p->name == "AGENT" && p->value.trimmed().toUpper().startsWith("BEGIN:VCARD"))) {
            ++depth;
            continue;
        }
        if (closesCard(*p)) {
            if (depth > 0) {
                --depth;
                continue;
            }
            takeCard(*card, result);
            card.reset();
            continue;
        }
        if (depth > 0)
            continue;
        if (p->name == "VERSION")
            card->version = p->value.trimmed();
        else if (p->name == "FN" && !card->fn)
            card->fn = p;
        else if (p->name == "N" && !card->n)
            card->n = p;
        else if (p->name == "BDAY" && !card->bday)
            card->bday = p;
    }
    if (card) // the file ends inside a card
        result.skip(SkipReason::Unreadable, card->line);
    return result;
}

} // namespace kv
