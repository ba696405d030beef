// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// Builds the main window's controls at their designed places.
#include "main/mainwindow.h"

#include "chart/shownday.h"
#include "controls/datepicker.h"
#include "controls/ellipsebutton.h"
#include "controls/faces.h"
#include "controls/fieldcombobox.h"
#include "controls/formkit.h"
#include "controls/kelv1image.h"
#include "controls/raisedpopupmenu.h"
#include "controls/retranslator.h"
#include "core/palette.h"
#include "register/personmodel.h"
#include "view/mainlayout.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include <algorithm>

namespace kv {

namespace {

// A text in the source language; the retranslator puts it into the language installed.
QString source(const char* text)
{
    // No tr() here: the text stays in the source language so the retranslator can translate it
    // later; QT_TR_NOOP at the call sites only marks each literal for extraction and hands it
    // through unchanged.
    return QString::fromUtf8(text);
}

// Keeps a control along the bottom of its parent's contents, as wide as they
// are, through every resize of the parent.
class BottomAlignment : public QObject {
public:
    // Parented to the control, so it is deleted with it. The control must already have a parent
    // widget. It places the control at once, so it is right before the parent's first resize.
    explicit BottomAlignment(QWidget* control) : QObject(control), m_control(control)
    {
        control->parentWidget()->installEventFilter(this);
        place();
    }

    // Only a Resize of the control's current parent moves it. Returning false lets the parent
    // still handle every event it gets, the resize included.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_control->parentWidget() && event->type() == QEvent::Resize)
            place();
        return false;
    }

private:
    // The control takes the parent's full contents width. For a QFrame that is the contentsRect,
    // so it sits inside the frame's border rather than over it.
    void place()
    {
        const QWidget* parent = m_control->parentWidget();
        const auto* frame = qobject_cast<const QFrame*>(parent);
        const QRect inside = frame ? frame->contentsRect() : parent->rect();
        const int h = m_control->height();
        // QRect::bottom() is top + height - 1, hence the + 1. With contents at top 1 and 78 high
        // (bottom 78) and a control 44 high, y = 78 + 1 - 44 = 35, so its last row is 78.
        m_control->setGeometry(inside.left(), inside.bottom() + 1 - h, inside.width(), h);
    }

    // The control kept at the bottom; it owns this object, not the other way round.
    QWidget* m_control;
};

// The days shown, typed freely: a number outside the range stays in the field
// as typed, every digit of it, and becomes the nearest limit when the field
// loses the focus; an empty field becomes the lower limit. The value, and so
// the chart, only ever takes numbers within the range.
class DaysSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // The base validator's answer stands unless it is Invalid. Then a text of digits alone is
    // downgraded to Intermediate, so in the 2..30 field "45" stays as typed instead of being
    // refused. An empty text, a sign or a letter stays Invalid.
    QValidator::State validate(QString& text, int& pos) const override
    {
        const QValidator::State state = QSpinBox::validate(text, pos);
        if (state != QValidator::Invalid)
            return state;
        const bool digits = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(),
                                                           [](QChar c) { return c.isDigit(); });
        return digits ? QValidator::Intermediate : QValidator::Invalid;
    }

    // Runs on the text left in the field when editing finishes. Surrounding blanks are ignored,
    // and the result is always a number within the range, written as the spin box writes its
    // values.
    void fixup(QString& text) const override
    {
        const QString typed = text.trimmed();
        if (typed.isEmpty()) {
            text = textFromValue(minimum());
            return;
        }
        bool ok = false;
        // The spin box's own locale reads the text, matching textFromValue. In 2..30, "45" becomes
        // 30 and "1" becomes 2. A digit string too long for an int fails here and becomes 30.
        const int value = locale().toInt(typed, &ok);
        // Digits too many for a number are far above the range.
        text = textFromValue(ok ? std::clamp(value, minimum(), maximum()) : maximum());
    }
};

// A sunken frame of the given shape, named and placed at its design coordinates through place().
QFrame* bevel(QWidget* parent, const char* name, int x, int y, int w, int h, QFrame::Shape shape)
{
    auto* b = place(new QFrame(parent), name, x, y, w, h);
    b->setFrameShape(shape);
    b->setFrameShadow(QFrame::Sunken);
    return b;
}

// A bevel that shows only one sunken vertical line, at its left or right
// edge, yet covers its whole place, where its hint shows.
class LineBevel : public QFrame {
public:
    // right picks the edge the line is drawn at; the frame itself has no shape set.
    LineBevel(QWidget* parent, bool right) : QFrame(parent), m_right(right) {}

protected:
    // Replaces QFrame's painting, so no frame is drawn; only one sunken line of width 1 the full
    // height. With right it lies at x = width - 1 (64 for the 65-wide Bevel2), otherwise at x = 1.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int x = m_right ? width() - 1 : 1;
        qDrawShadeLine(&p, QPoint(x, 0), QPoint(x, height()), palette(), true, 1, 0);
    }

private:
    // True for the right edge, false for the left.
    bool m_right;
};

// The line bevel, named and placed like the other controls.
QFrame* lineBevel(QWidget* parent, const char* name, int x, int y, int w, int h, bool right)
{
    return place(new LineBevel(parent, right), name, x, y, w, h);
}

// An oval button with its caption, named and placed at its design coordinates.
TzelEllipseButton* ellipse(QWidget* parent, const char* name, const QString& caption, int x, int y,
                           int w, int h)
{
    auto* b = place(new TzelEllipseButton(parent), name, x, y, w, h);
    b->setCaption(caption);
    return b;
}

} // namespace

