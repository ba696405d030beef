// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "about/aboutwindow.h"

#include "controls/formkit.h"
#include "controls/pixelellipse.h"
#include "controls/retranslator.h"
#include "core/appinfo.h"
#include "core/palette.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

namespace kv {

namespace {

constexpr QSize ClientSize(248, 166);

// A text in the source language; the retranslator puts it into the language installed.
QString source(const char* text)
{
    return QString::fromUtf8(text);
}
const QColor LinkColour = Qt::red;
const QColor HoverColour = Qt::blue;

// The drawn oval: white, outlined in black.
PixelEllipse drawnOval(QSize size)
{
    return PixelEllipse(1, 1, size.width() - 2, size.height() - 2);
}

// The oval of the whole window, rasterised as the drawing is, with the drawn
// oval added so that no outline pixel is ever cut off.
QRegion ovalShape(QSize size)
{
    return PixelEllipse(0, 0, size.width(), size.height()).region() | drawnOval(size).region();
}

} // namespace

QUrl mailLink(const QString& shownAddress)
{
    QString address = shownAddress;
    address.remove(QLatin1Char(' '));
    return QUrl(QStringLiteral("mailto:") + address);
}

QUrl webLink(const QString& shownAddress)
{
    return QUrl(QStringLiteral("https://") + shownAddress.trimmed());
}

bool TForm2::shapeNeedsPainting()
{
    return !masksShapeWindows();
}

TForm2::TForm2(QWidget* parent, bool paintedShape)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      m_paintedShape(paintedShape)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(source(QT_TR_NOOP("О программе")));
    setFixedSize(ClientSize);
    keepClassicLook(*this);
    setColour(this, QPalette::Window, clInfoBk);
    setAutoFillBackground(!m_paintedShape);
    if (m_paintedShape)
        setAttribute(Qt::WA_TranslucentBackground);
    // The shape depends only on the fixed size: set once, before the first show.
    // Qt scales it to the screen's pixels; where it does not shape the window
    // it is still the input region, so that only the oval takes clicks.
    setMask(ovalShape(size()));

    // Never shown: kept off the window so that screen readers do not read it.
    auto* shelf = new QWidget(this, Qt::Window);
    shelf->setObjectName(QStringLiteral("hiddenControls"));
    placeLabel(shelf, "Label3", QStringLiteral("Label3"), 24, 16)->hide();

    Image1 = place(new QLabel(this), "Image1", 105, 8, 49, 41);
    Image1->setAccessibleName(source(QT_TR_NOOP("Значок программы")));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = placeLabel(this, "Label1", aboutText(), 52, 48);
    Label2 = makeLink(QLatin1Char(' ') + CreditEmail + QLatin1Char(' '), {48, 101}, "Label2");
    Label4 = makeLink(CreditWebPage, {64, 117}, "Label4");

    auto* SpeedButton1 = place(new QToolButton(this), "SpeedButton1", 112, 132, 20, 18);
    SpeedButton1->setText(QStringLiteral("X"));
    SpeedButton1->setAccessibleName(source(QT_TR_NOOP("Закрыть")));
    SpeedButton1->setAutoRaise(true);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);

    auto* Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(700);
    connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    Timer1->start();
    // The icon at once, not only from the first tick.
    Timer1Timer();
    new Retranslator(this, {"kv::TForm2"});
}

void TForm2::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && Label1) {
        Label1->setText(aboutText());
        Label1->adjustSize();
    }
}

QLabel* TForm2::makeLink(const QString& text, QPoint at, const char* name)
{
    auto* label = placeLabel(this, name, text, at.x(), at.y());
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::TabFocus);
    label->setAccessibleDescription(source(QT_TR_NOOP("Ссылка")));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->adjustSize();
    setColour(label, QPalette::WindowText, LinkColour);
    label->installEventFilter(this);
    return label;
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (label != Label2 && label != Label4)
        return QDialog::eventFilter(watched, event);
    bool clicked = false;
    switch (event->type()) {
    case QEvent::Enter:
        Label4MouseEnter(label);
        break;
    case QEvent::Leave:
        Label4MouseLeave(label);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        clicked = mouse->button() == Qt::LeftButton &&
                  label->rect().contains(mouse->position().toPoint());
        break;
    }
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        clicked = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        break;
    }
    default:
        break;
    }
    if (clicked) {
        if (label == Label2)
            Label2Click();
        else
            Label4Click();
    }
    return QDialog::eventFilter(watched, event);
}

void TForm2::Label2Click()
{
    m_openUrl(mailLink(Label2->text()));
}

void TForm2::Label4Click()
{
    m_openUrl(webLink(Label4->text()));
}

void TForm2::Label4MouseEnter(QLabel* sender)
{
    setColour(sender, QPalette::WindowText, HoverColour);
}

void TForm2::Label4MouseLeave(QLabel* sender)
{
    setColour(sender, QPalette::WindowText, LinkColour);
}

void TForm2::Timer1Timer()
{
    // The main window animates the application icon; the picture follows it.
    Image1->setPixmap(QApplication::windowIcon().pixmap(32, 32));
}

void TForm2::SpeedButton1Click()
{
    close();
}

void TForm2::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // A white oval with a black outline; between it and the shape's edge a
    // narrow rim keeps the window colour.
    QPainter painter(this);
    if (m_paintedShape) {
        // Only the shape is painted; the rest of the window stays transparent.
        painter.setClipRegion(ovalShape(size()));
        painter.fillRect(rect(), palette().color(QPalette::Window));
    }
    if (devicePixelRatioF() > 1.0) {
        // On a HiDPI screen the same oval, drawn at the screen's own pixels:
        // the pen runs through the middle of the pixels that the classic
        // raster outlines.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(1.5, 1.5, width() - 4.0, height() - 4.0));
        return;
    }
    drawnOval(size()).fill(painter, Qt::white, Qt::black);
}

} // namespace kv
