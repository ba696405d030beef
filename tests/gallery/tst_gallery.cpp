// Opens every window with a fixed clock and a fixture settings file and writes
// a PNG of each into the build tree, for looking at them.
#include "testmain.h"

#include "main/mainwindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;

class TestGallery : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    Clock m_clock;

    QString settings()
    {
        const QString path = m_dir.filePath(QStringLiteral("MY11.INI"));
        QFile::remove(path);
        QFile::copy(kvtest::fixture(QStringLiteral("MY11.INI")), path);
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    static void save(QWidget& window, const QString& name)
    {
        const QString file =
            kvtest::galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png");
        QVERIFY2(window.grab().save(file), qPrintable(file));
    }

private Q_SLOTS:
    void initTestCase() { m_clock.setFixedToday(QDate(2026, 12, 13)); }

    void mainWindow()
    {
        TForm1 form(m_clock, settings());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        save(form, QStringLiteral("main"));
        form.resize(900, 420);
        save(form, QStringLiteral("main-wide"));
    }
};

KV_TEST(TestGallery)
#include "tst_gallery.moc"
