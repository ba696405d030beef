#pragma once

#include <QObject>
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

// Folder beside the test sources that holds its fixture files.
QString fixture(const QString& name);

// Where the gallery test and any test that writes pictures puts them.
QString galleryDir();

} // namespace kvtest

#define KV_TEST(Class)                                                                             \
    static const kvtest::Registrar kvRegistrar##Class(                                             \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });
