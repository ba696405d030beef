// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "register/personeditor.h"

#include "controls/datepicker.h"
#include "controls/formkit.h"
#include "controls/panelkelv.h"
#include "controls/retranslator.h"
#include "core/dateformat.h"
#include "core/palette.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyleHints>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace kv {

namespace {

constexpr int ClientWidth = 135;
constexpr int ClientHeight = 169;
constexpr int ButtonPanelHeight = 27;
constexpr int EditPanelHeight = 83;
constexpr int LineHeight = 13;
// The picker's value as designed; its time of day (about 11:30)
// goes with every date taken from the editor.
constexpr DateValue PickerStart = 37130.4794062963;

// A text in the source language; the retranslator puts it into the language installed.
QString source(const char* text)
{
    return QString::fromUtf8(text);
}

QToolButton* speedButton(QWidget* parent, const char* name, const QString& text, int x, int y,
                         int w, int h)
{
    auto* button = place(new QToolButton(parent), name, x, y, w, h);
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}

QLabel* navyLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                  int h)
{
    auto* label = place(new QLabel(text, parent), name, x, y, w, h);
    label->setAttribute(Qt::WA_TranslucentBackground);
    setColour(label, QPalette::WindowText, clNavy);
    return label;
}

// A list that, once it has lines, always has one selected: a click on the
// blank area or a Ctrl+click on the selected line leaves the selection as it is.
class AlwaysSelectedList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        if (!index.isValid())
            return QItemSelectionModel::NoUpdate;
        if (QListWidget::selectionCommand(index, event) == QItemSelectionModel::NoUpdate)
            return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::ClearAndSelect;
    }
};

} // namespace

QString personLineText(const TFIO& person, const QLocale& locale)
{
    return formatDayMonthYear(dateOf(person.BirthDate), locale).leftJustified(10) +
           QLatin1Char(' ') + person.Fio;
}

PersonLine::PersonLine(const TFIO& person, const QLocale& locale)
    : m_copy{person.BirthDate, cutFio(person.Fio)}
{
    setText(personLineText(m_copy, locale));
    setSizeHint(QSize(0, LineHeight));
}

