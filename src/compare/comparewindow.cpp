// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "compare/comparewindow.h"

#include "controls/fieldcombobox.h"
#include "controls/formkit.h"
#include "controls/retranslator.h"

#include "compare/analysistext.h"
#include "compare/chartstretch.h"
#include "compare/comparehost.h"
#include "compare/compatibility.h"
#include "controls/datepicker.h"
#include "controls/kelv1image.h"
#include "core/palette.h"
#include "core/textbreak.h"
#include "register/personmodel.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

namespace kv {

namespace {

const QColor clTeal{0, 0x80, 0x80};

// A text in the source language; the retranslator puts it into the language installed.
QString source(const char* text)
{
    return QString::fromUtf8(text);
}
// What the pickers hold until a person is chosen.
constexpr DateValue DesignBirthDate = 27926.5044569444;

// A label that sizes itself to its text and lets the window show through.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y,
              const QColor& colour)
{
    QLabel* l = placeLabel(parent, name, text, x, y);
    l->setAttribute(Qt::WA_TranslucentBackground);
    setColour(l, QPalette::WindowText, colour);
    return l;
}

QComboBox* personList(QWidget* parent, const char* name, int x, const QString& hint)
{
    auto* list = place(new FieldComboBox(parent), name, x, 12, 113, 21);
    list->setEditable(false);
    setColour(list, QPalette::Base, clInfoBk);
    setColour(list, QPalette::Button, clInfoBk);
    // Not shown as a tool tip, as the window shows hints only on the "+"
    // button and the date pickers; a screen reader still reads it.
    list->setAccessibleDescription(hint);
    return list;
}

DatePicker* birthPicker(QWidget* parent, const char* name, int x)
{
    // Both pickers start with one time of day, so their difference is whole days.
    auto* picker = place(new DatePicker(DesignBirthDate, parent), name, x, 35, 102, 21);
    setColour(picker, QPalette::Base, clInfoBk);
    setColour(picker, QPalette::Window, clInfoBk);
    // Disabled only because the dates are chosen through the lists: keep them legible.
    QPalette p = picker->palette();
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x60, 0x60, 0x60));
    picker->setPalette(p);
    picker->setToolTip(source(QT_TRANSLATE_NOOP("kv::TForm4", "Введите дату вашего рождения")));
    // The hint asks for typing, which a disabled field refuses: say where the date comes from.
    picker->setAccessibleDescription(
        source(QT_TRANSLATE_NOOP("kv::TForm4", "Дата рождения личности, выбранной в списке")));
    picker->setEnabled(false);
    return picker;
}

} // namespace

