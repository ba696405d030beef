// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "controls/formkit.h"
#include "core/clock.h"
#include "print/monthcomposer.h"

#include <QDialog>
#include <QImage>
#include <QRegion>
#include <QUrl>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QTimer;

namespace kv {

class PageView;
class PrintSystem;

// The preview and print window: the month page of the selected person, the
// month choice, three scales, the printer list (ending with a PDF file) and
// printing. It opens as a growing oval and composes the page by itself.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    // Asks where the PDF goes, suggesting a path; empty means cancelled.
    using SaveFileAsker = std::function<QString(QWidget* parent, const QString& suggested)>;
    // Shows a failure to the user.
    using MessageSink = std::function<void(QWidget* parent, const QString& text)>;
    // Tells the user where the page went; a written file comes with a way to
    // open it (openFile), which the notice calls when the user asks.
    using NoticeSink = std::function<void(QWidget* parent, const QString& text,
                                          const std::function<void()>& openFile)>;
    // Hands a file to the desktop; QDesktopServices::openUrl unless replaced.
    using UrlOpener = std::function<bool(const QUrl&)>;

    // paintedShape: where a mask does not shape a window (Wayland) the window
    // opens translucent and without a frame, painting only the growing oval,
    // with the mask as its input region; once the oval covers it, it is a
    // whole framed window again. Elsewhere the mask shapes it.
    TForm3(PrintHost& host, Clock& clock, QWidget* parent = nullptr,
           bool paintedShape = !masksShapeWindows());
    ~TForm3() override;

    void setSaveFileAsker(SaveFileAsker asker) { m_askSaveFile = std::move(asker); }
    void setMessageSink(MessageSink sink) { m_showMessage = std::move(sink); }
    void setNoticeSink(NoticeSink sink) { m_showNotice = std::move(sink); }
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    // Replaces the system's printers (which the window uses from its creation)
    // and lists the new ones; the system must outlive the window.
    void setPrintSystem(PrintSystem& system);

    // The month page (553 x 757).
    const QImage& page() const { return m_page; }
    // What the page shows, as printing draws it.
    const PageContent& pageContent() const { return m_composer.content(); }
    const MonthLayout& layout() const { return m_composer.layout(); }
    int progressPercent() const { return ProgressPercent; }
    int scaleDivisor() const { return ScaleDivisor; }
    int revealRadiusX() const { return RevealRadiusX; }
    int revealRadiusY() const { return RevealRadiusY; }
    bool paintedShape() const { return m_paintedShape; }
    // The part of the window shown (and taking input) now: the growing oval,
    // or the whole window.
    QRegion shownRegion() const { return m_shown; }
    // The index chosen in the printer list; -1 is the system's default printer.
    int printerIndex() const { return m_printerIndex; }
    int pdfEntryIndex() const;
    QString suggestedPdfPath() const;

public Q_SLOTS:
    // Composes the page for the chosen month of the current year.
    void SpeedButton2Click();
    // Prints the page on the chosen printer, or into a PDF file.
    void SpeedButton3Click();
    // Makes the paper-size view.
    void SpeedButton4Click();
    void ComboBox1Change();
    // Takes the printer chosen in the list.
    void Button1Click();
    void Timer1Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void fillMonthList();
    void fitCaptions();
    void fillPrinterList();
    void setReveal();
    void setShown(const QRegion& region);
    bool shownWhole() const;
    void applyPaintedShape();
    void runPending();
    void updateContentSize();
    bool printToPdf();
    bool printToPrinter();
    void report(const QString& text);
    void notify(const QString& text, const QString& writtenFile = QString());

    PrintHost& m_host;
    Clock& m_clock;
    MonthPageComposer m_composer;
    QImage m_page;
    std::unique_ptr<PrintSystem> m_systemPrinters;
    PrintSystem* m_printSystem = nullptr;
    QStringList m_printers;
    // The words that the printer list shows until a printer is chosen.
    QString m_printersPrompt;
    int m_printerIndex = -1;
    bool m_previewPending = false;
    bool m_printPending = false;
    SaveFileAsker m_askSaveFile;
    MessageSink m_showMessage;
    NoticeSink m_showNotice;
    UrlOpener m_openUrl;
    bool m_paintedShape = false;
    QRegion m_shown;

    // The controls that the handlers use; the others live on as children only.
    QLabel* L_M = nullptr;
    QLabel* L_Y = nullptr;
    QComboBox* CB_Manz = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QWidget* m_scrollContent = nullptr;
    PageView* PaintBox1 = nullptr;
    PageView* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

    // The window opens as a 20 x 20 oval.
    quint16 ProgressPercent = 0;
    quint16 ScaleDivisor = 1;
    qint32 RevealRadiusX = 10;
    qint32 RevealRadiusY = 10;
};

} // namespace kv