TF_add::TF_add(PersonModel& model, Clock& clock, QWidget* parent)
    : QDialog(parent), m_model(model), m_clock(clock)
{
    setObjectName(QStringLiteral("F_add"));
    setWindowTitle(source(QT_TR_NOOP(" Личности")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientWidth, ClientHeight);
    keepClassicLook(*this);
    buildControls();
    new Retranslator(this, {"kv::TF_add"});
    translateOwnTexts();
    FormCreate();
}

TF_add::~TF_add()
{
    FormDestroy();
}

void TF_add::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    LB_FIO = new AlwaysSelectedList(this);
    LB_FIO->setObjectName(QStringLiteral("LB_FIO"));
    LB_FIO->setAccessibleName(source(QT_TR_NOOP("Личности")));
    LB_FIO->setUniformItemSizes(true);
    LB_FIO->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(LB_FIO, 1);
    connect(LB_FIO, &QListWidget::currentRowChanged, this, [this] {
        if (!m_refilling)
            LB_FIOClick();
    });
    connect(LB_FIO, &QListWidget::itemClicked, this, &TF_add::LB_FIOClick);
    // Whatever else clears the selection, the current line takes it back.
    connect(LB_FIO->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_refilling && LB_FIO->count() > 0 && LB_FIO->selectedItems().isEmpty())
            LB_FIO->setCurrentRow(std::max(LB_FIO->currentRow(), 0),
                                  QItemSelectionModel::ClearAndSelect);
    });

    Panel2 = new tpanel_kelv(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(EditPanelHeight);
    Label2 = navyLabel(Panel2, "Label2", source(QT_TR_NOOP("Дата вашего рождения")), 8, 0, 119, 13);
    DateTimePicker1 = place(new DatePicker(PickerStart, Panel2), "DateTimePicker1", 24, 12, 81, 21);
    DateTimePicker1->setToday([this] { return m_clock.today(); });
    Label1 = navyLabel(Panel2, "Label1", source(QT_TR_NOOP("Ваше Имя")), 40, 32, 52, 13);
    F_Add = place(new QLineEdit(Panel2), "F_Add", 0, 44, 132, 21);
    Label2->setBuddy(DateTimePicker1);
    Label1->setBuddy(F_Add);
    DateTimePicker1->setAccessibleName(Label2->text());
    F_Add->setAccessibleName(Label1->text());
    setPrompt(QT_TR_NOOP("Имя"));
    SB_Ok = speedButton(Panel2, "SB_Ok", source(QT_TR_NOOP("Ок")), 8, 66, 41, 16);
    SpeedButton1 =
        speedButton(Panel2, "SpeedButton1", source(QT_TR_NOOP("Отмена")), 67, 65, 45, 16);
    Panel2->hide();
    layout->addWidget(Panel2);

    Panel1 = new tpanel_kelv(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(ButtonPanelHeight);
    SB_Add = speedButton(Panel1, "SB_Add", QStringLiteral("+"), 0, 3, 23, 22);
    SB_Add->setToolTip(source(QT_TR_NOOP("Добавить личность ")));
    SB_Delete = speedButton(Panel1, "SB_Delete", QStringLiteral("--"), 24, 3, 23, 22);
    SB_Delete->setToolTip(source(QT_TR_NOOP("Удалить личность из списка")));
    SB_izm = speedButton(Panel1, "SB_izm", source(QT_TR_NOOP("Изм")), 48, 3, 33, 22);
    SB_izm->setToolTip(source(QT_TR_NOOP("Сделать изменение в данных")));
    SpeedButton2 = speedButton(Panel1, "SpeedButton2", source(QT_TR_NOOP("выход")), 80, 3, 41, 22);
    setColour(SpeedButton2, QPalette::ButtonText, clMaroon);
    layout->addWidget(Panel1);

    for (QToolButton* button : {SB_Add, SB_Delete, SB_izm, SpeedButton2, SB_Ok, SpeedButton1})
        button->installEventFilter(this);

    connect(SB_Add, &QToolButton::clicked, this, &TF_add::SB_AddClick);
    connect(SB_Delete, &QToolButton::clicked, this, &TF_add::SB_DeleteClick);
    connect(SB_izm, &QToolButton::clicked, this, &TF_add::SB_izmClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TF_add::SpeedButton2Click);
    connect(SB_Ok, &QToolButton::clicked, this, &TF_add::SB_OkClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_add::SpeedButton1Click);

    // A deletion is undone rather than asked about: deleting stays one click,
    // and a slip of the mouse costs nothing.
    m_restore = new QAction(source(QT_TR_NOOP("Вернуть удалённую личность")), this);
    m_restore->setObjectName(QStringLiteral("restoreDeleted"));
    m_restore->setShortcut(QKeySequence::Undo);
    m_restore->setShortcutContext(Qt::WindowShortcut);
    m_restore->setEnabled(false);
    connect(m_restore, &QAction::triggered, this, &TF_add::restoreDeleted);
    addAction(m_restore);
    LB_FIO->addAction(m_restore);
    LB_FIO->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TF_add::translateOwnTexts()
{
    F_Add->setPlaceholderText(tr("введите имя"));
}

void TF_add::showEvent(QShowEvent* event)
{
    // In the middle of the desktop, the first time only.
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(*this);
    }
    QDialog::showEvent(event);
}

void TF_add::setPrompt(const char* prompt)
{
    m_prompt = prompt;
    F_Add->setText(tr(prompt));
}

void TF_add::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A prompt that nobody has typed over follows the language; a name never does.
    if (event->type() != QEvent::LanguageChange || !F_Add)
        return;
    // The date picker follows the new language's locale.
    setLocale(QLocale());
    translateOwnTexts();
    if (m_prompt && !F_Add->isModified())
        F_Add->setText(tr(m_prompt));
    // The dates of the list in the new language's locale.
    const QLocale locale;
    for (int row = 0; row < LB_FIO->count(); ++row) {
        auto* line = static_cast<PersonLine*>(LB_FIO->item(row));
        line->setText(personLineText(line->copy(), locale));
    }
}

void TF_add::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape act as the buttons of the panel on show, Escape while
    // browsing as "выход"; an edit under way is never thrown away by Escape.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (EditMode != Browsing)
            SB_OkClick();
        event->accept();
        return;
    case Qt::Key_Escape:
        if (EditMode != Browsing)
            SpeedButton1Click();
        else
            SpeedButton2Click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TF_add::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (isEchoOfSwitch(*static_cast<QMouseEvent*>(event))) {
            m_swallowRelease = true;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        if (m_swallowRelease) {
            m_swallowRelease = false;
            return true;
        }
        const auto* release = static_cast<QMouseEvent*>(event);
        m_lastRelease = {true, release->timestamp(), release->globalPosition()};
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TF_add::notePanelSwitch()
{
    m_switchRelease = m_lastRelease;
}

bool TF_add::isEchoOfSwitch(const QMouseEvent& press) const
{
    if (!m_switchRelease.seen || press.timestamp() < m_switchRelease.time)
        return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const quint64 since = press.timestamp() - m_switchRelease.time;
    const qreal moved = (press.globalPosition() - m_switchRelease.where).manhattanLength();
    return since <= static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
           moved <= hints->startDragDistance();
}

int TF_add::selectedLine() const
{
    const QListWidgetItem* item = LB_FIO->currentItem();
    return item && item->isSelected() ? LB_FIO->currentRow() : -1;
}

void TF_add::FormCreate()
{
    EditMode = Browsing;
    m_refilling = true;
    LB_FIO->clear();
    const QLocale locale;
    for (int i = 0; i < m_model.count(); ++i)
        LB_FIO->addItem(new PersonLine(*m_model.record(i), locale));
    if (LB_FIO->count() > 0)
        LB_FIO->setCurrentRow(0);
    m_refilling = false;
}

void TF_add::FormDestroy()
{
    LB_FIO->clear();
}

void TF_add::SB_AddClick()
{
    EditMode = Adding;
    DateTimePicker1->setDate(m_clock.today());
    // The prompt is a hint of the empty field, never text that typing adds to.
    m_prompt = nullptr;
    F_Add->clear();
    ShowEditPanel();
    F_Add->setFocus(Qt::OtherFocusReason);
}

void TF_add::SB_izmClick()
{
    EditMode = Changing;
    ShowEditPanel();
    LB_FIOClick();
}

void TF_add::LB_FIOClick()
{
    const int row = selectedLine();
    if (row < 0)
        return; // no line, nothing to load
    const TFIO& person = static_cast<const PersonLine*>(LB_FIO->item(row))->copy();
    m_prompt = nullptr;
    F_Add->setText(person.Fio);
    DateTimePicker1->setDateOf(person.BirthDate);
}

void TF_add::SB_OkClick()
{
    if (EditMode == Browsing)
        return;
    // Nothing is stored that the user did not mean: not a date that no
    // calendar has, not a name that is empty or only blanks.
    if (DateTimePicker1->refuseImpossibleDate())
        return;
    if (F_Add->text().trimmed().isEmpty()) {
        refuseName();
        return;
    }
    if (EditMode == Adding) {
        m_model.append(cutFio(F_Add->text()), DateTimePicker1->value());
    } else if (EditMode == Changing) {
        // With no line selected there is nobody to change: the edit stays open.
        const int row = selectedLine();
        if (!m_model.replace(row, cutFio(F_Add->text()), DateTimePicker1->value()))
            return;
    }
    FormCreate();
    EditMode = Browsing;
    showButtonPanel();
}

void TF_add::SpeedButton1Click()
{
    EditMode = Browsing;
    showButtonPanel();
}

void TF_add::refuseName()
{
    F_Add->setFocus(Qt::OtherFocusReason);
    F_Add->selectAll();
    QToolTip::showText(F_Add->mapToGlobal(QPoint(0, F_Add->height())),
                       tr("Введите имя: без имени личность не сохраняется"), F_Add);
}

void TF_add::SB_DeleteClick()
{
    const int row = selectedLine();
    const TFIO* record = m_model.record(row);
    if (!record)
        return; // no line selected: nothing to delete
    const TFIO person = *record;
    if (!m_model.remove(row))
        return;
    m_deleted.push_back({row, person});
    m_restore->setEnabled(true);
    FormCreate();
    // Where the eye is: the list, with the way back.
    QToolTip::showText(
        LB_FIO->mapToGlobal(QPoint(0, 0)),
        tr("Личность «%1» удалена из списка. Вернуть: %2")
            .arg(person.Fio, m_restore->shortcut().toString(QKeySequence::NativeText)),
        LB_FIO);
}

bool TF_add::restoreDeleted()
{
    // While browsing, as "--" itself: an edit under way keeps its fields.
    if (m_deleted.empty() || EditMode != Browsing)
        return false;
    const Deleted last = m_deleted.back();
    m_deleted.pop_back();
    m_restore->setEnabled(!m_deleted.empty());
    const int row = m_model.insert(last.row, last.person.Fio, last.person.BirthDate);
    FormCreate();
    m_refilling = true;
    LB_FIO->setCurrentRow(row);
    m_refilling = false;
    QToolTip::hideText();
    return true;
}

void TF_add::SpeedButton2Click()
{
    close();
}

void TF_add::ShowEditPanel()
{
    notePanelSwitch();
    Panel2->show();
    Panel1->hide();
    layout()->activate(); // the list gives way at once, not at the next event
}

void TF_add::showButtonPanel()
{
    notePanelSwitch();
    Panel2->hide();
    Panel1->show();
    layout()->activate();
}

} // namespace kv
