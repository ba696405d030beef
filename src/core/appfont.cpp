// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/appfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace kv {

static QString firstInstalled(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return QString();
}

void substituteClassicFonts()
{
    const QString sans = firstInstalled({QStringLiteral("Liberation Sans"),
                                         QStringLiteral("PT Sans"), QStringLiteral("DejaVu Sans")});
    if (!sans.isEmpty()) {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), sans);
    }
}

QFont classicFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

} // namespace kv
