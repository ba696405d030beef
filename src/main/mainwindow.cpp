// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "main/mainwindow.h"

#include "controls/retranslator.h"
#include "register/languagesetting.h"

#include "about/aboutwindow.h"
#include "calendar/calendarwindow.h"
#include "chart/shownday.h"
#include "compare/comparewindow.h"
#include "controls/datepicker.h"
#include "controls/faces.h"
#include "controls/formkit.h"
#include "controls/kelv1image.h"
#include "controls/raisedpopupmenu.h"
#include "exchange/exchangedialogs.h"
#include "forecast/forecastreport.h"
#include "forecast/forecastwindow.h"
#include "main/appsetup.h"
#include "main/maincomparehost.h"
#include "main/mainprinthost.h"
#include "overview/overviewwindow.h"
#include "print/printwindow.h"
#include "register/personeditor.h"
#include "register/personmodel.h"
#include "register/settings.h"
#include "register/settingskeeper.h"
#include "reminders/reminderswindow.h"
#include "specialdays/specialdayswindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <climits>

namespace kv {

TForm1::TForm1(Clock& clock, const QString& settingsPath, QWidget* parent)
    : QWidget(parent), m_clock(clock), m_settingsPath(settingsPath),
      m_keeper(std::make_unique<SettingsKeeper>(settingsPath, appLocale())),
      m_persons(&m_keeper->persons())
{
    buildControls();
    new Retranslator(this, {"kv::TForm1", "Cycle"});
    FormCreate();

    // Every change is saved as it happens; what other programs write comes in,
    // but not under an open modal window, which may be showing the register.
    m_keeper->setHold([] { return QApplication::activeModalWidget() != nullptr; });
    m_keeper->watch();
    connect(m_persons, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_shownBeforeTakeIn = m_persons->name(selectedIndex()); });
    connect(m_keeper.get(), &SettingsKeeper::takenIn, this, &TForm1::takeInSettings);
    connect(m_keeper.get(), &SettingsKeeper::saveFailed, this, &TForm1::notice);
    connect(CB_Fio, &QComboBox::currentIndexChanged, this, [this] {
        m_model.setPerson(selectedIndex());
        m_keeper->setLine(selectedIndex());
    });
    if (!m_keeper->whole()) {
        // Told once, when the window is up; nothing is written over the file.
        QTimer::singleShot(0, this, [this] {
            notice(tr("Файл настроек не прочитан (%1). Квенталь работает с настройками по "
                      "умолчанию и не записывает их поверх этого файла.")
                       .arg(m_keeper->readError()));
        });
    }
}

TForm1::~TForm1()
{
    // Controls losing the focus while they are destroyed may still fix up and
    // signal their values; this window's handlers must not see that.
    const auto children = findChildren<QObject*>();
    for (QObject* child : children)
        disconnect(child, nullptr, this, nullptr);
}

void TForm1::FormCreate()
{
    LoadSettings();
    CB_FioChange();
}

// ---- settings ----------------------------------------------------------------

void TForm1::LoadSettings()
{
    // The keeper has read the file and holds its register.
    const Settings& s = m_keeper->settings();
    if (s.algorithmEasy && !s.algorithmHard)
        N6Click();
    else
        N7Click();
    N4->setChecked(s.showBirthDate);
    DateTimePicker1->setVisible(s.showBirthDate);
    Label4->setVisible(s.showBirthDate);
    CB_Fio->setCurrentIndex(s.line);
    restoreView(s);
}

void TForm1::restoreView(const Settings& s)
{
    {
        // The chart is drawn for the person once, right after loading.
        const QSignalBlocker quiet(SpinEdit2);
        SpinEdit2->setValue(s.daysShown);
    }
    m_model.setDaysShown(SpinEdit2->value());
    Cb_intuit->setChecked(s.intuitive);
    m_model.setIntuitive(s.intuitive);
    m_storedPlace = s.window;
    if (!s.window)
        return;
    resize(s.window->size.expandedTo(minimumSize()));
    if (!s.window->position)
        return;
    // A place on a screen that is gone is forgotten: the window opens centred.
    const QRect frame(*s.window->position, size());
    if (QGuiApplication::screenAt(frame.center())) {
        move(*s.window->position);
        m_placed = true;
    }
}

