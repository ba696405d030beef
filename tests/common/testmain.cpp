// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "core/appinfo.h"
#include "main/appsetup.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <cstring>

namespace kvtest {

namespace {

QString& fixtureFolder()
{
    static QString folder;
    return folder;
}

// Notes the delivery of the marker event that handlePostedEvents() posts.
class Marker : public QObject {
public:
    bool delivered = false;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        delivered = true;
        return true;
    }
};

} // namespace

std::vector<Registration>& registry()
{
    static std::vector<Registration> all;
    return all;
}

QString fixture(const QString& name)
{
    return fixtureFolder() + QLatin1Char('/') + name;
}

bool saveToGallery(const QImage& picture, const QString& name)
{
    if (qEnvironmentVariableIntValue("KVENTAL_GALLERY") == 0)
        return true;
    const QDir dir(QStringLiteral(KVENTAL_GALLERY_DIR));
    return dir.mkpath(QStringLiteral(".")) && picture.save(dir.filePath(name));
}

bool saveToGallery(const QPixmap& picture, const QString& name)
{
    return saveToGallery(picture.toImage(), name);
}

bool handlePostedEvents()
{
    // Posted events are handled by priority, and in order within one; repaint
    // requests go at low priority, so the marker goes behind them.
    Marker marker;
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
    return QTest::qWaitFor([&] { return marker.delivered; });
}

int runRegistered(int argc, char** argv, const QString& fixtures, App app)
{
    fixtureFolder() = fixtures;
    // "-class Name" picks one class; everything else goes to QtTest.
    QStringList only;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc) {
            only << QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    kv::prepareProcess();
    std::unique_ptr<QCoreApplication> application;
    if (app == App::Widgets) {
        auto widgets = std::make_unique<QApplication>(restCount, rest.data());
        kv::setupApplication(*widgets);
        application = std::move(widgets);
    } else {
        application = std::make_unique<QCoreApplication>(restCount, rest.data());
        QLocale::setDefault(kv::appLocale());
    }

    int failures = 0;
    for (const auto& reg : registry()) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(reg.name)))
            continue;
        const std::unique_ptr<QObject> test = reg.make();
        failures += QTest::qExec(test.get(), restCount, rest.data());
    }
    return failures == 0 ? 0 : 1;
}

} // namespace kvtest
