// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "print/printwindow.h"

#include "controls/ellipsebutton.h"
#include "controls/formkit.h"
#include "controls/panelkelv.h"
#include "controls/retranslator.h"
#include "core/appinfo.h"
#include "core/datevalue.h"
#include "core/palette.h"
#include "core/savefile.h"
#include "print/monthpage.h"
#include "print/pageview.h"
#include "print/printing.h"
#include "print/printsystem.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace kv {

namespace {

// The window's outer size 378 x 439 less a classic frame.
constexpr QSize ClientSize(370, 407);
constexpr int RevealStep = 4;
constexpr int ComposeRadius = 38; // the seventh tick
constexpr int RectangleRadius = 100;

QString defaultAskSaveFile(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, TForm3::tr("Сохранить страницу в PDF-файл"), suggested,
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void defaultShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, appTitle(), text);
}

void defaultShowNotice(QWidget* parent, const QString& text, const std::function<void()>& openFile)
{
    QMessageBox box(QMessageBox::Information, appTitle(), text, QMessageBox::Ok, parent);
    QPushButton* open = nullptr;
    if (openFile)
        open = box.addButton(TForm3::tr("Открыть"), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (open && box.clickedButton() == open)
        openFile();
}

TzelEllipseButton* makeEllipseButton(QWidget* parent, const QString& caption)
{
    auto* button = new TzelEllipseButton(parent);
    button->setCaption(caption);
    button->setColor(clBtnFace);
    return button;
}

// An editable list whose typed text never becomes an item.
QComboBox* makeEditableList(QWidget* parent, const QString& accessibleName)
{
    auto* list = new QComboBox(parent);
    list->setAccessibleName(accessibleName);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

// A text in the source language; the retranslator puts it into the language installed.
QString source(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TForm3::TForm3(PrintHost& host, Clock& clock, QWidget* parent, bool paintedShape)
    : QDialog(parent), m_host(host), m_clock(clock), m_composer(host),
      m_page(PageWidth, PageHeight, QImage::Format_RGB32),
      m_systemPrinters(std::make_unique<CupsPrintSystem>()), m_printSystem(m_systemPrinters.get()),
      m_askSaveFile(defaultAskSaveFile), m_showMessage(defaultShowMessage),
      m_showNotice(defaultShowNotice),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      m_paintedShape(paintedShape)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(source(QT_TR_NOOP("Предпросмотр и Печать")));
    keepClassicLook(*this);
    setColour(this, QPalette::Window, clInfoBk);
    setAutoFillBackground(!m_paintedShape);
    if (m_paintedShape)
        setAttribute(Qt::WA_TranslucentBackground);
    m_page.fill(Qt::white);

    buildControls();
    fillPrinterList();
    resize(ClientSize);
    setReveal();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &TForm3::Timer1Timer);
    Timer1->start();
    new Retranslator(this, {"kv::TForm3"});
    fitCaptions();
}

TForm3::~TForm3() = default;

void TForm3::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    m_scrollContent = new QWidget;
    m_scrollContent->setAutoFillBackground(true);
    setColour(m_scrollContent, QPalette::Window, clInfoBk);

    PaintBox1 = place(new PageView(m_scrollContent), "PaintBox1", 0, 0, PageWidth, PageHeight);
    PaintBox1->setAccessibleName(source(QT_TR_NOOP("Страница месяца")));
    PaintBox1->follow(&m_page, &m_composer.content());
    PaintBox1->hide();
    Image1 = place(new PageView(m_scrollContent), "Image1", 8, 8, 153, 185);
    Image1->setAccessibleName(source(QT_TR_NOOP("Страница в размере листа")));
    Image1->hide();
    Label1 = placeLabel(m_scrollContent, "Label1", QStringLiteral("Wait"), 136, 184);
    QFont waitFont = pageFont(18);
    waitFont.setBold(true);
    Label1->setFont(waitFont);
    Label1->adjustSize();
    Label1->hide();
    ScrollBox1->setWidget(m_scrollContent);
    layout->addWidget(ScrollBox1, 1);

    auto* tpanel_kelv1 = new tpanel_kelv(this);
    tpanel_kelv1->setObjectName(QStringLiteral("tpanel_kelv1"));
    tpanel_kelv1->setFixedHeight(36);
    // Panels keep the button face colour of their own, not the window's.
    setColour(tpanel_kelv1, QPalette::Window, clBtnFace);
    layout->addWidget(tpanel_kelv1);

    auto* zelEllipseButton1 =
        place(makeEllipseButton(tpanel_kelv1, source(QT_TR_NOOP("Предпросмотр"))),
              "zelEllipseButton1", 8, 2, 105, 32);
    connect(zelEllipseButton1, &TzelEllipseButton::clicked, this, &TForm3::SpeedButton2Click);

    auto* tpanel_kelv2 = place(new tpanel_kelv(tpanel_kelv1), "tpanel_kelv2", 216, 3, 146, 30);
    L_M = placeLabel(tpanel_kelv2, "L_M", source(QT_TR_NOOP("Месяц")), 72, -4);
    L_Y = placeLabel(tpanel_kelv2, "L_Y", source(QT_TR_NOOP("Год")), 2, -2);
    placeLabel(tpanel_kelv2, "L_Year", QString::number(m_clock.today().year()), 2, 14);
    CB_Manz = place(new QComboBox(tpanel_kelv2), "CB_Manz", 41, 8, 96, 21);
    CB_Manz->setAccessibleName(source(QT_TR_NOOP("Месяц")));
    CB_Manz->setMaxVisibleItems(12);
    fillMonthList();
    CB_Manz->setCurrentIndex(m_clock.today().month() - 1);

    ComboBox1 = place(makeEditableList(tpanel_kelv1, source(QT_TR_NOOP("Масштаб"))), "ComboBox1",
                      160, 8, 53, 21);
    ComboBox1->addItems({QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%")});
    ComboBox1->setCurrentIndex(1);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TForm3::ComboBox1Change);

    auto* zelEllipseButton2 = place(makeEllipseButton(tpanel_kelv1, source(QT_TR_NOOP("Печать"))),
                                    "zelEllipseButton2", 104, 0, 50, 34);
    connect(zelEllipseButton2, &TzelEllipseButton::clicked, this, &TForm3::SpeedButton3Click);

    auto* Button1 = place(new QPushButton(source(QT_TR_NOOP("Принтер")), tpanel_kelv1), "Button1",
                          363, 8, 49, 25);
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

    ComboBox2 = place(makeEditableList(tpanel_kelv1, source(QT_TR_NOOP("Принтер"))), "ComboBox2",
                      364, 8, 169, 21);
    connect(ComboBox2, &QComboBox::currentTextChanged, this, &TForm3::Button1Click);

    // Tab reads the window as it is laid out: the page, then the bar from left
    // to right.
    QWidget* const chain[] = {ScrollBox1, zelEllipseButton1, zelEllipseButton2,
                              ComboBox1,  CB_Manz,           ComboBox2};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    updateContentSize();
}

void TForm3::setPrintSystem(PrintSystem& system)
{
    m_printSystem = &system;
    m_systemPrinters.reset();
    fillPrinterList();
}

void TForm3::fillMonthList()
{
    const QLocale locale = m_host.locale();
    const QSignalBlocker quiet(CB_Manz);
    const int chosen = CB_Manz->currentIndex();
    CB_Manz->clear();
    for (int month = 1; month <= 12; ++month)
        CB_Manz->addItem(monthListName(month, locale));
    CB_Manz->setCurrentIndex(chosen);
}

void TForm3::fitCaptions()
{
    // The retranslator has just set the captions; each label takes its text's size.
    for (QLabel* label : {L_M, L_Y})
        label->adjustSize();
}

void TForm3::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The month names follow the language's locale; the list's own entries
    // follow its words, and the choice stays as it was.
    fitCaptions();
    fillMonthList();
    ComboBox2->setItemText(pdfEntryIndex(), tr("PDF-файл"));
    if (ComboBox2->currentIndex() < 0 && ComboBox2->currentText() == m_printersPrompt)
        ComboBox2->setEditText(tr("принтеры"));
    m_printersPrompt = tr("принтеры");
}