bool TForm1::platformTellsPosition()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool TForm1::SaveSettings(QString* error)
{
    // Everything else is saved as it changes; the view waits for the close.
    std::optional<Settings::WindowPlace> place = m_storedPlace;
    // Only a window that was on the screen has a place of its own.
    if (m_shown) {
        const bool normal =
            !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
        place = normal ? Settings::WindowPlace{pos(), size()}
                       : Settings::WindowPlace{normalGeometry().topLeft(), normalGeometry().size()};
        // A position the platform made up would open the window off the screen elsewhere.
        if (!m_positionKnown())
            place->position = m_storedPlace ? m_storedPlace->position : std::nullopt;
    }
    m_keeper->setLine(selectedIndex());
    m_keeper->setView(place, m_model.daysShown(), m_model.intuitive());
    return m_keeper->commitWithView(error);
}

void TForm1::takeInSettings()
{
    const Settings& s = m_keeper->settings();
    if (s.standardSet() != N6->isChecked())
        s.standardSet() ? N6Click() : N7Click();
    if (s.showBirthDate != N4->isChecked()) {
        N4->setChecked(s.showBirthDate);
        N4Click();
    }
    // The person shown stays on show where the register still has them.
    int index = -1;
    if (m_shownBeforeTakeIn) {
        for (int i = 0; i < m_persons->count() && index < 0; ++i)
            if (m_persons->name(i) == *m_shownBeforeTakeIn)
                index = i;
    } else {
        index = selectedIndex();
    }
    if (index < 0)
        index = s.line;
    m_shownBeforeTakeIn.reset();
    CB_Fio->setCurrentIndex(index < m_persons->count() ? index : (m_persons->count() > 0 ? 0 : -1));
    CB_FioChange();
}

void TForm1::setNoticeReporter(std::function<void(const QString&)> reporter)
{
    m_noticeReporter = std::move(reporter);
}

void TForm1::notice(const QString& text)
{
    if (m_noticeReporter) {
        m_noticeReporter(text);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, appTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TForm1::setSaveErrorReporter(std::function<bool(const QString&)> reporter)
{
    m_saveErrorReporter = std::move(reporter);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A file that could not be read is never replaced; the user was told.
    if (!m_keeper->whole()) {
        event->accept();
        return;
    }
    QString error;
    if (SaveSettings(&error)) {
        event->accept();
        return;
    }
    bool quit = false;
    if (m_saveErrorReporter) {
        quit = m_saveErrorReporter(error);
    } else {
        QMessageBox box(QMessageBox::Critical, appTitle(), error, QMessageBox::NoButton, this);
        QPushButton* stay = box.addButton(tr("Не закрывать"), QMessageBox::RejectRole);
        QPushButton* leave =
            box.addButton(tr("Закрыть без сохранения"), QMessageBox::DestructiveRole);
        box.setDefaultButton(stay);
        box.exec();
        quit = box.clickedButton() == leave;
    }
    if (quit)
        event->accept();
    else
        event->ignore();
}

// ---- the paint binding: moments when the window shows today ------------------

void TForm1::showEvent(QShowEvent* event)
{
    if (!m_shown && isWindow() && !m_placed)
        centreOnScreen(*this);
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        // On another screen the chart is drawn again at that screen's resolution.
        if (QWindow* window = windowHandle())
            connect(window, &QWindow::screenChanged, this, &TForm1::Image11Paint);
        Button1Click();
    }
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_shown)
        return;
    if (m_programResize)
        Image11Paint();
    else
        Button1Click();
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The hints with keys and the faces' descriptions are written in the language
    // of their moment: written again in the new one.
    if (event->type() == QEvent::LanguageChange) {
        writeHintsWithKeys();
        writeDaysWord();
        for (std::size_t n = 0; n < m_faces.size(); ++n) {
            if (m_faces[n])
                m_faces[n]->setAccessibleDescription(faceWord(m_model.face(static_cast<Cycle>(n))));
        }
    }
    if (event->type() != QEvent::WindowStateChange || !m_shown)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        Button1Click();
}

void TForm1::languageExecute(Language language)
{
    if (language == currentLanguage())
        return;
    QString error;
    if (!writeLanguageSetting(*m_keeper, language, &error))
        QMessageBox::warning(this, appTitle(), error);
    // Every window receives a LanguageChange; the dates follow the new locale.
    applyLanguage(language);
    setLocale(QLocale());
    DateTimePicker1Change();
}

