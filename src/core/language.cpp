// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/language.h"

#include "core/appinfo.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace kv {

namespace {

Language g_language = Language::Russian;
QPointer<QTranslator> g_ours;
QPointer<QTranslator> g_qts;

void drop(QPointer<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

Language languageFromCode(const QString& code, Language fallback)
{
    const QString folded = code.trimmed().toLower();
    if (folded == QLatin1String("en"))
        return Language::English;
    if (folded == QLatin1String("ru"))
        return Language::Russian;
    return fallback;
}

QLocale displayLocale(Language language)
{
    if (language == Language::Russian)
        return appLocale();
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::English)
        return system;
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

void applyLanguage(Language language, bool withQtTexts)
{
    QCoreApplication* app = QCoreApplication::instance();
    Q_ASSERT(app);
    drop(g_ours);
    drop(g_qts);
    g_language = language;
    const QLocale locale = displayLocale(language);
    QLocale::setDefault(locale);

    // Russian, the source language, has a file too: the plural forms of its
    // texts with a number.
    {
        auto* ours = new QTranslator(app);
        if (ours->load(QStringLiteral(":/i18n/kvental_") + languageCode(language))) {
            QCoreApplication::installTranslator(ours);
            g_ours = ours;
        } else {
            delete ours;
        }
    }
    // Qt's own texts: in Russian those of the system's language, as always; in
    // another language its own translation, and none for English, Qt's source.
    if (language == Language::English || !withQtTexts)
        return;
    auto* qts = new QTranslator(app);
    if (qts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qts);
        g_qts = qts;
    } else {
        delete qts;
    }
}

Language currentLanguage()
{
    return g_language;
}

QString fillIn(const QString& pattern, std::initializer_list<QString> values)
{
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size()) {
            const int n = pattern.at(i + 1).digitValue();
            if (n >= 1 && static_cast<std::size_t>(n) <= values.size()) {
                out += *(values.begin() + (n - 1));
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace kv
