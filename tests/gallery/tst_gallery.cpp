// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// Opens every window with a fixed clock and a fixture settings file, through
// the commands of the main window, and, run with KVENTAL_GALLERY=1, writes a
// PNG of each into build/gallery for looking at them; then every one again in
// English, as <name>_en.png, and those of the pass at a device pixel ratio of 2
// as well.
#include "testmain.h"

#include "core/language.h"
#include "inifile.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <QTimer>

namespace {

// The main window over the fixture settings file, with today fixed.
struct Gallery : kvtest::MainWindowFixture {
    Gallery() : MainWindowFixture(kvtest::readFile(kvtest::fixture(QStringLiteral("MY11.INI")))) {}
};

// Whether a window's opening animation (a timer named Timer1 that stops by
// itself) has run out; windows without one are ready at once.
bool openingDone(QWidget* window)
{
    auto* opening = window->findChild<QTimer*>(QStringLiteral("Timer1"));
    return !opening || !opening->isActive();
}

} // namespace

// What every pass of the gallery shares: its language, set for the whole pass
// and marking the name of every picture ("_en"), and the photographing of the
// windows that the commands of the main window open.
class GalleryPass : public QObject {
    Q_OBJECT
public:
    explicit GalleryPass(kv::Language language) : m_language(language) {}

protected:
    bool save(QWidget& window, const QString& name) const
    {
        const QString mark =
            m_language == kv::Language::English ? QStringLiteral("_en") : QString();
        return kvtest::saveToGallery(window.grab(), name + mark + QStringLiteral(".png"));
    }

    // Runs a command of the main window and photographs the window it opens
    // once it has settled: on the screen, its opening run out where asked, and
    // looking the same after every pending event has been handled.
    void photograph(const char* command, const QString& name, bool waitForOpening = false,
                    const std::function<void(QWidget*)>& prepare = {})
    {
        Gallery g;
        QVERIFY(g.show());
        bool saved = false;
        g.form->setChildWindowHook([&](QWidget* w) {
            QTimer::singleShot(0, w, [&, w] {
                QImage last;
                const auto settled = [&] {
                    if (waitForOpening && !openingDone(w))
                        return false;
                    const QImage now = w->grab().toImage();
                    const bool same = now == last;
                    last = now;
                    return same;
                };
                if (QTest::qWaitForWindowExposed(w) && QTest::qWaitFor(settled, 10000)) {
                    if (prepare)
                        prepare(w);
                    saved = save(*w, name);
                }
                w->close();
            });
        });
        auto* action = g.find<QAction>(command);
        QVERIFY(action);
        action->trigger();
        QVERIFY2(saved, qPrintable(name));
    }

private Q_SLOTS:
    void initTestCase() { kv::applyLanguage(m_language); }
    void cleanupTestCase() { kv::applyLanguage(kv::Language::Russian); }

private:
    kv::Language m_language;
};

class TestGallery : public GalleryPass {
    Q_OBJECT
public:
    explicit TestGallery(kv::Language language = kv::Language::Russian) : GalleryPass(language) {}

private Q_SLOTS:
    void mainWindow()
    {
        Gallery g;
        QVERIFY(g.show());
        QVERIFY(save(*g.form, QStringLiteral("main")));
        g.form->resize(900, 420);
        QVERIFY(save(*g.form, QStringLiteral("main-wide")));
    }

    void forecastWindow() { photograph("N9", QStringLiteral("gallery-forecast")); }
    void aboutWindow() { photograph("N1", QStringLiteral("gallery-about")); }
    void personEditor() { photograph("N3", QStringLiteral("gallery-personeditor")); }
    void personEditorAdding()
    {
        // The lower panel, where a person's date and name are typed.
        photograph("N3", QStringLiteral("gallery-personeditor-adding"), false, [](QWidget* w) {
            w->findChild<QAbstractButton*>(QStringLiteral("SB_Add"))->click();
            QVERIFY(kvtest::handlePostedEvents());
        });
    }
    void compareWindow() { photograph("N8", QStringLiteral("gallery-compare")); }
    void printWindow() { photograph("N5", QStringLiteral("gallery-print"), true); }
    // The whole composed page, its month line and legend at the foot included.
    void monthPage()
    {
        photograph("N5", QStringLiteral("gallery-print"), true, [this](QWidget* w) {
            QVERIFY(save(*w->findChild<QWidget*>(QStringLiteral("PaintBox1")),
                         QStringLiteral("gallery-monthpage")));
        });
    }
    void specialDaysWindow() { photograph("specialDays", QStringLiteral("gallery-specialdays")); }
    void overviewWindow() { photograph("overview", QStringLiteral("gallery-overview")); }
    void remindersWindow() { photograph("reminders", QStringLiteral("gallery-reminders")); }
};

// The same at a device pixel ratio of 2, as ctest runs it a second time with
// QT_SCALE_FACTOR=2 ("gallery_scale2"); at ratio 1 there is nothing to show.
class TestGalleryScale2 : public GalleryPass {
    Q_OBJECT
public:
    explicit TestGalleryScale2(kv::Language language = kv::Language::Russian)
        : GalleryPass(language)
    {
    }

private Q_SLOTS:
    void init()
    {
        if (qApp->devicePixelRatio() < 2.0)
            QSKIP("the application runs at device pixel ratio 1");
    }

    void mainWindow()
    {
        Gallery g;
        QVERIFY(g.show());
        QCOMPARE(g.form->devicePixelRatioF(), 2.0);
        // The chart is drawn at the screen's resolution, not blown up.
        const QImage chart = g.form->lastChart().chart;
        QCOMPARE(chart.devicePixelRatio(), 2.0);
        QCOMPARE(chart.size(), g.find<QWidget>("Image11")->size() * 2);
        QCOMPARE(g.form->grab().size(), g.form->size() * 2);
        QVERIFY(save(*g.form, QStringLiteral("main-x2")));
    }

    void printWindow() { photograph("N5", QStringLiteral("gallery-print-x2"), true); }
    void monthPage()
    {
        photograph("N5", QStringLiteral("gallery-print-x2"), true, [this](QWidget* w) {
            QVERIFY(save(*w->findChild<QWidget*>(QStringLiteral("PaintBox1")),
                         QStringLiteral("gallery-monthpage-x2")));
        });
    }
    void aboutWindow() { photograph("N1", QStringLiteral("gallery-about-x2")); }
};

// Every window of the gallery in English, as <name>_en.png.
class TestGalleryEnglish : public TestGallery {
    Q_OBJECT
public:
    TestGalleryEnglish() : TestGallery(kv::Language::English) {}
};

class TestGalleryScale2English : public TestGalleryScale2 {
    Q_OBJECT
public:
    TestGalleryScale2English() : TestGalleryScale2(kv::Language::English) {}
};

KV_TEST(TestGalleryScale2)
KV_TEST(TestGallery)
KV_TEST(TestGalleryEnglish)
KV_TEST(TestGalleryScale2English)
#include "tst_gallery.moc"