TForm4::TForm4(CompareHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_host(host)
{
    buildControls();
    new Retranslator(this, {"kv::TForm4", "Cycle"});
    watchRegister();
    FormCreate();
}

TForm4::~TForm4() = default;

void TForm4::FormCreate()
{
    FillPersonLists();
}

void TForm4::buildControls()
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QString(57, QLatin1Char(' ')) +
                   source(QT_TR_NOOP("Сравнение биоритмов у двух личностей")));
    keepClassicLook(*this);
    setColour(this, QPalette::Window, clBtnFace);
    setFixedSize(ClientWidth, ClientHeight);

    QLabel* first = label(this, "Label6", source(QT_TR_NOOP("Личность № 1")), 16, 0, Qt::blue);
    QLabel* second = label(this, "Label7", source(QT_TR_NOOP("Личность № 2")), 176, 0, Qt::blue);

    PersonModel& persons = m_host.persons();
    CB_Fio = personList(this, "CB_Fio", 0, source(QT_TR_NOOP("Выбирите личность из списка")));
    CB_Fio2 =
        personList(this, "CB_Fio2", 160, source(QT_TR_NOOP("Выбирите личность №2 из списка")));
    CB_Fio->setModel(&persons);
    CB_Fio2->setModel(&persons);
    connect(CB_Fio, &QComboBox::activated, this, &TForm4::CB_FioChange);
    connect(CB_Fio2, &QComboBox::activated, this, &TForm4::CB_Fio2Change);

    SpeedButton2 = place(new QToolButton(this), "SpeedButton2", 127, 13, 17, 17);
    SpeedButton2->setAutoRaise(true);
    SpeedButton2->setDefaultAction(m_host.addPersonAction());
    SpeedButton2->setAccessibleName(source(QT_TR_NOOP("+ Добавить личность")));

    DateTimePicker1 = birthPicker(this, "DateTimePicker1", 5);
    DateTimePicker2 = birthPicker(this, "DateTimePicker2", 165);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TForm4::DateTimePicker1Change);
    connect(DateTimePicker2, &QDateEdit::dateChanged, this, &TForm4::DateTimePicker2Change);
    first->setBuddy(CB_Fio);
    second->setBuddy(CB_Fio2);
    CB_Fio->setAccessibleName(first->text());
    CB_Fio2->setAccessibleName(second->text());
    DateTimePicker1->setAccessibleName(source(QT_TR_NOOP("Дата рождения личности № 1")));
    DateTimePicker2->setAccessibleName(source(QT_TR_NOOP("Дата рождения личности № 2")));
    // Tab as the row reads: the first person, "+", the second person.
    setTabOrder(CB_Fio, SpeedButton2);
    setTabOrder(SpeedButton2, CB_Fio2);

    Label1 = place(new QLabel(this), "Label1", 0, 56, 281, 15);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(classicFont(QStringLiteral("Comic Sans MS")));
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    setColour(Label1, QPalette::WindowText, Qt::blue);

    // Each cycle's chart and the percentage under it.
    struct CyclePlace {
        const char* imageName;
        QRect image;
        const char* labelName;
        int labelTop;
        QColor labelColour;
    };
    const auto places = perCycle<CyclePlace>({
        {"Image1", QRect(3, 77, 271, 81), "Label2", 157, clMaroon},
        {"Image2", QRect(3, 173, 271, 81), "Label3", 253, clTeal},
        {"Image3", QRect(3, 267, 271, 81), "Label4", 349, clNavy},
        {"Image4", QRect(3, 365, 271, 69), "Label5", 434, clMaroon},
    });
    for (std::size_t n = 0; n < places.size(); ++n) {
        const CyclePlace& p = places[n];
        const QRect& r = p.image;
        m_images[n] =
            place(new TKelv1_Image(this), p.imageName, r.x(), r.y(), r.width(), r.height());
        m_images[n]->setAccessibleName(source(cycleTable()[n].caption));
        m_percentLabels[n] = label(this, p.labelName, QString(), 3, p.labelTop, p.labelColour);
    }

    Button1 =
        place(new QPushButton(source(QT_TR_NOOP("Вычислить")), this), "Button1", 200, 440, 75, 25);
    Button1->setVisible(false);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);

    ScrollBox1 = place(new QScrollArea(this), "ScrollBox1", 282, 8, 336, 441);
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setLineWidth(1);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The report fills the width and is at least as tall as the scroll range.
    ScrollBox1->setWidgetResizable(true);

    StaticText1 = makeReportText(source(QT_TR_NOOP("Прогноз")));
    ScrollBox1->setWidget(StaticText1);
    setScrollRange(DesignScrollRange);
}

void TForm4::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The percentages, the age line and the report are written in the language
    // of the moment: written again in the new one.
    if (event->type() == QEvent::LanguageChange && StaticText1) {
        setLocale(QLocale()); // the date pickers
        Button1Click();
    }
}

// ---- person lists ----------------------------------------------------------------

void TForm4::FillPersonLists()
{
    // Both lists view the register itself, so they already hold every person
    // in order; what remains is the choice of the two persons.
    const int count = m_host.persons().count();
    CB_Fio->setCurrentIndex(count > 0 ? 0 : -1);
    CB_Fio2->setCurrentIndex(count >= 2 ? 1 : count > 0 ? 0 : -1);
    showSelectedPersons();
}

void TForm4::CB_FioChange()
{
    showBirthDate(*CB_Fio, *DateTimePicker1);
    Button1Click();
}

void TForm4::CB_Fio2Change()
{
    showBirthDate(*CB_Fio2, *DateTimePicker2);
    Button1Click();
}

void TForm4::showBirthDate(const QComboBox& list, DatePicker& picker)
{
    // Set quietly: only a date the user edits goes back into the register.
    if (const TFIO* person = m_host.persons().record(list.currentIndex())) {
        const QSignalBlocker quiet(&picker);
        picker.setDateOf(person->BirthDate);
    }
}

void TForm4::showSelectedPersons()
{
    showBirthDate(*CB_Fio, *DateTimePicker1);
    showBirthDate(*CB_Fio2, *DateTimePicker2);
    Button1Click();
}

void TForm4::DateTimePicker1Change()
{
    // Only a date the user edits comes here.
    m_host.persons().setBirthDate(CB_Fio->currentIndex(), DateTimePicker1->value());
    Button1Click();
}

void TForm4::DateTimePicker2Change()
{
    m_host.persons().setBirthDate(CB_Fio2->currentIndex(), DateTimePicker2->value());
    Button1Click();
}

