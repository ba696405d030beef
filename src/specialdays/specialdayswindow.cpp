// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "specialdays/specialdayswindow.h"

#include "controls/datepicker.h"
#include "controls/retranslator.h"
#include "core/appinfo.h"
#include "core/dateformat.h"
#include "specialdays/specialdaysfiles.h"
#include "specialdays/specialdaysmodel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

namespace {

// The widest date of the language's form (month names differ in width).
int widestShownDate(const QFontMetrics& metrics)
{
    // Day 28 exists in every month, so each month's name is measured; the year only has to be
    // valid.
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, metrics.horizontalAdvance(shownDate(QDate(2000, month, 28))));
    return widest;
}

// Each entry ties one checkbox to one kind; m_filters[i] and kinds() rely on this array's order.
struct FilterBox {
    SpecialKind kind;
    const char* objectName;
    const char* text;
    const char* toolTip;
};

// The grid puts entry i at row i % 2 and column i / 2, so row 0 holds critical, triple and
// minimum, and row 1 holds double, maximum and intuitive.
const std::array<FilterBox, 6> FilterBoxes{{
    {SpecialKind::Critical, "criticalFilter",
     QT_TRANSLATE_NOOP("kv::SpecialDaysWindow", "Критические дни"),
     QT_TRANSLATE_NOOP(
         "kv::SpecialDaysWindow",
         "Критический день одного цикла: физического, эмоционального или интеллектуального")},
    {SpecialKind::DoubleCritical, "doubleFilter",
     QT_TRANSLATE_NOOP("kv::SpecialDaysWindow", "Двойные критические дни"),
     QT_TRANSLATE_NOOP("kv::SpecialDaysWindow", "Критические дни двух циклов совпадают")},
    {SpecialKind::TripleCritical, "tripleFilter",
     QT_TRANSLATE_NOOP("kv::SpecialDaysWindow", "Тройные критические дни"),
     QT_TRANSLATE_NOOP("kv::SpecialDaysWindow", "Критические дни всех трёх циклов совпадают")},
    {SpecialKind::Maximum, "maximumFilter", QT_TRANSLATE_NOOP("kv::SpecialDaysWindow", "Максимумы"),
     QT_TRANSLATE_NOOP("kv::SpecialDaysWindow",
                       "Максимумы физического, эмоционального и интеллектуального циклов")},
    {SpecialKind::Minimum, "minimumFilter", QT_TRANSLATE_NOOP("kv::SpecialDaysWindow", "Минимумы"),
     QT_TRANSLATE_NOOP("kv::SpecialDaysWindow",
                       "Минимумы физического, эмоционального и интеллектуального циклов")},
    {SpecialKind::Intuitive, "intuitiveFilter",
     QT_TRANSLATE_NOOP("kv::SpecialDaysWindow", "Интуитивный цикл"),
     QT_TRANSLATE_NOOP("kv::SpecialDaysWindow", "Максимумы и минимумы интуитивного цикла")},
}};

// A text in the source language; the retranslator puts it into the language installed.
QString source(const char* text)
{
    return QString::fromUtf8(text);
}

