// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/appfont.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <fontconfig/fontconfig.h>

namespace kv {

namespace {

struct Face {
    const char* family;
    const char* regular;
    const char* bold;
};

// The faces in the order of preference for the windows' text; DejaVu Sans is
// also the chart strips' own face. Another version of a family (LibreOffice
// brings Liberation 2) has other outlines and advances, so the exact files
// are registered instead of trusting the family name.
constexpr Face Faces[] = {
    {"Liberation Sans", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
     "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"},
    {"PT Sans", "/usr/share/fonts/truetype/paratype/PTS55F.ttf",
     "/usr/share/fonts/truetype/paratype/PTS75F.ttf"},
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};

QStringList& registered()
{
    static QStringList files;
    return files;
}

// Registers both styles of a face; false when its files are not here.
bool registerFace(const Face& face)
{
    bool ok = true;
    for (const char* path : {face.regular, face.bold}) {
        const QString file = QString::fromLatin1(path);
        if (registered().contains(file))
            continue;
        if (!QFile::exists(file) || QFontDatabase::addApplicationFont(file) < 0) {
            ok = false;
            continue;
        }
        registered() << file;
    }
    return ok;
}

bool installed(const Face& face)
{
    return QFile::exists(QString::fromLatin1(face.regular)) &&
           QFile::exists(QString::fromLatin1(face.bold));
}

// Leaves fontconfig, which Qt draws through, the windows' face only in the
// folder of our files: an application font alone does not win over a system
// font of the same family in Qt 6.4. Must run before Qt first reads the font
// list. Only the windows' face: a rule for the chart strips' DejaVu Sans would
// change its hinting on some machines, where no other version is known.
void keepOtherVersionsOut(const Face& face)
{
    const QByteArray folder = QFileInfo(QString::fromLatin1(face.regular)).absolutePath().toUtf8();
    const QByteArray rules =
        QByteArray("<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont><glob>") + folder +
        "/*</glob></acceptfont><rejectfont><pattern><patelt name=\"family\"><string>" +
        face.family + "</string></patelt></pattern></rejectfont></selectfont></fontconfig>";
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return;
    const auto* text = reinterpret_cast<const FcChar8*>(rules.constData());
    if (!FcConfigParseAndLoadFromMemory(config, text, FcTrue) || !FcConfigBuildFonts(config) ||
        !FcConfigSetCurrent(config))
        FcConfigDestroy(config);
}

QString firstInstalled(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return QString();
}

} // namespace

void substituteClassicFonts()
{
    for (const Face& face : Faces) {
        if (installed(face)) {
            keepOtherVersionsOut(face);
            break;
        }
    }
    QString sans;
    QStringList families;
    for (const Face& face : Faces) {
        const QString family = QString::fromLatin1(face.family);
        families << family;
        if (registerFace(face) && sans.isEmpty())
            sans = family;
    }
    // Without the packages' files, whatever the machine has of the same faces.
    if (sans.isEmpty())
        sans = firstInstalled(families);
    if (!sans.isEmpty()) {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), sans);
    }
}

QStringList registeredFontFiles()
{
    return registered();
}

QFont classicFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

} // namespace kv