void TForm1::runModal(QWidget& window)
{
    if (m_childHook)
        m_childHook(&window);
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->exec();
    // The closing window uncovered this one.
    Button1Click();
}

// ---- handlers ------------------------------------------------------------------

int TForm1::selectedIndex() const
{
    const int i = CB_Fio->currentIndex();
    return i >= 0 && i < m_persons->count() ? i : -1;
}

void TForm1::Button1Click()
{
    if (m_composing)
        return;
    setCurrentDateQuietly(m_clock.today());
    Image11Paint();
    showPotentials({Intellectual, Physical, Emotional, Intuitive});
}

void TForm1::CB_FioChange()
{
    const int i = selectedIndex();
    m_model.setPerson(i);
    if (i >= 0) {
        m_model.setBirthDateOf(m_persons->record(i)->BirthDate);
        showModelDates();
    }
    showModelPerson();
}

void TForm1::DateTimePicker1Change()
{
    // Either date typed or chosen: the model takes both as the pickers hold them.
    m_model.setBirth(DateTimePicker1->value());
    m_model.setCurrent(DateTimePicker2->value());
    showModelPerson();
}

void TForm1::showModelDates()
{
    const QSignalBlocker quietBirth(DateTimePicker1);
    const QSignalBlocker quietCurrent(DateTimePicker2);
    // A picker already showing its date is left alone, as the user may be in it.
    if (DateTimePicker1->value() != m_model.birth())
        DateTimePicker1->setValue(m_model.birth());
    if (DateTimePicker2->value() != m_model.current())
        DateTimePicker2->setValue(m_model.current());
    // The pickers' range bounds the dates.
    m_model.setBirth(DateTimePicker1->value());
    m_model.setCurrent(DateTimePicker2->value());
}

int TForm1::shownPerson() const
{
    const int i = m_model.person();
    return i >= 0 && i < m_persons->count() ? i : -1;
}

void TForm1::showModelPerson()
{
    const int i = shownPerson();
    if (i < 0) {
        // An empty register shows nobody and writes into no record.
        setWindowTitle(appTitle());
        showModel();
        showPotentials({Physical, Emotional, Intellectual, Intuitive});
        return;
    }
    setWindowTitle(mainCaption(m_persons->name(i), dateOf(m_model.birth()), locale()));
    m_persons->setBirthDate(i, m_model.birth());
    showModel();
    showPotentials({Emotional, Intellectual, Physical, Intuitive});
}

void TForm1::showPotentials(std::initializer_list<Cycle> order)
{
    for (const Cycle c : order)
        ShowPotential(cycleTable()[static_cast<std::size_t>(c)].indicatorPeriod, c);
}

void TForm1::SB1Click(int days)
{
    setCurrentDateQuietly(m_model.currentDate().addDays(days));
    Image11Paint();
    showPotentials({Emotional, Intellectual, Physical, Intuitive});
}

void TForm1::SpinEdit1Change()
{
    // The renderer reads the days shown from SpinEdit2 and works out the pixels
    // per day itself, so the hidden SpinEdit1 has no visible effect.
    m_model.setDaysShown(SpinEdit2->value());
    Image11Paint();
}

void TForm1::Cb_intuitClick()
{
    m_model.setIntuitive(Cb_intuit->isChecked());
    Image11Paint();
}

void TForm1::N4Click()
{
    // The menu has already toggled the check mark.
    const bool show = N4->isChecked();
    m_keeper->setShowBirthDate(show);
    DateTimePicker1->setVisible(show);
    Label4->setVisible(show);
}

void TForm1::N6Click()
{
    usePeriods(PeriodSet::Standard, N6);
}

void TForm1::N7Click()
{
    usePeriods(PeriodSet::Precise, N7);
}

void TForm1::usePeriods(PeriodSet set, QAction* item)
{
    m_model.setPeriodSet(set);
    m_keeper->setStandardSet(set == PeriodSet::Standard);
    Image11Paint();
    item->setChecked(true);
}

void TForm1::zelEllipseButton5Click()
{
    // Pressed with Space or Enter (or by a screen reader) while the pointer is
    // elsewhere: the menu opens as the menu keys open it, not far from here.
    const auto* button = findChild<QWidget*>(QStringLiteral("zelEllipseButton5"));
    if (button && !button->rect().contains(button->mapFromGlobal(QCursor::pos()))) {
        openMenuFromKeyboard();
        return;
    }
    PopupMenu1->popupAt(QCursor::pos());
}

