// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

// An INI file read and written the way the Windows profile-string functions
// treat one: section and key names match without regard to case, blanks around
// names and values do not count, a value is updated in place, and every other
// line (comments, blank lines, unknown sections, lines that make no sense) is
// kept. Text is Windows-1251, or UTF-8 behind a byte-order mark.
class ProfileFile {
public:
    // Anything larger is not a settings file of ours; reading it is refused.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    // The bytes of the file at path: nullopt, with the reason in error, when it
    // exists but cannot be read or is larger than MaxFileSize; empty with
    // exists false when there is no file.
    static std::optional<QByteArray> readFile(const QString& path, bool* exists,
                                              QString* error = nullptr);

    // A missing file reads as an empty one. False, with the reason in error,
    // when the file exists but cannot be read or is too large; the content is
    // then empty.
    bool load(const QString& path, QString* error = nullptr);
    // Replaces the file atomically; on failure the old file stays whole and
    // error is "Unable to write to " + path.
    bool save(const QString& path, QString* error = nullptr) const;

    void setBytes(const QByteArray& bytes);
    // CR LF after every line; Windows-1251 unless a character needs UTF-8.
    QByteArray toBytes() const;

    bool contains(const QString& section, const QString& key) const;
    // The value without blanks around it and without one pair of enclosing
    // quotes; fallback when the key is missing.
    QString readString(const QString& section, const QString& key,
                       const QString& fallback = QString()) const;
    // Decimal text with an optional sign; anything else gives fallback.
    int readInteger(const QString& section, const QString& key, int fallback) const;
    // The same, nullopt for a missing key or text that is no integer.
    std::optional<int> integerValue(const QString& section, const QString& key) const;
    // An integer, true when non-zero.
    bool readBool(const QString& section, const QString& key, bool fallback) const;
    // The key names of a section as written in the file, in file order.
    QStringList keys(const QString& section) const;
    // Every key line of the section in file order, repeated keys included,
    // with its value as readString gives it: one pass for a large register.
    void visit(const QString& section,
               const std::function<void(QStringView key, QStringView value)>& entry) const;
    // Decimal text with an optional sign, as readInteger takes it.
    static std::optional<int> toInteger(QStringView text);

    // What of the last text read makes no sense as INI: lines that are no
    // section header, key, comment or blank (keys before the first header
    // included), and bytes that are no UTF-8 behind the byte-order mark.
    struct Damage {
        int strayLines = 0;
        int firstStrayLine = 0; // 1-based; 0 when there is none
        bool badEncoding = false;
    };
    const Damage& damage() const { return m_damage; }

    // Line breaks in a value are written as blanks; a value that would lose
    // blanks or quotes on reading is enclosed in double quotes.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

private:
    struct Section {
        QString name;               // folded
        std::vector<QString> lines; // lines[0] is the header, except in the preamble
        // Folded key name -> first line holding it; built when first needed,
        // as reading a large register never looks keys up one by one.
        mutable QHash<QString, int> keys;
        mutable bool indexed = false;
        int lastKeyLine = 0; // where a new key goes after
    };
    struct Found {
        int section = -1;
        int line = -1;
    };

    void parseText(const QString& text);
    void noteStray(int lineNumber);
    Found find(const QString& section, const QString& key) const;
    const QHash<QString, int>& keysOf(const Section& section) const;
    QString foldedSection(const QString& section) const;

    // m_sections[0] is the preamble: the lines before the first section header.
    std::vector<Section> m_sections;
    QHash<QString, std::vector<int>> m_sectionIndex;
    Damage m_damage;
    mutable QString m_lastSection;
    mutable QString m_lastSectionFolded;
};

} // namespace kv