void TForm3::fillPrinterList()
{
    m_printers = m_printSystem->printers();
    ComboBox2->clear();
    ComboBox2->addItems(m_printers);
    ComboBox2->addItem(tr("PDF-файл"));
    // With no printer at all the file is the only way out, chosen from the
    // start: the list lies beyond the window's edge at its starting size.
    if (m_printers.isEmpty()) {
        ComboBox2->setCurrentIndex(pdfEntryIndex());
    } else {
        ComboBox2->setCurrentIndex(-1);
        ComboBox2->setEditText(tr("принтеры"));
    }
    m_printersPrompt = tr("принтеры");
    Button1Click();
}

int TForm3::pdfEntryIndex() const
{
    return static_cast<int>(m_printers.size());
}

QString TForm3::suggestedPdfPath() const
{
    return kv::suggestedPdfPath(m_clock.today().year(), CB_Manz->currentIndex() + 1,
                                m_host.locale());
}

void TForm3::setReveal()
{
    const int cx = static_cast<int>(roundHalfEven(width() / 2.0));
    const int cy = static_cast<int>(roundHalfEven(height() / 2.0));
    setShown(QRegion(cx - RevealRadiusX, cy - RevealRadiusY, 2 * RevealRadiusX, 2 * RevealRadiusY,
                     QRegion::Ellipse));
}