void TForm1::Timer1Timer()
{
    if (IconFrame >= 1 && IconFrame <= 5)
        setAppIcon(IconFrame);
    if (++IconFrame > 5)
        IconFrame = 1;
}

void TForm1::setAppIcon(int face)
{
    QApplication::setWindowIcon(QIcon(facePixmap(face)));
    setWindowIcon(QApplication::windowIcon());
}

void TForm1::ShowPotential(int period, Cycle cycle)
{
    const auto n = static_cast<std::size_t>(cycle);
    if (!m_model.showPotential(cycle, period))
        return;
    const Face face = m_model.face(cycle);
    m_faces[n]->setAccessibleDescription(faceWord(face));
    m_faces[n]->setPicture(facePixmap(face));
}

// ---- the chart -----------------------------------------------------------------

MainModel::Surface TForm1::surface() const
{
    MainModel::Surface surface;
    surface.chart = Image11->size();
    surface.strip = PB2->size();
    surface.monthStrip = PB1->size();
    surface.font = font();
    surface.locale = locale();
    surface.devicePixelRatio = devicePixelRatioF();
    return surface;
}

ChartInput TForm1::lastChartInput() const
{
    return m_model.chartInput(surface());
}

void TForm1::showPublished()
{
    const auto& published = m_model.published();
    Label2->setText(published ? QString::number(published->lived) : QString());
    if (published)
        Label2->adjustSize();
    writeDaysWord();
    for (std::size_t c = 0; c < m_holders.size(); ++c)
        m_holders[c]->setText(published ? QString::number(published->day[c]) : QString());
}

void TForm1::writeDaysWord()
{
    // Russian keeps its one word whatever the number; another language agrees.
    const auto& published = m_model.published();
    const std::int64_t days = published ? published->lived : 0;
    const int n = static_cast<int>(std::clamp<std::int64_t>(days, INT_MIN + 1, INT_MAX));
    Label13->setText(tr("Дней", "after the number of days lived", n));
    Label13->adjustSize();
}

void TForm1::Image11Paint()
{
    showModel();
}

void TForm1::showModel()
{
    ChartOutput out = m_renderer.render(m_model.chartInput(surface()));
    // Only the band of days while nobody is shown: no curves, no numbers of a person.
    m_model.publishShown();
    showPublished();
    // At a high resolution most of the chart stays as it was from day to day.
    if (out.chartBefore != 0 && Image11->picture().cacheKey() == out.chartBefore)
        Image11->setPicture(out.chart, out.chartChanged);
    else
        Image11->setPicture(out.chart);
    PB2->setPicture(out.stripShown);
    PB1->setPicture(out.monthStrip);
    m_lastChart = std::move(out);
}

QImage TForm1::compareChart(Cycle cycle, DateValue firstBirth, DateValue secondBirth)
{
    ChartInput in = m_model.chartInput(surface());
    in.compareFlags.fill(CompareOther);
    in.compareFlags[static_cast<std::size_t>(cycle)] = CompareFirst;
    in.birth = firstBirth;
    in.secondBirth = secondBirth;
    in.curves = true;
    ChartOutput out = m_renderer.render(in);
    m_model.publish({out.daysLived, out.dayInCycle});
    showPublished();
    // The month strip is drawn straight onto this window in every mode.
    PB1->setPicture(out.monthStrip);
    return out.compareCharts[static_cast<std::size_t>(cycle)];
}

// ---- reading and driving from other windows ------------------------------------

DateValue TForm1::currentDate() const
{
    return m_model.current();
}

int TForm1::daysEachSide() const
{
    return m_model.daysShown();
}

std::array<int, CycleCount> TForm1::publishedDays() const
{
    return m_model.published() ? m_model.published()->day : std::array<int, CycleCount>{};
}

qint64 TForm1::publishedDaysLived() const
{
    return m_model.published() ? m_model.published()->lived : 0;
}

void TForm1::setCurrentDateQuietly(QDate date)
{
    m_model.setCurrentDate(date);
    showModelDates();
}