// A date that a file name can carry under every system.
QString fileDate(QDate date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

SpecialDaysWindow::SpecialDaysWindow(SpecialDaysSubject subject,
                                     std::function<void(QDate)> showDate, QWidget* parent)
    : QDialog(parent), m_subject(std::move(subject)), m_showDate(std::move(showDate)),
      m_model(new SpecialDaysModel(this))
{
    setObjectName(QStringLiteral("SpecialDaysWindow"));

    // The period opens as today through three months ahead.
    m_from = new DatePicker(dateValue(m_subject.today), this);
    m_from->setObjectName(QStringLiteral("fromDate"));
    m_to = new DatePicker(dateValue(m_subject.today.addMonths(3)), this);
    m_to->setObjectName(QStringLiteral("toDate"));
    for (DatePicker* picker : {m_from, m_to})
        picker->setMinimumWidth(100);
    auto* fromLabel = new QLabel(source(QT_TR_NOOP("С")), this);
    // The buddy lets the label's mnemonic move focus to the picker.
    fromLabel->setBuddy(m_from);
    auto* toLabel = new QLabel(source(QT_TR_NOOP("по")), this);
    toLabel->setBuddy(m_to);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("countLabel"));

    auto* range = new QHBoxLayout;
    range->addWidget(fromLabel);
    range->addWidget(m_from);
    range->addSpacing(8);
    range->addWidget(toLabel);
    range->addWidget(m_to);
    range->addStretch(1);
    range->addWidget(m_count);

    auto* filters = new QGroupBox(source(QT_TR_NOOP("Показывать")), this);
    auto* grid = new QGridLayout(filters);
    for (std::size_t i = 0; i < FilterBoxes.size(); ++i) {
        auto* box = new QCheckBox(source(FilterBoxes[i].text), filters);
        box->setObjectName(QLatin1String(FilterBoxes[i].objectName));
        box->setToolTip(source(FilterBoxes[i].toolTip));
        // All boxes start checked, so the first list holds every kind.
        box->setChecked(true);
        grid->addWidget(box, static_cast<int>(i % 2), static_cast<int>(i / 2));
        // Each toggle rebuilds the whole list with the new set of kinds.
        connect(box, &QCheckBox::toggled, this, &SpecialDaysWindow::refresh);
        // The same index as FilterBoxes[i]; kinds() reads the boxes by that index.
        m_filters[i] = box;
    }

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("daysTable"));
    m_table->setAccessibleName(source(QT_TR_NOOP("Особые дни")));
    m_table->setModel(m_model);
    // The red must suit the view's own base colour; changeEvent repeats this on each palette
    // change.
    m_model->followBase(m_table->palette().color(QPalette::Base));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time is selectable, and showDay reads that row's date.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Arrows move through the days; Tab leaves the list.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(false);
    m_table->verticalHeader()->hide();
    // Rows of one fixed height and columns sized once keep a century of days
    // scrolling smoothly: the view never measures its contents.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is one line of text plus 6 pixels, and the height is set once.
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The event column is last and takes the remaining width.
    header->setStretchLastSection(true);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &SpecialDaysWindow::showDay);
    connect(m_table, &QAbstractItemView::activated, this, &SpecialDaysWindow::showDay);

    m_save = new QPushButton(source(QT_TR_NOOP("Сохранить…")), this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setToolTip(
        source(QT_TR_NOOP("Сохранить показанные дни в календарь (.ics) или таблицу (.csv)")));
    connect(m_save, &QPushButton::clicked, this, &SpecialDaysWindow::save);
    auto* close = new QPushButton(source(QT_TR_NOOP("Закрыть")), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // Closing rejects the dialog, unlike showDay, which accepts it.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    buttons->addWidget(close);

    // Tab reads the filters row by row, as they are laid out.
    QWidget* previous = m_to;
    // Visiting even indexes first follows row 0 of the grid and then row 1, matching the placement
    // above.
    for (const std::size_t i : {0, 2, 4, 1, 3, 5}) {
        setTabOrder(previous, m_filters[i]);
        previous = m_filters[i];
    }
    setTabOrder(previous, m_table);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(filters);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(760, 520);
    // The retranslator replaces the source texts given with source() in context
    // kv::SpecialDaysWindow.
    new Retranslator(this, {"kv::SpecialDaysWindow"});
    // This first call sets the title, passes the locale to the model, sizes the columns and fills
    // the count label.
    retranslateOwnTexts();

    // The list takes the keys first: arrows move through the days, Enter shows one.
    m_table->setFocus();

    // The date signals are connected only after setup, and fromChanged() below then sets the end's
    // range and fills the list once.
    connect(m_from, &QDateEdit::dateChanged, this, &SpecialDaysWindow::fromChanged);
    connect(m_to, &QDateEdit::dateChanged, this, &SpecialDaysWindow::refresh);
    fromChanged();
}

SpecialDaysWindow::~SpecialDaysWindow() = default;

void SpecialDaysWindow::changeEvent(QEvent* event)
{
    // The base handler runs first, so locale() and the palette are already current below.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_model->followBase(m_table->palette().color(QPalette::Base));
    if (event->type() != QEvent::LanguageChange)
        return;
    // Dates and weekday names follow the language's locale.
    setLocale(QLocale());
    retranslateOwnTexts();
}

void SpecialDaysWindow::retranslateOwnTexts()
{
    setWindowTitle(tr("Особые дни — %1").arg(m_subject.name));
    m_model->setLocale(locale());
    // Columns sized once for their longest words: the view never measures its contents.
    const QFontMetrics metrics = fontMetrics();
    // Each fixed width gets 16 pixels of room beyond its widest text.
    const int pad = 16;
    const auto headerWidth = [&](int column) {
        return metrics.horizontalAdvance(
            m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    };
    // The date column fits whichever is wider, the header or the widest date of any month.
    m_table->setColumnWidth(
        SpecialDaysModel::DateColumn,
        std::max(headerWidth(SpecialDaysModel::DateColumn), widestShownDate(metrics)) + pad);
    int weekday = headerWidth(SpecialDaysModel::WeekdayColumn);
    // The width is measured over all seven weekday names in the current locale.
    for (int d = 1; d <= 7; ++d)
        weekday = std::max(
            weekday, metrics.horizontalAdvance(locale().standaloneDayName(d, QLocale::LongFormat)));
    m_table->setColumnWidth(SpecialDaysModel::WeekdayColumn, weekday + pad);
    // The four value columns share one width, at least that of "-100" and of the widest of their
    // headers.
    int cycle = metrics.horizontalAdvance(QStringLiteral("-100"));
    for (int c = SpecialDaysModel::PhysicalColumn; c <= SpecialDaysModel::IntuitiveColumn; ++c)
        cycle = std::max(cycle, headerWidth(c));
    for (int c = SpecialDaysModel::PhysicalColumn; c <= SpecialDaysModel::IntuitiveColumn; ++c)
        m_table->setColumnWidth(c, cycle + pad);
    // The count is written again in the new language and number format.
    showCount();
}

void SpecialDaysWindow::showCount()
{
    // The count is formatted by the window's locale, so large numbers get that locale's digit
    // grouping.
    m_count->setText(tr("Найдено дней: %1").arg(locale().toString(m_model->rowCount())));
}

SpecialKinds SpecialDaysWindow::kinds() const
{
    SpecialKinds kinds;
    for (std::size_t i = 0; i < FilterBoxes.size(); ++i) {
        if (m_filters[i]->isChecked())
            kinds |= FilterBoxes[i].kind;
    }
    return kinds;
}

void SpecialDaysWindow::fromChanged()
{
    // The end follows the start into the range of one century.
    const QDate from = m_from->date();
    // setDateRange can move the end date into range and emit dateChanged; blocking it keeps
    // refresh from running twice.
    const QSignalBlocker quiet(m_to);
    // The end may not come before the start nor go past the start plus MaxYears, and never beyond
    // the picker's present maximum.
    m_to->setDateRange(from, std::min(from.addYears(MaxYears), m_to->maximumDate()));
    refresh();
}

void SpecialDaysWindow::refresh()
{
    const QDate from = m_from->date(), to = m_to->date();
    // The list is rebuilt from scratch for the whole period with the checked kinds.
    m_model->setDays(specialDays(m_subject.birthDate, from, to, m_subject.periods, kinds()));
    showCount();
    // Saving is offered only when at least one day is listed.
    m_save->setEnabled(m_model->rowCount() > 0);
}

void SpecialDaysWindow::showDay(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Without a callback the dialog still closes.
    if (m_showDate)
        m_showDate(m_model->day(index.row()).reading.date);
    accept();
}

bool SpecialDaysWindow::saveTo(const QString& path, QString* error) const
{
    const std::vector<SpecialDay>& days = m_model->days();
    // A ".csv" ending in any letter case gives a table; any other path gets an iCalendar file.
    const QByteArray bytes = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                                 ? specialDaysCsv(days, CsvTarget::File)
                                 : specialDaysIcs(m_subject.name, m_subject.birthDate, days,
                                                  QDateTime::currentDateTimeUtc());
    return writeFileAtomically(path, bytes, error);
}

void SpecialDaysWindow::save()
{
    // The suggestion lies in the documents folder and defaults to .ics, with the name made
    // file-safe and the dates in yyyy-MM-dd form.
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(tr("%1 — особые дни с %2 по %3.ics")
                          .arg(fileNamePart(m_subject.name), fileDate(m_from->date()),
                               fileDate(m_to->date())));
    QString path;
    if (m_chooser) {
        // When a chooser is set, it replaces the file dialog and receives the suggested path.
        path = m_chooser(suggested);
    } else {
        QString filter;
        path = QFileDialog::getSaveFileName(this, tr("Сохранить особые дни"), suggested,
                                            tr("Календарь iCalendar (*.ics);;Таблица CSV (*.csv)"),
                                            &filter);
        // A name without an extension takes the one of the chosen type.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += filter.contains(QStringLiteral("*.csv")) ? QStringLiteral(".csv")
                                                             : QStringLiteral(".ics");
    }
    // An empty path means the choice was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    QString error;
    if (saveTo(path, &error))
        return;
    // A set error callback receives the message instead of the warning box.
    if (m_reportError)
        m_reportError(error);
    else
        QMessageBox::warning(this, appTitle(), error);
}

} // namespace kv