void TForm3::setShown(const QRegion& region)
{
    m_shown = region;
    if (!m_paintedShape) {
        setMask(region);
        return;
    }
    if (shownWhole()) {
        // The whole window, as any other: input everywhere, and the frame back.
        m_shown = QRegion(rect());
        clearMask();
        if (QWindow* window = windowHandle())
            window->setFlags(windowFlags());
    } else {
        setMask(region);
    }
    applyPaintedShape();
    update();
}

bool TForm3::shownWhole() const
{
    return (QRegion(rect()) - m_shown).isEmpty();
}

void TForm3::applyPaintedShape()
{
    // The children paint themselves, so each is held to the part of the oval
    // over it; what a child's mask leaves out its own children do not paint.
    const bool whole = shownWhole();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (whole) {
            child->clearMask();
            continue;
        }
        QRegion part = m_shown.translated(-child->pos()) & QRegion(child->rect());
        // An empty mask is no mask: a child the oval has not reached yet gets
        // one that lies beside it.
        if (part.isEmpty())
            part = QRegion(-1, -1, 1, 1);
        child->setMask(part);
    }
}

void TForm3::showEvent(QShowEvent* event)
{
    // The window opens as the oval alone: without a frame until it is whole.
    // Set on the platform's window before it first shows, so that the widget
    // keeps its own flags for the window it becomes.
    if (m_paintedShape && !shownWhole())
        if (QWindow* window = windowHandle())
            window->setFlags(windowFlags() | Qt::FramelessWindowHint);
    QDialog::showEvent(event);
}

void TForm3::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!m_paintedShape)
        return;
    // Only the shown part is painted; the rest of the window stays transparent.
    QPainter painter(this);
    painter.setClipRegion(m_shown);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

void TForm3::Timer1Timer()
{
    RevealRadiusX += RevealStep;
    RevealRadiusY += RevealStep;
    setReveal();
    if (RevealRadiusX > width() && RevealRadiusY > height())
        Timer1->stop();
    // From the event loop rather than from inside this tick: a timer does not
    // fire again while its own handler runs, and the oval keeps growing while
    // the page is composed.
    if (RevealRadiusX == ComposeRadius)
        QTimer::singleShot(0, this, &TForm3::SpeedButton2Click);
}

void TForm3::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (RevealRadiusX >= RectangleRadius)
        setShown(QRegion(rect()));
    else if (m_paintedShape)
        applyPaintedShape(); // the children have moved under the oval
}

void TForm3::SpeedButton2Click()
{
    if (MonthPageComposer::composing()) {
        // A press during a composition composes again once it has ended.
        m_previewPending = true;
        return;
    }
    // "Wait" only before the first composition; a later one shows the last
    // caption until its own first day replaces it.
    Label1->show();
    Label1->raise();
    updateContentSize();

    MonthPageComposer::Hooks hooks;
    hooks.progress = [this](int percent) {
        ProgressPercent = static_cast<quint16>(percent);
        Label1->setText(QString::number(ProgressPercent) + QStringLiteral(" %"));
        Label1->adjustSize();
    };
    hooks.pageShown = [this](bool shown) {
        PaintBox1->setVisible(shown && Image1->isHidden());
        updateContentSize();
    };
    hooks.pageChanged = [this] { PaintBox1->update(); };
    const MonthPageComposer::Request request{
        m_clock.today().year(), CB_Manz->currentIndex() + 1,
        monthLine(L_M->text(), CB_Manz->currentText(), m_clock.today().year()),
        PaintBox1->devicePixelRatioF()};
    m_composer.compose(m_page, request, hooks);

    // The paper-size view shows the new page, not the one before it.
    if (!Image1->isHidden())
        SpeedButton4Click();
    Label1->hide();
    ProgressPercent = 0;
    updateContentSize();
    runPending();
}