void TForm1::showPersonOn(int index, QDate date)
{
    if (index >= 0 && index < m_persons->count()) {
        CB_Fio->setCurrentIndex(index);
        CB_FioChange();
    }
    if (date.isValid())
        DateTimePicker2->setDate(date);
}

void TForm1::showPhysEmoIntelPotentials()
{
    showPotentials({Physical, Emotional, Intellectual});
}

void TForm1::setDaysShown(int days)
{
    // The spin box's range bounds the days, so the renderer never sees a count
    // that would break its arithmetic.
    days = std::clamp(days, SpinEdit2->minimum(), SpinEdit2->maximum());
    if (days == m_model.daysShown())
        return;
    m_model.setDaysShown(days);
    {
        const QSignalBlocker quiet(SpinEdit2);
        SpinEdit2->setValue(days);
    }
    showModel();
}

void TForm1::setClientSizeByProgram(QSize clientSize)
{
    m_programResize = true;
    resize(clientSize);
    m_programResize = false;
}

QPixmap TForm1::facePicture(Cycle cycle) const
{
    return QPixmap::fromImage(m_faces[static_cast<std::size_t>(cycle)]->picture());
}

void TForm1::syncAfterRegisterChange()
{
    if (selectedIndex() < 0 && m_persons->count() > 0)
        CB_Fio->setCurrentIndex(0);
    CB_FioChange();
}

// ---- commands that open other windows -------------------------------------------

void TForm1::N8Click()
{
    MainCompareHost host(*this);
    CompareWindow window(host, this);
    runModal(window);
}

void TForm1::N9Click()
{
    if (shownPerson() < 0) {
        QMessageBox box(QMessageBox::Information, appTitle(),
                        tr("Нет ни одной личности. Добавьте личность кнопкой «+»."),
                        QMessageBox::Ok, this);
        runModal(box);
        return;
    }
    TForm5 window(
        forecastReport(windowTitle(), currentDate(), publishedDays(), activePeriods(), locale()),
        this);
    runModal(window);
}

void TForm1::specialDaysExecute()
{
    const int i = shownPerson();
    if (i < 0)
        return;
    SpecialDaysWindow window(
        {m_persons->name(i), m_persons->record(i)->BirthDate, m_model.periods(), m_clock.today()},
        [this](QDate date) { DateTimePicker2->setDate(date); }, this);
    if (m_childHook)
        m_childHook(&window);
    // Not through runModal: a date chosen there stays on show after it closes.
    window.exec();
}

void TForm1::overviewExecute()
{
    // A double-click there is a choice in this window's list.
    const auto select = [this](int row) {
        CB_Fio->setCurrentIndex(row);
        CB_FioChange();
    };
    OverviewWindow window(*m_persons, m_clock,
                          {m_model.currentDate(), m_model.periods(), shownPerson(), select}, this);
    if (m_childHook)
        m_childHook(&window);
    // Not through runModal: the date on show stays as it is.
    window.exec();
}

void TForm1::remindersExecute()
{
    RemindersWindow window(*m_keeper, m_model.periods(), m_clock.today(),
                           m_settingsPath == defaultSettingsPath(), this);
    if (m_childHook)
        m_childHook(&window);
    window.exec();
}

void TForm1::calendarExecute()
{
    CalendarWindow window(*m_keeper, m_model.periods(), m_clock.today(),
                          m_settingsPath == defaultSettingsPath(), this);
    if (m_childHook)
        m_childHook(&window);
    window.exec();
}

void TForm1::Menu_aboutExecute()
{
    TForm2 window(this);
    runModal(window);
}

void TForm1::Menu_printExecute()
{
    MainPrintHost host(*this);
    TForm3 window(host, m_clock, this);
    runModal(window);
}

void TForm1::Add_NameExecute()
{
    TF_add window(*m_persons, m_clock, this);
    runModal(window);
    syncAfterRegisterChange();
}

// Closing the import and export dialogs does not make today current: a date
// chosen before stays on show.
void TForm1::Menu_importExecute()
{
    const auto fits = [this](const std::vector<TFIO>& added) { return m_keeper->wouldFit(added); };
    if (importPersonsWithDialog(this, *m_persons, m_clock.today(), fits) > 0)
        syncAfterRegisterChange();
}

void TForm1::Menu_exportExecute()
{
    exportPersonsWithDialog(this, *m_persons);
}

} // namespace kv
