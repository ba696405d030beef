// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "chart/chartrenderer.h"
#include "controls/retranslator.h"
#include "core/biorhythm.h"
#include "core/clock.h"
#include "core/language.h"
#include "core/potential.h"
#include "register/settings.h"
#include "view/mainmodel.h"

#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QSpinBox;
class QTimer;
class QToolButton;
class QPushButton;

namespace kv {

class DatePicker;
class PersonModel;
class RaisedPopupMenu;
class SettingsKeeper;
class TKelv1_Image;
class TzelEllipseButton;

// The main window: the chart of the selected person around the current date,
// the control panel below it and the commands that open every other window.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(Clock& clock, const QString& settingsPath, QWidget* parent = nullptr);
    ~TForm1() override;

    PersonModel& persons() { return *m_persons; }

    // What the chart last published, as the other windows read it back; zeros
    // while nobody is shown.
    DateValue currentDate() const;
    std::array<int, CycleCount> publishedDays() const;
    qint64 publishedDaysLived() const;
    // The face each potential indicator shows (NoFace before the first).
    Face faceShown(Cycle cycle) const { return m_model.face(cycle); }
    const Periods& activePeriods() const { return m_model.periods(); }
    int daysEachSide() const;
    int dayWidth() const { return m_lastChart.dayWidth; }

    // The state the window shows. The windows it opens change it and let the
    // window show it again.
    MainModel& model() { return m_model; }
    const MainModel& model() const { return m_model; }
    // The pickers show the model's dates, without their change handlers.
    void showModelDates();
    // The caption for the model's person, then the chart and the indicators
    // for its dates.
    void showModelPerson();
    // The chart of the model, and the numbers it publishes on the labels.
    void showModel();

    // Driving the window from the windows it opens.
    // Moves the current date without running the date-change handler.
    void setCurrentDateQuietly(QDate date);
    void setDaysShown(int days);
    // A person (a register index; -1 keeps the selection) on a date (an
    // invalid one keeps the current date), as a click on a reminder asks.
    void showPersonOn(int index, QDate date);
    void setClientSizeByProgram(QSize clientSize);
    // One comparison chart of a cycle with both persons' curves; the published
    // numbers end up as those of the second person.
    QImage compareChart(Cycle cycle, DateValue firstBirth, DateValue secondBirth);
    void showPhysEmoIntelPotentials();
    // While a month page is composed the window never makes today current.
    void setComposing(bool on) { m_composing = on; }
    // The last full render.
    const ChartOutput& lastChart() const { return m_lastChart; }
    // What the last full render was given, as long as nothing has changed since.
    ChartInput lastChartInput() const;
    QPixmap facePicture(Cycle cycle) const;

    // The command that opens the person editor, shared with the comparison window.
    QAction* addNameAction() const { return Add_Name; }

    // Reports a failed save; returns true when the user wants to quit anyway.
    void setSaveErrorReporter(std::function<bool(const QString&)> reporter);
    // Tells the user what happened to the settings file while the window is
    // open (a save that failed, a file that could not be read); a message box
    // that does not block unless replaced.
    void setNoticeReporter(std::function<void(const QString&)> reporter);

