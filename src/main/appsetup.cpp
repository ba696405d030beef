// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "main/appsetup.h"

#include "controls/accessibility.h"
#include "core/appfont.h"
#include "core/language.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>

namespace kv {

void prepareProcess()
{
    QCoreApplication::setApplicationName(QStringLiteral("kvental"));
    QCoreApplication::setOrganizationName(QString());
}

void setupApplication(QApplication& app)
{
    prepareProcess();
    applyLanguage(Language::Russian);

    // The application's palette stays the desktop's (a dark theme included), whole:
    // mixing fixed faces with the desktop's texts leaves light text on light
    // faces. The windows whose look is fixed set their own (keepClassicLook()).
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installAccessibility();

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
