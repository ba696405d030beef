// Opens every window with a fixed clock and a fixture settings file, through
// the commands of the main window, and writes a PNG of each into the build
// tree for looking at them.
#include "testmain.h"

#include "main/mainwindow.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

    static bool save(QWidget& window, const QString& name)
    {
        const QString file =
            kvtest::galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png");
        return window.grab().save(file);
    }

    // Runs a command of the main window and photographs the window it opens
    // once it has settled for the given time.
    void photograph(const char* command, const QString& name, int settleMs,
                    const std::function<void(QWidget*)>& prepare = {})
    {
        TForm1 form(m_clock, settings());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        bool saved = false;
        form.setChildWindowHook([&](QWidget* w) {
            QTimer::singleShot(settleMs, w, [&, w] {
                if (prepare)
                    prepare(w);
                saved = save(*w, name);
                w->close();
            });
        });
        auto* action = form.findChild<QAction*>(QLatin1String(command));
        QVERIFY(action);
        action->trigger();
        QVERIFY2(saved, qPrintable(name));
    }

private Q_SLOTS:
    void initTestCase() { m_clock.setFixedToday(QDate(2026, 12, 13)); }

    void mainWindow()
    {
        TForm1 form(m_clock, settings());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(save(form, QStringLiteral("main")));
        form.resize(900, 420);
        QVERIFY(save(form, QStringLiteral("main-wide")));
    }

    void forecastWindow() { photograph("N9", QStringLiteral("gallery-forecast"), 50); }
    void aboutWindow() { photograph("N1", QStringLiteral("gallery-about"), 50); }
    void personEditor() { photograph("N3", QStringLiteral("gallery-personeditor"), 50); }
    void compareWindow() { photograph("N8", QStringLiteral("gallery-compare"), 50); }
    void printWindow() { photograph("N5", QStringLiteral("gallery-print"), 1500); }
};

KV_TEST(TestGallery)
#include "tst_gallery.moc"
