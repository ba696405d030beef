// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// Lets one test executable hold several QtTest classes: each file registers its
// class with KV_TEST(Class) and the shared main runs them all (or those named
// with -class Name).
namespace kvtest {

using Factory = std::function<std::unique_ptr<QObject>()>;

struct Registration {
    const char* name;
    Factory make;
};

std::vector<Registration>& registry();

struct Registrar {
    Registrar(const char* name, Factory make) { registry().push_back({name, std::move(make)}); }
};

// Widgets: a QApplication set up as the program sets up its own. Core: a plain
// QCoreApplication with the program's locale, for tests of logic alone.
enum class App { Widgets, Core };

// Runs the registered classes; fixtures names the folder that fixture() reads.
int runRegistered(int argc, char** argv, const QString& fixtures, App app);

// Folder beside the test sources that holds its fixture files.
QString fixture(const QString& name);

// Writes a picture into the gallery (build/gallery/<name>) when asked to, with
// KVENTAL_GALLERY=1 in the environment; a plain run writes nothing. True when
// the picture was written or none was asked for.
bool saveToGallery(const QImage& picture, const QString& name);
bool saveToGallery(const QPixmap& picture, const QString& name);

// Returns once every event posted so far (repaints included) has been handled,
// however long a loaded machine takes for it.
bool handlePostedEvents();

} // namespace kvtest

#define KV_TEST(Class)                                                                             \
    static const kvtest::Registrar kvRegistrar##Class(                                             \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });
