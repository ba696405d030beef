#include "testmain.h"

#include "main/appsetup.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstring>

namespace kvtest {

std::vector<Registration>& registry()
{
    static std::vector<Registration> all;
    return all;
}

QString fixture(const QString& name)
{
    return QStringLiteral(KVENTAL_FIXTURES) + QLatin1Char('/') + name;
}

QString galleryDir()
{
    const QString dir = QStringLiteral(KVENTAL_GALLERY_DIR);
    QDir().mkpath(dir);
    return dir;
}

} // namespace kvtest

int main(int argc, char** argv)
{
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
    QApplication app(restCount, rest.data());
    kv::setupApplication(app);

    int failures = 0;
    for (const auto& reg : kvtest::registry()) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(reg.name)))
            continue;
        const std::unique_ptr<QObject> test = reg.make();
        failures += QTest::qExec(test.get(), restCount, rest.data());
    }
    return failures == 0 ? 0 : 1;
}
