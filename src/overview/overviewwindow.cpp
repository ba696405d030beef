// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "overview/overviewwindow.h"

#include "controls/datepicker.h"
#include "controls/retranslator.h"
#include "core/dateformat.h"
#include "core/daystate.h"
#include "overview/overviewmodel.h"
#include "register/personmodel.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kv {

namespace {

// The widest date of the language's form (month names differ in width).
int widestShownDate(const QFontMetrics& metrics)
{
    // Day 28 exists in every month, so all twelve month names are measured.
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, metrics.horizontalAdvance(shownDate(QDate(2000, month, 28))));
    return widest;
}

// A text in the source language; the retranslator puts it into the language installed.
QString source(const char* text)
{
    return QString::fromUtf8(text);
}

// The main window's keys for the same steps, given to the button as the
// window's action. An action of the window rather than the button's own
// shortcut: that one clicks only after the pressed look, so quick repeats
// would be lost.
void giveKeys(QAbstractButton* button, const QKeySequence& keys)
{
    auto* action = new QAction(button->window());
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    button->window()->addAction(action);
    QObject::connect(action, &QAction::triggered, button, [button] { button->click(); });
}

QToolButton* stepButton(const char* name, const QString& text, const QKeySequence& keys,
                        QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    giveKeys(button, keys);
    button->setAutoRaise(true);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->setMinimumWidth(24);
    return button;
}

} // namespace

OverviewWindow::OverviewWindow(const PersonModel& persons, const Clock& clock, OverviewStart start,
                               QWidget* parent)
    : QDialog(parent), m_clock(clock), m_selectPerson(std::move(start.selectPerson))
{
    setObjectName(QStringLiteral("OverviewWindow"));
    setWindowTitle(source(QT_TR_NOOP("Все личности")));
    // An invalid start date falls back to the clock's today.
    const QDate date = start.date.isValid() ? start.date : clock.today();
    m_model = new OverviewModel(persons, date, start.periods, this);
    m_model->setLocale(locale());
    m_model->setMarkedRow(start.selected);

    m_date = new DatePicker(dateValue(date, timeOfDay(CurrentPickerInitial)), this);
    m_date->setObjectName(QStringLiteral("overviewDate"));
    m_date->setAccessibleName(source(QT_TR_NOOP("Дата")));
    m_date->setMinimumWidth(100);
    auto* dateLabel = new QLabel(source(QT_TR_NOOP("На дату")), this);
    dateLabel->setBuddy(m_date);
    m_back =
        stepButton("backButton", QStringLiteral("<"), QKeySequence(Qt::ALT | Qt::Key_Left), this);
    auto* today = new QPushButton(source(QT_TR_NOOP("Сегодня")), this);
    today->setObjectName(QStringLiteral("todayButton"));
    today->setAutoDefault(false);
    giveKeys(today, QKeySequence(Qt::ALT | Qt::Key_Home));
    m_today = today;
    m_forward = stepButton("forwardButton", QStringLiteral(">"),
                           QKeySequence(Qt::ALT | Qt::Key_Right), this);
    auto* back = m_back;
    auto* forward = m_forward;
    // Back, forward and today only set the picker's date; its dateChanged then moves the model, so
    // every route to a new date passes through one signal.
    connect(back, &QToolButton::clicked, this, [this] { stepDays(-1); });
    connect(forward, &QToolButton::clicked, this, [this] { stepDays(1); });
    connect(today, &QPushButton::clicked, this, &OverviewWindow::showToday);
    // The model ignores a repeated or invalid date, so setting the same date again does no work.
    connect(m_date, &QDateEdit::dateChanged, m_model, &OverviewModel::setDate);

    auto* top = new QHBoxLayout;
    top->addWidget(dateLabel);
    top->addWidget(m_date);
    top->addSpacing(4);
    top->addWidget(back);
    top->addWidget(today);
    top->addWidget(forward);
    top->addStretch(1);

    // The proxy sorts on SortRole, which gives numbers for the numeric columns and dates, and the
    // strings compare by locale. Dynamic sorting re-sorts when a new date changes the values.
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(OverviewModel::SortRole);
    m_sorted->setSortLocaleAware(true);
    m_sorted->setDynamicSortFilter(true);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("personsTable"));
    m_table->setAccessibleName(source(QT_TR_NOOP("Все личности")));
    m_table->setModel(m_sorted);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Arrows move through the persons; Tab leaves the list.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->setIconSize(QSize(16, 16));
    m_table->verticalHeader()->hide();
    // Rows of one height and columns sized once: the view never measures its
    // contents, so a long register opens and scrolls at once.
    const QFontMetrics metrics = fontMetrics();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The height fits a 16-pixel face icon even with a small font: a font height of 13 gives 16 +
    // 6 = 22.
    m_table->verticalHeader()->setDefaultSectionSize(std::max(metrics.height(), 16) + 6);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setSortIndicatorClearable(true);
    // Register order until a column is chosen; a third click brings it back.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    const int pad = 16;
    // The name column is at least fourteen wide letters wide, widens to the longest name, and is
    // capped at 260 before the padding. Names measuring 300 give 276.
    int nameWidth = metrics.horizontalAdvance(QString(14, QChar(0x0416))); // Ж
    for (const OverviewRow& row : m_model->rows())
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(row.name));
    m_table->setColumnWidth(OverviewModel::NameColumn, std::min(nameWidth, 260) + pad);
    for (int c = OverviewModel::PhysicalColumn; c <= OverviewModel::IntuitiveColumn; ++c)
        m_table->setColumnWidth(c,
                                16 + metrics.horizontalAdvance(QStringLiteral("-100")) + pad + 8);
    // Both signals lead to choose(), which accepts only once.
    connect(m_table, &QAbstractItemView::doubleClicked, this, &OverviewWindow::choose);
    connect(m_table, &QAbstractItemView::activated, this, &OverviewWindow::choose);

    auto* hint = new QLabel(
        source(QT_TR_NOOP("Двойной щелчок по строке показывает личность в главном окне.")), this);
    hint->setObjectName(QStringLiteral("hintLabel"));
    auto* close = new QPushButton(source(QT_TR_NOOP("Закрыть")), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint, 1);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);
    resize(960, 480);
    new Retranslator(this, {"kv::OverviewWindow"});
    // Run once here so the tooltips and the Birth and Lived column widths exist before any
    // language change.
    retranslateOwnTexts();

    if (const int marked = m_model->markedRow(); marked >= 0) {
        // The marked register row is mapped through the proxy, so the right view row is selected
        // whatever the sort order.
        const QModelIndex shown = m_sorted->mapFromSource(m_model->index(marked, 0));
        m_table->setCurrentIndex(shown);
        m_table->scrollTo(shown);
    }
    m_table->setFocus();
}