// ---- the recompute -----------------------------------------------------------------

void TForm4::AnalysisText(int physical, int emotional, int intellectual, QString& text)
{
    text = analysisText(AnalysisValues{physical, emotional, intellectual});
}

void TForm4::Button1Click()
{
    const PersonModel& persons = m_host.persons();
    if (!persons.record(CB_Fio->currentIndex()) || !persons.record(CB_Fio2->currentIndex())) {
        // Nobody to compare: an empty register shows empty results.
        clearResults();
        return;
    }
    const DateValue birth1 = DateTimePicker1->value();
    const DateValue birth2 = DateTimePicker2->value();
    const Compatibility result = compatibility(birth1, birth2, m_host.activePeriods());
    for (int c = 0; c < CycleCount; ++c) {
        const auto n = static_cast<std::size_t>(c);
        m_percentLabels[n]->setText(percentText(static_cast<Cycle>(c), result.percent[n]));
        m_percentLabels[n]->adjustSize();
    }

    const QString name1 = CB_Fio->currentText();
    const QString name2 = CB_Fio2->currentText();
    // The label is fixed; long names are shortened in it, never the days, and
    // the whole line stays in its tool tip.
    const QString line = ageLine(name1, name2, result.signedDays);
    const QFontMetrics metrics(Label1->font());
    QString shown = line;
    if (metrics.horizontalAdvance(line) > Label1->width()) {
        const int room =
            std::max(0, Label1->width() - metrics.horizontalAdvance(
                                              ageLine(QString(), QString(), result.signedDays)));
        const int each = room / 2;
        shown = ageLine(metrics.elidedText(name1, Qt::ElideRight, each),
                        metrics.elidedText(name2, Qt::ElideRight, each), result.signedDays);
    }
    Label1->setText(shown);
    Label1->setToolTip(shown == line ? QString() : line);
    Label1->setAccessibleName(line);

    for (int c = 0; c < CycleCount; ++c) {
        TKelv1_Image* image = m_images[static_cast<std::size_t>(c)];
        image->setPicture(stretchChart(m_host.compareChart(static_cast<Cycle>(c), birth1, birth2),
                                       image->size()));
    }

    StaticText1->setText(withPlainBreaks(comparisonReport(name1, name2, result.analysis)));
    setScrollRange(ReportScrollRange);
}

void TForm4::clearResults()
{
    Label1->clear();
    for (QLabel* label : m_percentLabels) {
        label->clear();
        label->adjustSize();
    }
    for (TKelv1_Image* image : m_images)
        image->clearPicture();
    StaticText1->clear();
    setScrollRange(DesignScrollRange);
}

void TForm4::setScrollRange(int range)
{
    // The range is the least height of the report panel: a report that wraps
    // to more lines still makes the panel grow, so no line is out of reach.
    // Every recompute shows its report from the top.
    m_scrollRange = range;
    StaticText1->setMinimumHeight(range);
    ScrollBox1->verticalScrollBar()->setValue(0);
}

// ---- following the register while the window is open ------------------------------

void TForm4::watchRegister()
{
    // Connected after the lists took the model, so the lists have already
    // followed a change when these run.
    PersonModel& model = m_host.persons();
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &TForm4::registerRowsRemoved);
    connect(&model, &QAbstractItemModel::rowsInserted, this, &TForm4::registerRowsInserted);
    connect(&model, &QAbstractItemModel::dataChanged, this, &TForm4::registerDataChanged);
    // A register replaced as a whole is chosen from as on opening.
    connect(&model, &QAbstractItemModel::modelReset, this, &TForm4::FillPersonLists);
}

void TForm4::registerRowsRemoved()
{
    // After a delete both lists start again at the first person.
    const int first = m_host.persons().count() > 0 ? 0 : -1;
    CB_Fio->setCurrentIndex(first);
    CB_Fio2->setCurrentIndex(first);
    showSelectedPersons();
}

void TForm4::registerRowsInserted()
{
    const int count = m_host.persons().count();
    for (QComboBox* list : {CB_Fio, CB_Fio2}) {
        if (list->currentIndex() < 0 && count > 0)
            list->setCurrentIndex(0);
    }
    showSelectedPersons();
}

void TForm4::registerDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    const auto shown = [&](int row) { return row >= topLeft.row() && row <= bottomRight.row(); };
    if (shown(CB_Fio->currentIndex()) || shown(CB_Fio2->currentIndex()))
        showSelectedPersons();
}

} // namespace kv
