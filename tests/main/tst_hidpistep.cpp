// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The main window's day steps on a screen with two device pixels to a pixel,
// where the chart is repainted only where it changed.
#include "testmain.h"

#include "controls/kelv1image.h"
#include "inifile.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QPaintEvent>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// Remembers the region of each paint a widget receives.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

QImage backingStoreImage(QWidget& window)
{
    const auto* image = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    return image ? image->convertToFormat(QImage::Format_RGB32) : QImage();
}

} // namespace

class TestHiDpiStep : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        if (qApp->devicePixelRatio() < 2.0)
            QSKIP("the application runs at device pixel ratio 1");
    }

    // After every step the screen's picture is the window drawn whole, though
    // the chart was repainted only in part.
    void stepsRepaintOnlyWhatChanged()
    {
        kvtest::MainWindowFixture main(
            kvtest::settingsIni({{QStringLiteral("Зарен Ольвин"), QDate(1976, 6, 15)}}));
        kv::TForm1& form = *main.form;
        form.resize(900, 500);
        QVERIFY(main.show());
        QTRY_VERIFY(!backingStoreImage(form).isNull());
        auto* chart = main.find<kv::TKelv1_Image>("Image11");
        auto* paints = new PaintRecorder(chart);
        const QRegion whole(chart->rect());
        int partial = 0;
        for (int i = 0; i < 10; ++i) {
            if (i == 4)
                main.find<QSpinBox>("SpinEdit2")->setValue(12);
            if (i == 7)
                main.find<QCheckBox>("Cb_intuit")->click();
            main.find<QToolButton>(i % 3 == 2 ? "SB2" : "SB1")->click();
            paints->regions.clear();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QVERIFY2(!paints->regions.isEmpty(), qPrintable(QString::number(i)));
            for (const QRegion& r : paints->regions)
                partial += r != whole ? 1 : 0;
            const QImage drawn = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(backingStoreImage(form) == drawn, qPrintable(QString::number(i)));
        }
        QVERIFY(partial >= 5);
    }
};

KV_TEST(TestHiDpiStep)
#include "tst_hidpistep.moc"
