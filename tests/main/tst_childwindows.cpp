// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "inifile.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace kv;
using namespace kvtest;

namespace {

struct Opened {
    QString name;
    bool parented = false;
    Qt::WindowModality modality = Qt::NonModal;
    bool fixedSize = false;
    bool offersMaximise = false;
    QWidget* parent = nullptr;
};

// Notes every window shown while a command runs, as it stands when shown,
// and closes it once its own event loop runs, so that the command returns.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(QWidget* main) : m_main(main) { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }

    QList<Opened> opened;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(object);
        if (event->type() != QEvent::Show || !w || !w->isWindow() || w == m_main ||
            qobject_cast<QMenu*>(w) || w->windowType() == Qt::ToolTip ||
            w->windowType() == Qt::Popup)
            return false;
        Opened o;
        o.name =
            QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        o.parent = w->parentWidget();
        o.parented = o.parent != nullptr;
        o.modality = w->windowModality();
        o.fixedSize = w->minimumSize() == w->maximumSize();
        o.offersMaximise = w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
        opened << o;
        QTimer::singleShot(0, w, [w] {
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            else
                w->close();
        });
        return false;
    }

private:
    QWidget* m_main;
};

} // namespace

// Every window the main window's commands open is modal and owned by the
// window that opened it, so that no compositor puts the main window over it,
// and a window of fixed size does not offer to maximise.
class TestChildWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modalWindowsHaveTheirParent_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("nobody");
        QTest::newRow("about") << "Menu_about" << false;
        QTest::newRow("print") << "Menu_print" << false;
        QTest::newRow("person editor") << "Add_Name" << false;
        QTest::newRow("comparison") << "N8" << false;
        QTest::newRow("forecast") << "N9" << false;
        QTest::newRow("forecast of nobody") << "N9" << true;
        QTest::newRow("special days") << "specialDays" << false;
        QTest::newRow("overview") << "overview" << false;
        QTest::newRow("reminders") << "reminders" << false;
        QTest::newRow("import") << "Menu_import" << false;
        QTest::newRow("export") << "Menu_export" << false;
    }
    void modalWindowsHaveTheirParent()
    {
        QFETCH(QString, command);
        QFETCH(bool, nobody);
        MainWindowFixture f(nobody ? settingsIni({})
                                   : settingsIni({{QStringLiteral("Анна"), QDate(1980, 2, 1)}}));
        QVERIFY(f.show());
        auto* action = f.form->findChild<QAction*>(command);
        QVERIFY(action);
        WindowWatch watch(f.form.get());
        action->trigger();
        QVERIFY(!watch.opened.isEmpty());
        for (const Opened& o : std::as_const(watch.opened)) {
            QVERIFY2(o.parented, qPrintable(o.name));
            QVERIFY2(o.modality != Qt::NonModal, qPrintable(o.name));
            QVERIFY2(!o.fixedSize || !o.offersMaximise, qPrintable(o.name));
        }
        // The first is the command's own window, owned by the main window.
        QCOMPARE(watch.opened.front().parent, f.form.get());
    }

    // The windows of a fixed size, each with the flags its class sets.
    void fixedWindowsOfferNoMaximise_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("about") << "Menu_about";
        QTest::newRow("person editor") << "Add_Name";
        QTest::newRow("comparison") << "N8";
        QTest::newRow("forecast") << "N9";
    }
    void fixedWindowsOfferNoMaximise()
    {
        QFETCH(QString, command);
        MainWindowFixture f(settingsIni({{QStringLiteral("Анна"), QDate(1980, 2, 1)}}));
        QVERIFY(f.show());
        WindowWatch watch(f.form.get());
        f.form->findChild<QAction*>(command)->trigger();
        QVERIFY(!watch.opened.isEmpty());
        QVERIFY(watch.opened.front().fixedSize);
        QVERIFY(!watch.opened.front().offersMaximise);
    }
};

KV_TEST(TestChildWindows)
#include "tst_childwindows.moc"