// Builds the three shared actions first, then the popup menu that binds to them. buildPanel's
// buttons and buildShortcuts later use these actions, so this must run before both.
void TForm1::buildActions()
{
    // Triggering this action runs Menu_aboutExecute. The F1 key and the "?" button reach it
    // through the action too.
    Menu_about = new QAction(source(QT_TR_NOOP("О программе")), this);
    Menu_about->setObjectName(QStringLiteral("Menu_about"));
    Menu_about->setToolTip(source(QT_TR_NOOP("О программе")));
    connect(Menu_about, &QAction::triggered, this, &TForm1::Menu_aboutExecute);

    Menu_print = new QAction(source(QT_TR_NOOP("Печать")), this);
    Menu_print->setObjectName(QStringLiteral("Menu_print"));
    Menu_print->setToolTip(source(QT_TR_NOOP("Предпросмотр перед печатью")));
    connect(Menu_print, &QAction::triggered, this, &TForm1::Menu_printExecute);

    Add_Name = new QAction(source(QT_TR_NOOP("+ Добавить личность")), this);
    Add_Name->setObjectName(QStringLiteral("Add_Name"));
    // The buttons bound to it, here and in the comparison window, read "+".
    Add_Name->setIconText(QStringLiteral("+"));
    Add_Name->setToolTip(source(QT_TR_NOOP("Добавить, удалить\n  редактировать\n      личность")));
    connect(Add_Name, &QAction::triggered, this, &TForm1::Add_NameExecute);

    // Their keys go into the hints before the buttons and menu items take them.
    Menu_about->setShortcut(QKeySequence(Qt::Key_F1));
    // The keys are set before the loop below appends them to the hints. bound() copies the hint
    // with the keys into each menu item, so this must come before those items are made.
    Menu_print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Add_Name->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    for (QAction* action : {Menu_about, Menu_print, Add_Name})
        action->setToolTip(hintWithKeys(action->toolTip(), action->shortcut()));

    // Parented to the window, so deleted with it; its items are added in the order shown.
    PopupMenu1 = new RaisedPopupMenu(this);
    // A menu is a window of its own: it takes nothing from this one.
    keepClassicLook(*PopupMenu1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each item gets an object name so it can be found by name. The item is created and owned by
    // the menu.
    auto item = [this](const char* name, const QString& text) {
        auto* a = PopupMenu1->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    // Items bound to an action take its caption and run its command.
    auto bound = [&](const char* name, QAction* action) {
        // The item copies the action's caption and hint once, here. Triggering it triggers the
        // action, so the command's own slot runs only through the action's connection.
        auto* a = item(name, action->text());
        a->setToolTip(action->toolTip());
        connect(a, &QAction::triggered, action, &QAction::trigger);
        return a;
    };
    bound("N1", Menu_about);
    // Kept in the menu under its name, but never shown.
    item("N2", source(QT_TR_NOOP("Сведения о системе")))->setVisible(false);
    bound("N3", Add_Name);
    // Checkable and starting checked; each toggle runs N4Click.
    N4 = item("N4", source(QT_TR_NOOP("Показывать дату рождения")));
    N4->setCheckable(true);
    N4->setChecked(true);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    bound("N5", Menu_print);
    // Exclusive, so N6 and N7 act as a radio pair: checking one unchecks the other. N6 starts
    // checked.
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    N6 = item("N6", source(QT_TR_NOOP("Стандартный алгоритм")));
    N7 = item("N7", source(QT_TR_NOOP("Более точный алгоритм")));
    for (QAction* a : {N6, N7}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    N6->setChecked(true);
    connect(N6, &QAction::triggered, this, &TForm1::N6Click);
    connect(N7, &QAction::triggered, this, &TForm1::N7Click);
    N8 = item("N8", source(QT_TR_NOOP("Сравнение биоритмов и их анализ")));
    connect(N8, &QAction::triggered, this, &TForm1::N8Click);
    N9 = item("N9", source(QT_TR_NOOP("Прогноз на текущую дату")));
    connect(N9, &QAction::triggered, this, &TForm1::N9Click);

    // Windows beyond the described ones, behind a separator.
    PopupMenu1->addSeparator();
    // Added to the window as well as to the menu. An action's shortcut only works while a widget
    // it belongs to is shown, and the popup is hidden almost always. Without addAction, Ctrl+D
    // would do nothing with the menu closed.
    QAction* specialDays = item("specialDays", source(QT_TR_NOOP("Особые дни")));
    specialDays->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    addAction(specialDays);
    connect(specialDays, &QAction::triggered, this, &TForm1::specialDaysExecute);
    // Same as above: without addAction on the window, Ctrl+G works only while the menu is open.
    QAction* overview = item("overview", source(QT_TR_NOOP("Все личности")));
    overview->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    addAction(overview);
    connect(overview, &QAction::triggered, this, &TForm1::overviewExecute);
    // Same as above, for Ctrl+I.
    QAction* importItem = item("Menu_import", source(QT_TR_NOOP("Импорт…")));
    importItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    addAction(importItem);
    connect(importItem, &QAction::triggered, this, &TForm1::Menu_importExecute);
    // Same as above, for Ctrl+E.
    QAction* exportItem = item("Menu_export", source(QT_TR_NOOP("Экспорт…")));
    exportItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    addAction(exportItem);
    connect(exportItem, &QAction::triggered, this, &TForm1::Menu_exportExecute);
    // These two items have no keys, so the menu alone holds them.
    connect(item("reminders", source(QT_TR_NOOP("Напоминания"))), &QAction::triggered, this,
            &TForm1::remindersExecute);
    connect(item("calendar", source(QT_TR_NOOP("Календарь"))), &QAction::triggered, this,
            &TForm1::calendarExecute);

    // Each language names itself, so its item is never translated.
    PopupMenu1->addSeparator();
    auto* languages = new QActionGroup(this);
    languages->setExclusive(true);
    // Plain literals rather than source(), so no language ever translates them.
    m_russian = item("languageRussian", QStringLiteral("Русский"));
    m_english = item("languageEnglish", QStringLiteral("English"));
    for (QAction* a : {m_russian, m_english}) {
        a->setCheckable(true);
        languages->addAction(a);
    }
    (currentLanguage() == Language::English ? m_english : m_russian)->setChecked(true);
    // Both items share languageExecute and differ only in the language they pass.
    connect(m_russian, &QAction::triggered, this, [this] { languageExecute(Language::Russian); });
    connect(m_english, &QAction::triggered, this, [this] { languageExecute(Language::English); });
}

// The order matters. The actions come first because the panel's buttons bind to them. The panel
// comes before buildShortcuts, which looks up its oval buttons by name and reads their hints. The
// timer is started last, once every control it may touch exists.
void TForm1::buildControls()
{
    setObjectName(QStringLiteral("Form1"));
    keepClassicLook(*this);
    setWindowTitle(QString(28, QLatin1Char(' ')) + source(QT_TR_NOOP("Квенталь")));
    setWindowIcon(appIcon());
    // The window opens at the layout's start size.
    resize(mainlayout::StartClientSize);
    // 300 x 250 outside the frame keeps the chart's loops finite.
    setMinimumSize(292, 218);
    setAutoFillBackground(true);
    // The window itself gives no context menu. Each strip, the chart and the panel open the popup
    // menu at the pointer through withMenu below.
    setContextMenuPolicy(Qt::NoContextMenu);

    buildActions();

    // Four widgets stacked top to bottom with no margins or spacing, so the strips touch the
    // chart.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // CustomContextMenu makes a right click emit customContextMenuRequested with a position local
    // to the widget. That position is mapped to the screen for the popup.
    auto withMenu = [this](QWidget* w) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& pos) { PopupMenu1->popupAt(w->mapToGlobal(pos)); });
    };

    // The paint boxes show what the renderer drew, on the tooltip colour.
    const auto paintBox = [this](const char* name) {
        auto* box = new TKelv1_Image(this);
        box->setObjectName(QLatin1String(name));
        setColour(box, QPalette::Window, clInfoBk);
        box->setAutoFillBackground(true);
        return box;
    };
    // The two strips and the panel have fixed heights, so every change of the window's height goes
    // to the chart.
    PB1 = paintBox("PB1");
    PB1->setFixedHeight(mainlayout::MonthStripHeight);
    Image11 = paintBox("Image11");
    Image11->setAccessibleName(source(QT_TR_NOOP("График биоритмов")));
    Image11->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Overrides the chart's minimum size hint, so the layout can shrink it down to one pixel.
    Image11->setMinimumSize(1, 1);
    PB2 = paintBox("PB2");
    PB2->setFixedHeight(mainlayout::WeekdayStripHeight);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(mainlayout::PanelHeight);
    for (QWidget* w : {static_cast<QWidget*>(PB1), static_cast<QWidget*>(Image11),
                       static_cast<QWidget*>(PB2), static_cast<QWidget*>(Panel1)}) {
        layout->addWidget(w);
        withMenu(w);
    }
    buildPanel(Panel1);
    buildShortcuts();
    // The hints of the menu's items carry their keys.
    PopupMenu1->setToolTipsVisible(true);

    // Fires every 700 ms from construction on, running Timer1Timer; it is parented to the window
    // and stops with it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(700);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

// Lays out the panel at the designer's pixel coordinates. It needs m_persons to be set, because
// the combo box shows it and listens to its removals.
void TForm1::buildPanel(QFrame* panel)
{
    // The designer's controls that are never shown live on a window of their
    // own that is never shown either, so that they stay out of Tab and of the
    // accessibility tree while they keep what they hold.
    auto* shelf = new QWidget(this, Qt::Window);
    shelf->setObjectName(QStringLiteral("hiddenControls"));

    QLabel* nameCaption = placeLabel(panel, "Label15", source(QT_TR_NOOP("Ваше имя")), 16, 2);
    auto* names = place(new FieldComboBox(panel), "CB_Fio", 2, 16, 102, 21);
    names->setFieldColour(clInfoBk);
    CB_Fio = names;
    // The combo box shows the person model directly, so its rows follow every change of the
    // register.
    CB_Fio->setModel(m_persons);
    nameCaption->setBuddy(CB_Fio);
    CB_Fio->setAccessibleName(source(QT_TR_NOOP("Ваше имя")));
    // A delete selects the first person, as the person editor does, and the
    // window shows that person at once, while the editor is still open.
    connect(m_persons, &QAbstractItemModel::rowsRemoved, this, [this] {
        CB_Fio->setCurrentIndex(m_persons->count() > 0 ? 0 : -1);
        CB_FioChange();
    });
    // activated is emitted only for the user's choice, not for setCurrentIndex. So selections made
    // by the program do not run the handler twice.
    connect(CB_Fio, &QComboBox::activated, this, &TForm1::CB_FioChange);

    auto* plus = place(new QToolButton(panel), "SpeedButton2", 104, 18, 17, 17);
    plus->setAutoRaise(true);
    // The button takes its "+" text, hint and command from Add_Name.
    plus->setDefaultAction(Add_Name);
    plus->setAccessibleName(source(QT_TR_NOOP("Добавить личность")));

    Label4 = placeLabel(panel, "Label4", source(QT_TR_NOOP("Дата вашего рождения")), 0, 35);
    DateTimePicker1 =
        place(new DatePicker(BirthPickerInitial, panel), "DateTimePicker1", 11, 47, 79, 20);
    DateTimePicker1->setToolTip(source(QT_TR_NOOP("Введите дату вашего рождения")));
    DateTimePicker1->setAccessibleName(source(QT_TR_NOOP("Дата рождения")));
    Label4->setBuddy(DateTimePicker1);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TForm1::DateTimePicker1Change);

    QLabel* currentCaption =
        placeLabel(panel, "Label5", source(QT_TR_NOOP("текущая дата")), 152, 0);
    DateTimePicker2 =
        place(new DatePicker(CurrentPickerInitial, panel), "DateTimePicker2", 144, 16, 89, 21);
    for (DatePicker* picker : {DateTimePicker1, DateTimePicker2})
        picker->setToday([this] { return m_clock.today(); });
    DateTimePicker2->setAccessibleName(source(QT_TR_NOOP("Текущая дата")));
    currentCaption->setBuddy(DateTimePicker2);
    // Both pickers share the same handler.
    connect(DateTimePicker2, &QDateEdit::dateChanged, this, &TForm1::DateTimePicker1Change);

    QLabel* daysCaption =
        placeLabel(panel, "Label9", source(QT_TR_NOOP(" показывать дней")), 234, 3);
    daysCaption->setToolTip(source(QT_TR_NOOP("число дней показа")));
    // The custom spin box keeps out-of-range digits as typed until the field loses the focus.
    SpinEdit2 = place(new DaysSpinBox(panel), "SpinEdit2", 264, 16, 41, 22);
    SpinEdit2->setAccessibleName(
        source(QT_TR_NOOP("Показывать дней по обе стороны от текущей даты")));
    daysCaption->setBuddy(SpinEdit2);
    SpinEdit2->setToolTip(source(QT_TR_NOOP("Число дней показываемое на экране")));
    // With a range of 2..30, fixup turns "45" into 30, "1" into 2 and an empty field into 2.
    SpinEdit2->setRange(2, 30);
    SpinEdit2->setValue(mainlayout::StartDaysEachSide);
    // The overridden fixup already clamps. This mode governs only what fixup still leaves
    // unacceptable.
    SpinEdit2->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    placeLabel(shelf, "Label8", source(QT_TR_NOOP("Масштаб")), 248, 36)->hide();
    for (QWidget* field :
         {static_cast<QWidget*>(DateTimePicker1), static_cast<QWidget*>(DateTimePicker2),
          static_cast<QWidget*>(SpinEdit2)}) {
        setColour(field, QPalette::Base, clInfoBk);
        setColour(field, QPalette::Button, clInfoBk);
    }
    // Hidden on the shelf, ranged 1..100 and holding 40. Its valueChanged still runs the same
    // handler as SpinEdit2's if the program sets it.
    SpinEdit1 = place(new QSpinBox(shelf), "SpinEdit1", 240, 49, 49, 22);
    SpinEdit1->setRange(1, 100);
    SpinEdit1->setValue(40);
    SpinEdit1->hide();
    // valueChanged only ever carries values within 2..30, so out-of-range digits in the field
    // never reach the chart.
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &TForm1::SpinEdit1Change);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TForm1::SpinEdit1Change);

    QFont bold = font();
    bold.setBold(true);
    SB2 = place(new QToolButton(panel), "SB2", 121, 39, 23, 22);
    SB2->setText(QStringLiteral("<"));
    SB2->setToolTip(source(QT_TR_NOOP("На 1 день назад")));
    Button1 =
        place(new QPushButton(source(QT_TR_NOOP("Сегодня")), panel), "Button1", 144, 39, 75, 22);
    Button1->setToolTip(source(QT_TR_NOOP("Показать сегодняшний день")));
    SB1 = place(new QToolButton(panel), "SB1", 219, 39, 23, 22);
    SB1->setText(QStringLiteral(">"));
    SB1->setToolTip(source(QT_TR_NOOP("На 1 день в перед")));
    SB2->setAccessibleName(source(QT_TR_NOOP("На день назад")));
    SB1->setAccessibleName(source(QT_TR_NOOP("На день вперёд")));
    for (QToolButton* b : {SB1, SB2}) {
        b->setFont(bold);
        b->setAutoRaise(true);
    }
    // One handler with a signed step: +1 for ">" and -1 for "<". Alt+Right and Alt+Left reach
    // these buttons through click().
    connect(SB1, &QToolButton::clicked, this, [this] { SB1Click(1); });
    connect(SB2, &QToolButton::clicked, this, [this] { SB1Click(-1); });
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    // Not bound to an action: a click opens the popup menu through zelEllipseButton5Click.
    // Shift+F10 and the menu key instead open it at the chart.
    auto* menuButton = ellipse(panel, "zelEllipseButton5", QStringLiteral("M"), 259, 46, 25, 24);
    QFont comic(QStringLiteral("Comic Sans MS"));
    comic.setPixelSize(font().pixelSize());
    comic.setBold(true);
    menuButton->setFont(comic);
    menuButton->setTextColor(Qt::blue);
    menuButton->setToolTip(source(QT_TR_NOOP("вызов МЕНЮ")));
    menuButton->setAccessibleName(source(QT_TR_NOOP("Меню")));
    connect(menuButton, &TzelEllipseButton::clicked, this, &TForm1::zelEllipseButton5Click);

    auto* about = ellipse(panel, "zelEllipseButton2", QStringLiteral("?"), 289, 45, 25, 24);
    about->setFont(bold);
    // The oval button takes its command from Menu_about and so also answers F1.
    about->setAction(Menu_about);
    about->setAccessibleName(source(QT_TR_NOOP("О программе")));
    auto* print =
        ellipse(panel, "zelEllipseButton1", source(QT_TR_NOOP("Печать")), 324, 45, 57, 26);
    print->setTextColor(clNavy);
    // Same as above: the button runs Menu_print and so also answers Ctrl+P.
    print->setAction(Menu_print);
    auto* forecast =
        ellipse(panel, "zelEllipseButton3", source(QT_TR_NOOP("Прогноз")), 324, 1, 57, 26);
    forecast->setTextColor(clMaroon);
    forecast->setToolTip(source(QT_TR_NOOP("Прогноз на текущую дату")));
    // Connected to the handler directly, not through N9. buildShortcuts adds Ctrl+F to this
    // button's hint and to N9's.
    connect(forecast, &TzelEllipseButton::clicked, this, &TForm1::N9Click);
    auto* compare =
        ellipse(panel, "zelEllipseButton4", source(QT_TR_NOOP("Сравнить")), 323, 23, 57, 26);
    compare->setTextColor(Qt::blue);
    compare->setToolTip(source(QT_TR_NOOP("   Сравнение и анализ \nбиоритмов у разных людей")));
    // Same as above with N8Click; its key is Ctrl+K.
    connect(compare, &TzelEllipseButton::clicked, this, &TForm1::N8Click);

    placeLabel(panel, "Label14", source(QT_TR_NOOP("Потенциал")), 144, 61);
    // Placed at the bottom of the designed panel height, then kept at the bottom of the panel's
    // contents, full width, on every resize. The alignment object is deleted with the bevel.
    new BottomAlignment(
        bevel(panel, "Bevel1", 1, mainlayout::PanelHeight - 1 - 44, 380, 44, QFrame::Box));

    // Each cycle's caption; the source text, so the retranslator puts it into
    // any language, back to Russian too.
    struct CaptionPlace {
        const char* name;
        QPoint at;
    };
    // One entry per cycle, in the order of cycleTable(), which the loop below indexes by the same
    // n.
    const auto captions = perCycle<CaptionPlace>({
        {"Label10", QPoint(3, 72)},
        {"Label11", QPoint(76, 71)},
        {"Label12", QPoint(167, 71)},
        {"Label17", QPoint(264, 70)},
    });
    for (std::size_t n = 0; n < captions.size(); ++n) {
        const CycleInfo& info = cycleTable()[n];
        auto* l = placeLabel(panel, captions[n].name, source(info.caption), captions[n].at.x(),
                             captions[n].at.y());
        // Shrinks or grows the label to its text. The colour is the one cycleTable gives for that
        // cycle.
        l->adjustSize();
        setColour(l, QPalette::WindowText, QColor(info.colour));
    }
    // The hints of the three cycle columns. Each covers the whole column with its line at the
    // right edge.
    lineBevel(panel, "Bevel2", 7, 73, 65, 42, true)
        ->setToolTip(source(QT_TR_NOOP("Физический потенциал")));
    lineBevel(panel, "Bevel3", 75, 74, 89, 42, true)
        ->setToolTip(source(QT_TR_NOOP("Эмоциональный потенциал")));
    lineBevel(panel, "Bevel4", 161, 74, 103, 42, true)
        ->setToolTip(source(QT_TR_NOOP("Интелектуальный потенциал")));
    // These two draw their line at the left edge and carry no hint.
    lineBevel(panel, "Bevel6", 332, 74, 9, 42, false);
    lineBevel(panel, "Bevel5", 379, 74, 17, 42, false);

    // The faces, and the hidden labels that show each cycle's day, per cycle.
    // A hint's leading blanks centre its first line over the rest.
    struct FacePlace {
        const char* faceName;
        QPoint face;
        int hintIndent;
        const char* hint;
        const char* spokenName;
        const char* holderName;
        QPoint holder;
    };
    // hintIndent spaces go before each hint so its first line sits centred over the longer second
    // line.
    const auto faces = perCycle<FacePlace>({
        {"Image6", QPoint(22, 83), 36,
         QT_TR_NOOP("Физический\n(влияет на силу, выносливость, здоровье, координацию)"),
         QT_TR_NOOP("Физический потенциал"), "Label3", QPoint(6, 95)},
        {"Image7", QPoint(111, 82), 39,
         QT_TR_NOOP("Эмоциональный\n(влияет на эмоции, творческие способности, любовь, "
                    "оптимизм)"),
         QT_TR_NOOP("Эмоциональный потенциал"), "Label6", QPoint(94, 95)},
        {"Image8", QPoint(196, 82), 32,
         QT_TR_NOOP("Интеллектуальный\n(влияет на логические способности, обучаемость, "
                    "памать)"),
         QT_TR_NOOP("Интелектуальный потенциал"), "Label7", QPoint(192, 95)},
        {"Image9", QPoint(278, 82), 38,
         QT_TR_NOOP("Интуитивный ритм\n  отвечает за чувство прекрасного, творческое "
                    "вдохновение, \nвосприятие неосознанных импульсов, т.е. собственно "
                    "интуицию."),
         QT_TR_NOOP("Интуитивный потенциал"), "Label16", QPoint(264, 99)},
    });
    for (std::size_t n = 0; n < faces.size(); ++n) {
        const FacePlace& f = faces[n];
        // The face indicators are indexed by cycle, like m_holders. showPotentials and facePicture
        // read them through those arrays.
        m_faces[n] = place(new TKelv1_Image(panel), f.faceName, f.face.x(), f.face.y(), 30, 30);
        m_faces[n]->setAutoSize(true);
        m_faces[n]->setToolTip(QString(f.hintIndent, QLatin1Char(' ')) + source(f.hint));
        m_faces[n]->setAccessibleName(source(f.spokenName));
        // The per-cycle labels live on the shelf, so they hold the published days without ever
        // showing.
        m_holders[n] = placeLabel(shelf, f.holderName, QString(), f.holder.x(), f.holder.y());
        m_holders[n]->hide();
    }

    // The five faces, hidden: the indicators and the icon animation show copies.
    for (int face = Laughing; face <= Angry; ++face) {
        const QByteArray name = "Image" + QByteArray::number(face);
        auto* image = place(new TKelv1_Image(shelf), name.constData(), 320, 8, 32, 32);
        image->setPicture(facePixmap(face));
        image->hide();
    }

    Cb_intuit = place(new QCheckBox(panel), "Cb_intuit", 312, 88, 17, 17);
    Cb_intuit->setAccessibleName(source(QT_TR_NOOP("Показывать интуитивный цикл")));
    // clicked fires only on the user's click or click(), not on setChecked. So the program can set
    // the box without running the handler.
    connect(Cb_intuit, &QCheckBox::clicked, this, &TForm1::Cb_intuitClick);
    placeLabel(panel, "Label1", source(QT_TR_NOOP("Прошло")), 336, 73);
    // Shows 0 until the chart publishes its first count of days lived.
    Label2 = placeLabel(panel, "Label2", QStringLiteral("0"), 336, 88);
    Label13 = placeLabel(panel, "Label13", QString(), 335, 102);
    // Fills Label13 once now; it is empty until then.
    writeDaysWord();
}

} // namespace kv
