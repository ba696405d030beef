#include "main/appsetup.h"

#include "core/palette.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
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

static QString firstInstalled(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return QString();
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
    QLocale::setDefault(appLocale());
    installQtTranslations(app, appLocale());

    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, clBtnFace);
    palette.setColor(QPalette::Button, clBtnFace);
    palette.setColor(QPalette::ToolTipBase, clInfoBk);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    app.setPalette(palette);

    // The classic Windows faces are not on Linux; map them to fonts that cover Cyrillic.
    const QString sans = firstInstalled({QStringLiteral("Liberation Sans"),
                                         QStringLiteral("PT Sans"), QStringLiteral("DejaVu Sans")});
    if (!sans.isEmpty()) {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), sans);
    }
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    app.setFont(font);
}

QString defaultSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/MY11.INI");
}

} // namespace kv
