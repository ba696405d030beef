// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "forecast/forecastwindow.h"

#include "controls/formkit.h"
#include "core/language.h"
#include "core/textbreak.h"
#include "forecast/forecastreport.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kv {

namespace {

// A single fixed border adds this much to the client width.
constexpr int FrameWidth = 8;

} // namespace

TForm5::TForm5(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ScrollBox1(new QScrollArea(this)),
      StaticText1(makeReportText(QCoreApplication::translate("kv::TForm5", "Прогноз")))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QString(38, QLatin1Char(' ')) +
                   QCoreApplication::translate("kv::TForm5", "Прогноз"));
    keepClassicLook(*this);
    setFixedSize(ClientWidth, ClientHeight);

    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The text fills the width and is at least as tall as the scroll range.
    ScrollBox1->setWidgetResizable(true);

    ScrollBox1->setWidget(StaticText1);
    // Tab and a screen reader reach the report; the keys it ignores (arrows,
    // pages) go on to the scroll box.
    StaticText1->setFocusPolicy(Qt::StrongFocus);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox1);
}

TForm5::TForm5(const QString& report, QWidget* parent) : TForm5(parent)
{
    SetForecastText(report);
}

void TForm5::SetForecastText(const QString& report)
{
    // Measured as one line in the window's own font; the breaks take no room.
    const QFontMetrics metrics(font());
    QString oneLine = report;
    oneLine.remove(ReportBreak);
    range = forecastScrollRange(metrics.horizontalAdvance(oneLine), metrics.height(),
                                ClientWidth + FrameWidth);
    // A minimum rather than a fixed height: where the estimate falls short the
    // text still grows to its wrapped height, so no line is out of reach.
    StaticText1->setMinimumHeight(range);
    // The Russian report keeps its own look; another language gets its columns
    // lined up, which blanks cannot do in this face.
    if (currentLanguage() == Language::Russian) {
        StaticText1->setTextFormat(Qt::PlainText);
        StaticText1->setText(withPlainBreaks(report));
    } else {
        StaticText1->setTextFormat(Qt::RichText);
        StaticText1->setText(reportWithAlignedNumbers(report));
    }
}

void TForm5::showForecast(QWidget* parent, const QString& report)
{
    TForm5 window(report, parent);
    window.exec();
}

} // namespace kv
