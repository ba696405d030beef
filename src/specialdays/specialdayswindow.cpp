// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "specialdays/specialdayswindow.h"

#include "controls/datepicker.h"
#include "core/appinfo.h"
#include "specialdays/specialdaysfiles.h"
#include "specialdays/specialdaysmodel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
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

struct FilterBox {
    SpecialKind kind;
    const char* objectName;
    const char16_t* text;
    const char16_t* toolTip;
};

const std::array<FilterBox, 6> FilterBoxes{{
    {SpecialKind::Critical, "criticalFilter", u"Критические",
     u"Критический день одного цикла: физического, эмоционального или интеллектуального"},
    {SpecialKind::DoubleCritical, "doubleFilter", u"Двойные критические",
     u"Критические дни двух циклов совпадают"},
    {SpecialKind::TripleCritical, "tripleFilter", u"Тройные критические",
     u"Критические дни всех трех циклов совпадают"},
    {SpecialKind::Maximum, "maximumFilter", u"Максимумы",
     u"Максимумы физического, эмоционального и интеллектуального циклов"},
    {SpecialKind::Minimum, "minimumFilter", u"Минимумы",
     u"Минимумы физического, эмоционального и интеллектуального циклов"},
    {SpecialKind::Intuitive, "intuitiveFilter", u"Интуитивный цикл",
     u"Максимумы и минимумы интуитивного цикла"},
}};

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
    setWindowTitle(QStringLiteral("Особые дни — ") + m_subject.name);
    m_model->setLocale(locale());

    m_from = new DatePicker(dateValue(m_subject.today), this);
    m_from->setObjectName(QStringLiteral("fromDate"));
    m_to = new DatePicker(dateValue(m_subject.today.addMonths(3)), this);
    m_to->setObjectName(QStringLiteral("toDate"));
    for (DatePicker* picker : {m_from, m_to})
        picker->setMinimumWidth(100);
    auto* fromLabel = new QLabel(QStringLiteral("С"), this);
    fromLabel->setBuddy(m_from);
    auto* toLabel = new QLabel(QStringLiteral("по"), this);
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

    auto* filters = new QGroupBox(QStringLiteral("Показывать"), this);
    auto* grid = new QGridLayout(filters);
    for (std::size_t i = 0; i < FilterBoxes.size(); ++i) {
        auto* box = new QCheckBox(QString::fromUtf16(FilterBoxes[i].text), filters);
        box->setObjectName(QLatin1String(FilterBoxes[i].objectName));
        box->setToolTip(QString::fromUtf16(FilterBoxes[i].toolTip));
        box->setChecked(true);
        grid->addWidget(box, static_cast<int>(i % 2), static_cast<int>(i / 2));
        connect(box, &QCheckBox::toggled, this, &SpecialDaysWindow::refresh);
        m_filters[i] = box;
    }

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("daysTable"));
    m_table->setAccessibleName(QStringLiteral("Особые дни"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(false);
    m_table->verticalHeader()->hide();
    // Rows of one fixed height and columns sized once keep a century of days
    // scrolling smoothly: the view never measures its contents.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    const QFontMetrics metrics = fontMetrics();
    const int pad = 16;
    m_table->setColumnWidth(SpecialDaysModel::DateColumn,
                            metrics.horizontalAdvance(QStringLiteral("00.00.0000")) + pad);
    int weekday = metrics.horizontalAdvance(QStringLiteral("День недели"));
    for (int d = 1; d <= 7; ++d)
        weekday = std::max(
            weekday, metrics.horizontalAdvance(locale().standaloneDayName(d, QLocale::LongFormat)));
    m_table->setColumnWidth(SpecialDaysModel::WeekdayColumn, weekday + pad);
    for (int c = SpecialDaysModel::PhysicalColumn; c <= SpecialDaysModel::IntuitiveColumn; ++c)
        m_table->setColumnWidth(c, metrics.horizontalAdvance(QStringLiteral("Интуит.")) + pad);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &SpecialDaysWindow::showDay);
    connect(m_table, &QAbstractItemView::activated, this, &SpecialDaysWindow::showDay);

    m_save = new QPushButton(QStringLiteral("Сохранить…"), this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setToolTip(
        QStringLiteral("Сохранить показанные дни в календарь (.ics) или таблицу (.csv)"));
    connect(m_save, &QPushButton::clicked, this, &SpecialDaysWindow::save);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(filters);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(760, 520);

    // The list takes the keys first: arrows move through the days, Enter shows one.
    m_table->setFocus();

    connect(m_from, &QDateEdit::dateChanged, this, &SpecialDaysWindow::fromChanged);
    connect(m_to, &QDateEdit::dateChanged, this, &SpecialDaysWindow::refresh);
    fromChanged();
}

SpecialDaysWindow::~SpecialDaysWindow() = default;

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
    const QSignalBlocker quiet(m_to);
    m_to->setDateRange(from, std::min(from.addYears(MaxYears), m_to->maximumDate()));
    refresh();
}

void SpecialDaysWindow::refresh()
{
    const QDate from = m_from->date(), to = m_to->date();
    m_model->setDays(specialDays(m_subject.birthDate, from, to, m_subject.periods, kinds()));
    const int count = m_model->rowCount();
    m_count->setText(QStringLiteral("Найдено дней: ") + locale().toString(count));
    m_save->setEnabled(count > 0);
}

void SpecialDaysWindow::showDay(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (m_showDate)
        m_showDate(m_model->day(index.row()).reading.date);
    accept();
}

bool SpecialDaysWindow::saveTo(const QString& path, QString* error) const
{
    const std::vector<SpecialDay>& days = m_model->days();
    const QByteArray bytes = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                                 ? specialDaysCsv(days, CsvTarget::File)
                                 : specialDaysIcs(m_subject.name, m_subject.birthDate, days,
                                                  QDateTime::currentDateTimeUtc());
    return writeFileAtomically(path, bytes, error);
}

void SpecialDaysWindow::save()
{
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(m_subject.name + QStringLiteral(" — особые дни ") + fileDate(m_from->date()) +
                      QStringLiteral("—") + fileDate(m_to->date()) + QStringLiteral(".ics"));
    QString path;
    if (m_chooser) {
        path = m_chooser(suggested);
    } else {
        QString filter;
        path = QFileDialog::getSaveFileName(
            this, QStringLiteral("Сохранить особые дни"), suggested,
            QStringLiteral("Календарь iCalendar (*.ics);;Таблица CSV (*.csv)"), &filter);
        // A name without an extension takes the one of the chosen type.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += filter.contains(QStringLiteral("*.csv")) ? QStringLiteral(".csv")
                                                             : QStringLiteral(".ics");
    }
    if (path.isEmpty())
        return;
    QString error;
    if (saveTo(path, &error))
        return;
    if (m_reportError)
        m_reportError(error);
    else
        QMessageBox::warning(this, appTitle(), error);
}

} // namespace kv