OverviewWindow::~OverviewWindow() = default;

void OverviewWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Dates follow the language's locale.
    setLocale(QLocale());
    m_model->setLocale(locale());
    m_model->retranslate();
    retranslateOwnTexts();
}

void OverviewWindow::retranslateOwnTexts()
{
    m_back->setToolTip(hintWithKeys(tr("На 1 день назад"), QKeySequence(Qt::ALT | Qt::Key_Left)));
    m_today->setToolTip(
        hintWithKeys(tr("Показать сегодняшний день"), QKeySequence(Qt::ALT | Qt::Key_Home)));
    m_forward->setToolTip(
        hintWithKeys(tr("На 1 день вперёд"), QKeySequence(Qt::ALT | Qt::Key_Right)));
    // Columns sized for their titles: the view never measures its contents.
    const QFontMetrics metrics = fontMetrics();
    const int pad = 16;
    const auto title = [this](int column) {
        return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    // The birth column fits both its title and the widest date the language writes.
    m_table->setColumnWidth(OverviewModel::BirthColumn,
                            std::max(metrics.horizontalAdvance(title(OverviewModel::BirthColumn)),
                                     widestShownDate(metrics)) +
                                pad);
    m_table->setColumnWidth(OverviewModel::LivedColumn,
                            metrics.horizontalAdvance(title(OverviewModel::LivedColumn)) + pad + 8);
}

QDate OverviewWindow::date() const
{
    return m_model->date();
}

int OverviewWindow::personAt(int viewRow) const
{
    // Column 0 of the view row is mapped back to the register. A row outside the view gives an
    // invalid index, whose row is -1.
    return m_sorted->mapToSource(m_sorted->index(viewRow, 0)).row();
}

void OverviewWindow::setDate(QDate date)
{
    m_date->setDate(date);
}

void OverviewWindow::stepDays(int days)
{
    // The step starts from the picker's date, which always equals the model's date through the
    // dateChanged connection.
    setDate(m_date->date().addDays(days));
}

void OverviewWindow::showToday()
{
    setDate(m_clock.today());
}

void OverviewWindow::choose(const QModelIndex& index)
{
    // A double-click also activates the row: one choice only.
    if (!index.isValid() || result() == QDialog::Accepted)
        return;
    // A row of -1 means the proxy could not map the index.
    const int row = m_sorted->mapToSource(index).row();
    if (row < 0)
        return;
    // The mark is set and the main window is told before the dialog closes with accept.
    m_model->setMarkedRow(row);
    if (m_selectPerson)
        m_selectPerson(row);
    accept();
}

} // namespace kv
