// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/importtext.h"

#include "register/tfio.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace kv::importtext {

namespace {

// Years below 100 are refused. Because every pattern requires four-digit years, "0085-03-04" is
// unreadable and a two-digit year never matches at all.
constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

// QDate rejects impossible days, so "1990-02-31" becomes the default Birthday, whose state is
// Unreadable, just like an out-of-range year.
Birthday valid(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (year < FirstYear || year > LastYear || !date.isValid())
        return {};
    return {Birthday::Valid, date};
}

Birthday noYear(int month, int day)
{
    // Any leap year tells whether the day exists at all.
    if (!QDate(2000, month, day).isValid())
        return {};
    return {Birthday::NoYear, QDate()};
}

// The groups capture digits only, so toInt always yields the number written.
int number(const QRegularExpressionMatch& m, int group)
{
    return m.captured(group).toInt();
}

} // namespace

Birthday parseBirthday(QStringView text)
{
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    static const QRegularExpression basic(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})$"));
    static const QRegularExpression dotted(
        QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})$"));
    static const QRegularExpression noYearIso(QStringLiteral("^--([0-9]{2})-?([0-9]{2})$"));
    static const QRegularExpression dayOnly(QStringLiteral("^---([0-9]{2})$"));
    static const QRegularExpression noYearDotted(
        QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.?$"));

    QString date = text.trimmed().toString();
    // The time of day, if any, does not belong to a birth date here.
    if (const qsizetype t = date.indexOf(QLatin1Char('T')); t > 0)
        date.truncate(t);
    else if (const qsizetype blank = date.indexOf(QLatin1Char(' ')); blank > 0)
        date.truncate(blank);

    QRegularExpressionMatch m;
    // The assignment inside the condition keeps whichever match succeeded. Both patterns capture
    // year, month and day in that order.
    if ((m = iso.match(date)).hasMatch() || (m = basic.match(date)).hasMatch())
        return valid(number(m, 1), number(m, 2), number(m, 3));
    // The dotted form is day.month.year, so "04.03.1985" gives valid(1985, 3, 4).
    if ((m = dotted.match(date)).hasMatch())
        return valid(number(m, 3), number(m, 2), number(m, 1));
    if ((m = noYearIso.match(date)).hasMatch())
        return noYear(number(m, 1), number(m, 2));
    // "04.03" and "04.03." are day.month, which gives noYear(3, 4).
    if ((m = noYearDotted.match(date)).hasMatch())
        return noYear(number(m, 2), number(m, 1));
    // Without a month, only the day's range 1–31 can be checked.
    if ((m = dayOnly.match(date)).hasMatch())
        return number(m, 1) >= 1 && number(m, 1) <= 31 ? Birthday{Birthday::NoYear, QDate()}
                                                       : Birthday{};
    return {};
}

// Bytes 0x20 and above pass, which covers every UTF-8 lead and continuation byte and all
// windows-1251 letters. 0x1A is accepted only as the last byte.
bool looksBinary(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r' || c == '\f')
            continue;
        if (c == 0x1A && i == size - 1)
            continue;
        return true;
    }
    return false;
}

std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    // Stateless decoding of the whole buffer means hasError reports any invalid sequence anywhere
    // in it.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeCharset(QByteArrayView bytes, const QByteArray& charset)
{
    // An unknown charset name makes the decoder invalid, and nothing is returned before any
    // decoding happens.
    QStringDecoder decoder(charset.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Unlike the two decoders above, this one ignores hasError and always returns text, which makes it
// the last resort.
QString decodeWindows1251(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

// Shortening is judged against the blanked name, so replacing control characters alone does not
// count as a cut. A name that is all blanks becomes a null QString; any other name is returned
// untrimmed.
QString registerName(const QString& name, bool* shortened)
{
    const QString blanked = blankControls(name);
    const QString clean = cutFio(blanked);
    if (shortened)
        *shortened = clean != blanked;
    return clean.trimmed().isEmpty() ? QString() : clean;
}

// This uses the same comparison as registerName, without building the name.
bool fitsRegister(const QString& name)
{
    const QString blanked = blankControls(name);
    return cutFio(blanked) == blanked;
}

} // namespace kv::importtext
