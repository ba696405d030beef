// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "print/monthpage.h"

#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>

class QImage;
class QPageLayout;
class QPdfWriter;

namespace kv {

// A month's name as lists show it: nominative, first letter in capitals.
QString monthListName(int month, const QLocale& locale);
// Where the PDF of a month is suggested: "Июнь-2026.pdf" in the user's
// documents folder (the home folder when that does not exist).
QString suggestedPdfPath(int year, int month, const QLocale& locale);

// A PDF file of one A4 sheet without margins of its own, so that the page's
// margins are the whole sheet's, at a printer's high resolution.
void preparePdfWriter(QPdfWriter& writer);
// A PDF file of one sheet as a printer takes it: its page and its margins.
void preparePdfWriter(QPdfWriter& writer, const QPageLayout& printerPage);
// The printable area of a page in whole millimetres.
QSize printableMillimetres(const QPageLayout& page);
// The printable area of the PDF file's sheet.
QSize pdfSheetMillimetres();
// The printable area of a named printer's page; the PDF file's sheet stands in
// for a printer that is not there, so the paper-size view never fails.
QSize pageMillimetres(const QString& printerName);

// Images in print: fine enough for paper, coarse enough to keep files small.
inline constexpr int PrintImageDpi = 600;

// One sheet: the month page stretched into the margins and drawn at the
// writer's resolution (text and lines as such, pictures at up to
// PrintImageDpi, never compressed with loss). Returns false when the file
// cannot be started.
bool printMonthPage(QPdfWriter& writer, const PageContent& page);

} // namespace kv
