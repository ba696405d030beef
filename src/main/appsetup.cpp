// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "main/appsetup.h"

#include "core/appfont.h"
#include "core/language.h"
#include "core/palette.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace kv {

void prepareProcess()
{
    QCoreApplication::setApplicationName(QStringLiteral("kvental"));
    QCoreApplication::setOrganizationName(QString());
}

QTranslator* installQtTranslations(QApplication& app, const QLocale& locale)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

void setupApplication(QApplication& app)
{
    prepareProcess();
    applyLanguage(Language::Russian);

    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, clBtnFace);
    palette.setColor(QPalette::Button, clBtnFace);
    palette.setColor(QPalette::ToolTipBase, clInfoBk);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    app.setPalette(palette);

    // The classic Windows faces are not on Linux; map them to fonts that cover Cyrillic.
    substituteClassicFonts();
    app.setFont(classicFont());
}

QString defaultSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/MY11.INI");
}

} // namespace kv
