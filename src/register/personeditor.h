// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/clock.h"
#include "register/personmodel.h"

#include <QDialog>
#include <QListWidgetItem>
#include <cstdint>
#include <vector>

class QAction;
class QLabel;
class QMouseEvent;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace kv {

class DatePicker;
class tpanel_kelv;

// A line of the editor's list: the birth date as dd.mm.yyyy with the locale's
// separator, padded to 10 characters, a blank and the name.
QString personLineText(const TFIO& person, const QLocale& locale);

// A line of the editor's list with its own copy of the person, freed with the line.
class PersonLine : public QListWidgetItem {
public:
    PersonLine(const TFIO& person, const QLocale& locale);
    const TFIO& copy() const { return m_copy; }

private:
    TFIO m_copy;
};

// The person editor " Личности": adds, changes and deletes persons of the
// register. It works on the person model, so every list that views the model
// follows at once; it writes no file. A person deleted is kept until the
// editor closes and comes back, at its place, with Ctrl+Z or the list's menu.
// A blank name or a date that does not exist is never stored.
class TF_add : public QDialog {
    Q_OBJECT
public:
    enum : std::uint8_t { Browsing = 0, Adding = 1, Changing = 2 };

    TF_add(PersonModel& model, Clock& clock, QWidget* parent = nullptr);
    ~TF_add() override;

    std::uint8_t editMode() const { return EditMode; }
    // Brings back the person deleted last; false when there is none.
    bool restoreDeleted();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Index of the selected line, -1 when no line is selected.
    int selectedLine() const;

    void FormCreate();
    void FormDestroy();
    void SB_AddClick();
    void SB_izmClick();
    void LB_FIOClick();
    void SB_OkClick();
    void SpeedButton1Click(); // «Отмена»: leaves the add or change
    void SB_DeleteClick();
    void SpeedButton2Click(); // «выход»: closes the editor
    void ShowEditPanel();
    void showButtonPanel();
    // Puts a prompt (a source text) into the name field, in the language installed.
    void setPrompt(const char* prompt);
    // The hint the empty name field shows, in the language installed.
    void translateOwnTexts();
    // Says why a name made of nothing but blanks is not taken.
    void refuseName();
    // Remembers where and when the panels changed places.
    void notePanelSwitch();
    // True for a press on a button that appeared under a still pointer within
    // the double-click interval: the second click of a double-click on the
    // button that was there before.
    bool isEchoOfSwitch(const QMouseEvent& press) const;

    PersonModel& m_model;
    Clock& m_clock;
    std::uint8_t EditMode = Browsing;
    bool m_refilling = false;
    bool m_placed = false;
    // The prompt the name field shows, while it shows one.
    const char* m_prompt = nullptr;

    // The last mouse release on a button, and the one that switched the panels.
    struct Release {
        bool seen = false;
        quint64 time = 0;
        QPointF where;
    };
    Release m_lastRelease;
    Release m_switchRelease;
    bool m_swallowRelease = false;

    QListWidget* LB_FIO = nullptr;
    tpanel_kelv* Panel1 = nullptr;
    QToolButton* SB_Add = nullptr;
    QToolButton* SB_Delete = nullptr;
    QToolButton* SB_izm = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    tpanel_kelv* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    DatePicker* DateTimePicker1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* F_Add = nullptr;
    QToolButton* SB_Ok = nullptr;
    QToolButton* SpeedButton1 = nullptr;

    // The persons deleted while the editor is open, the last one last.
    struct Deleted {
        int row = 0;
        TFIO person;
    };
    std::vector<Deleted> m_deleted;
    QAction* m_restore = nullptr;
};

} // namespace kv