void TForm3::runPending()
{
    if (m_previewPending) {
        m_previewPending = false;
        QTimer::singleShot(0, this, &TForm3::SpeedButton2Click);
        return;
    }
    if (m_printPending) {
        m_printPending = false;
        QTimer::singleShot(0, this, &TForm3::SpeedButton3Click);
    }
}

void TForm3::ComboBox1Change()
{
    const int index = ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly);
    Image1->show();
    PaintBox1->hide();
    if (index == 0) {
        ScaleDivisor = 1;
    } else if (index == 1) {
        Image1->hide();
        PaintBox1->show();
    } else if (index == 2) {
        ScaleDivisor = 2;
    }
    SpeedButton4Click();
}

void TForm3::SpeedButton4Click()
{
    // The PDF entry, and no printer at all, take the PDF file's sheet.
    const QString printer =
        chosenPrinterName(m_printers, m_printSystem->defaultPrinter(), m_printerIndex);
    const QSize millimetres =
        printer.isEmpty() ? pdfSheetMillimetres() : m_printSystem->pageMillimetres(printer);
    const QSize size = paperViewSize(millimetres, logicalDpiX(), ScaleDivisor);
    Image1->setImage(paperView(m_page, m_composer.content(), size, devicePixelRatioF()));
    Image1->resize(size);
    updateContentSize();
}

void TForm3::updateContentSize()
{
    QRect extent;
    for (const QWidget* child : std::initializer_list<const QWidget*>{PaintBox1, Image1, Label1})
        if (!child->isHidden())
            extent = extent.united(child->geometry());
    m_scrollContent->resize(std::max(extent.right() + 1, 1), std::max(extent.bottom() + 1, 1));
}

void TForm3::Button1Click()
{
    m_printerIndex = ComboBox2->findText(ComboBox2->currentText(), Qt::MatchExactly);
}

void TForm3::SpeedButton3Click()
{
    if (MonthPageComposer::composing()) {
        // Prints the finished page once the composition has ended.
        m_printPending = true;
        return;
    }
    m_composer.addCreditLine(m_page);
    PaintBox1->update();
    if (m_printerIndex == pdfEntryIndex())
        printToPdf();
    else
        printToPrinter();
}

bool TForm3::printToPdf()
{
    const QString path = m_askSaveFile(this, suggestedPdfPath());
    if (path.isEmpty())
        return false;
    // The printer opens the name it is given and writes through a link there;
    // the page is drawn into a scratch file and then put in place whole.
    QTemporaryDir scratch;
    const QString draft = scratch.filePath(QStringLiteral("page.pdf"));
    bool drawnWhole = false;
    if (scratch.isValid()) {
        QPdfWriter printer(draft);
        preparePdfWriter(printer);
        drawnWhole = printMonthPage(printer, m_composer.content());
    }
    QString reason;
    QFile drawn(draft);
    if (!drawnWhole || !drawn.open(QIODevice::ReadOnly) ||
        !saveAtomically(path, drawn.readAll(), &reason)) {
        report(reason.isEmpty() ? tr("Не удалось записать PDF-файл «%1».").arg(path)
                                : tr("Не удалось записать PDF-файл «%1»:\n%2").arg(path, reason));
        return false;
    }
    notify(tr("Страница сохранена в PDF-файл:\n%1").arg(QDir::toNativeSeparators(path)), path);
    return true;
}

bool TForm3::printToPrinter()
{
    // The PDF entry never comes here: SpeedButton3Click writes the file instead.
    const QString name =
        chosenPrinterName(m_printers, m_printSystem->defaultPrinter(), m_printerIndex);
    if (name.isEmpty()) {
        report(tr("Не найден ни один принтер.\nЧтобы сохранить страницу в файл, "
                  "выберите в списке принтеров «%1».")
                   .arg(tr("PDF-файл")));
        return false;
    }
    const PrintOutcome outcome = m_printSystem->print(name, m_composer.content());
    if (!outcome.printed) {
        report(outcome.message);
        return false;
    }
    notify(outcome.message);
    return true;
}

void TForm3::report(const QString& text)
{
    m_showMessage(this, text);
}

void TForm3::notify(const QString& text, const QString& writtenFile)
{
    std::function<void()> openFile;
    if (!writtenFile.isEmpty())
        openFile = [this, writtenFile] { m_openUrl(QUrl::fromLocalFile(writtenFile)); };
    m_showNotice(this, text, openFile);
}

} // namespace kv