    // The windows this one opens, so tests and the print window can reach them.
    void setChildWindowHook(std::function<void(QWidget*)> hook) { m_childHook = std::move(hook); }
    // Whether the platform tells where the window is (a Wayland compositor does
    // not): where it does not, the close writes the size and keeps the stored position.
    void setPositionKnown(std::function<bool()> known) { m_positionKnown = std::move(known); }
    static bool platformTellsPosition();

public Q_SLOTS:
    // "Сегодня": today becomes the current date.
    void Button1Click();
    void CB_FioChange();
    void DateTimePicker1Change();
    // The day buttons: ">" (SB1) moves the current date one day on, "<" (SB2)
    // one day back.
    void SB1Click(int days);
    void SpinEdit1Change();
    void Cb_intuitClick();
    // "Показывать дату рождения": shows or hides the birth date.
    void N4Click();
    // "Стандартный алгоритм" and "Более точный алгоритм": the period set.
    void N6Click();
    void N7Click();
    // "Сравнение биоритмов и их анализ" and "Сравнить": the comparison window.
    void N8Click();
    // "Прогноз на текущую дату" and "Прогноз": the forecast.
    void N9Click();
    void specialDaysExecute();
    void overviewExecute();
    // «Русский» / «English»: the language, kept in the settings file, applied at once.
    void languageExecute(Language language);
    void remindersExecute();
    void calendarExecute();
    void Menu_aboutExecute();
    void Menu_printExecute();
    void Add_NameExecute();
    // «Импорт…» and «Экспорт…»: persons in from vCard or CSV, the register out as CSV.
    void Menu_importExecute();
    void Menu_exportExecute();
    // The "M" button: the popup menu at the pointer.
    void zelEllipseButton5Click();
    // Shift+F10 and the menu key: the popup menu at the chart, its first item
    // active so that the arrows, Enter and Escape work at once.
    void openMenuFromKeyboard();
    void Timer1Timer();
    // The chart renderer: draws the chart and its strips and publishes the numbers.
    void Image11Paint();
    // Sets the cycle's potential indicator from its published day under an
    // integer period.
    void ShowPotential(int period, Cycle cycle);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildPanel(QFrame* panel);
    void buildActions();
    void buildShortcuts();
    QAction* windowShortcut(const char* name, const QKeySequence& keys);
    void FormCreate();
    void LoadSettings();
    bool SaveSettings(QString* error);
    void restoreView(const Settings& s);
    // What another process wrote into the settings file is in the register:
    // the window shows it, keeping the person it showed where it can.
    void takeInSettings();
    void notice(const QString& text);
    void showPotentials(std::initializer_list<Cycle> order);
    void showPublished();
    MainModel::Surface surface() const;
    // The person the combo box selects, as input; the one shown, from the model.
    int selectedIndex() const;
    int shownPerson() const;
    void runModal(QWidget& window);
    void syncAfterRegisterChange();
    void setAppIcon(int face);
    // A hint (a source text) followed by the keys of its command, written again
    // in each language, as the names of the keys are Qt's own texts.
    void setHintWithKeys(QObject* target, const QString& hint, const QKeySequence& keys);
    void writeHintsWithKeys();
    // Label13's word for the days lived shown (any number when none is).
    void writeDaysWord();
    void usePeriods(PeriodSet set, QAction* item);

    Clock& m_clock;
    QString m_settingsPath;
    std::unique_ptr<SettingsKeeper> m_keeper;
    PersonModel* m_persons = nullptr; // the keeper's
    std::function<bool(const QString&)> m_saveErrorReporter;
    std::function<void(const QString&)> m_noticeReporter;
    // The person shown when the register was last replaced from the file.
    std::optional<QString> m_shownBeforeTakeIn;
    std::function<void(QWidget*)> m_childHook;

    // Controls, named as the window's designer names them.
    TKelv1_Image* PB1 = nullptr;
    TKelv1_Image* Image11 = nullptr;
    TKelv1_Image* PB2 = nullptr;
    QFrame* Panel1 = nullptr;
    QComboBox* CB_Fio = nullptr;
    DatePicker* DateTimePicker1 = nullptr;
    DatePicker* DateTimePicker2 = nullptr;
    QLabel* Label4 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QCheckBox* Cb_intuit = nullptr;
    QToolButton* SB1 = nullptr;
    QToolButton* SB2 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label13 = nullptr; // "Дней", in the plural form of the days lived
    // Label3, Label6, Label7, Label16: they show the published days, hidden.
    std::array<QLabel*, CycleCount> m_holders{};
    std::array<TKelv1_Image*, CycleCount> m_faces{}; // Image6 ... Image9
    RaisedPopupMenu* PopupMenu1 = nullptr;
    QAction* Menu_about = nullptr;
    QAction* Menu_print = nullptr;
    QAction* Add_Name = nullptr;
    QAction* N4 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N9 = nullptr;
    QAction* m_russian = nullptr;
    QAction* m_english = nullptr;
    QTimer* Timer1 = nullptr;

    // The widgets show m_model and their input changes it; the comparison and
    // print windows pass their modes to the renderer.
    int IconFrame = 0;
    MainModel m_model;
    ChartRenderer m_renderer;
    ChartOutput m_lastChart;
    struct KeyHint {
        QPointer<QObject> target;
        QString hint;
        QKeySequence keys;
    };
    std::vector<KeyHint> m_keyHints;
    bool m_shown = false;
    bool m_programResize = false;
    bool m_composing = false;
    // The window's place as the settings file gave it, and whether it was used.
    std::optional<Settings::WindowPlace> m_storedPlace;
    bool m_placed = false;
    std::function<bool()> m_positionKnown = platformTellsPosition;
};

} // namespace kv
