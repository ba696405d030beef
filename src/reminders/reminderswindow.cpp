// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "reminders/reminderswindow.h"

#include "controls/retranslator.h"
#include "register/personmodel.h"
#include "register/settingskeeper.h"
#include "reminders/autostart.h"
#include "reminders/notifications.h"
#include "reminders/remindernotice.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// Builds the reminders dialog: a log-in check box, eight kind check boxes laid out from the
// KindBoxes table, a status line and a button that sends today's notice. Every toggle acts at once
// through the shared SettingsKeeper. The log-in box first rewrites the autostart entry and then
// saves, while a kind box only saves. The status is held as a function and re-run on a language
// change, and captions given through source are put into the installed language by the
// Retranslator under the kv::RemindersWindow context. KindBox ties a kind to the object name,
// caption and tool tip of its check box.
struct KindBox {
    ReminderKind kind;
    const char* objectName;
    const char* text;
    const char* toolTip;
};

// In two columns, the kinds worth a reminder first.
const std::array<KindBox, 8> KindBoxes{{
    {ReminderKind::DoubleCritical, "doubleKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Двойные критические дни"),
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Критические дни двух циклов совпадают")},
    {ReminderKind::TripleCritical, "tripleKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Тройные критические дни"),
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Критические дни всех трёх циклов совпадают")},
    {ReminderKind::ThreeMaxima, "threeMaximaKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Три максимума"),
     QT_TRANSLATE_NOOP(
         "kv::RemindersWindow",
         "Физический, эмоциональный и интеллектуальный циклы в один день достигают максимума")},
    {ReminderKind::ThreeMinima, "threeMinimaKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Три минимума"),
     QT_TRANSLATE_NOOP(
         "kv::RemindersWindow",
         "Физический, эмоциональный и интеллектуальный циклы в один день достигают минимума")},
    {ReminderKind::Maximum, "maximumKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Любые максимумы"),
     QT_TRANSLATE_NOOP("kv::RemindersWindow",
                       "Максимум любого из трёх циклов, а не только три сразу")},
    {ReminderKind::Minimum, "minimumKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Любые минимумы"),
     QT_TRANSLATE_NOOP("kv::RemindersWindow",
                       "Минимум любого из трёх циклов, а не только три сразу")},
    {ReminderKind::Critical, "criticalKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Критические дни одного цикла"),
     QT_TRANSLATE_NOOP("kv::RemindersWindow",
                       "Критический день физического, эмоционального или интеллектуального цикла; "
                       "они бывают каждые несколько дней")},
    {ReminderKind::Intuitive, "intuitiveKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Интуитивный цикл"),
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Максимумы и минимумы интуитивного цикла")},
}};

// A text in the source language; the retranslator puts it into the language installed.
QString source(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

RemindersWindow::RemindersWindow(SettingsKeeper& keeper, const Periods& periods, QDate today,
                                 bool defaultSettings, QWidget* parent)
    : QDialog(parent), m_keeper(keeper), m_periods(periods), m_today(today),
      m_defaultSettings(defaultSettings), m_autostartFolder(defaultAutostartFolder())
{
    setObjectName(QStringLiteral("RemindersWindow"));
    setWindowTitle(source(QT_TR_NOOP("Напоминания")));
    // The stored settings only seed the boxes; from here on the boxes are the source of what gets
    // saved.
    const ReminderSettings stored = reminderSettings(m_keeper);

    m_atLogin =
        new QCheckBox(source(QT_TR_NOOP("Напоминать об особых днях при входе в систему")), this);
    m_atLogin->setObjectName(QStringLiteral("remindAtLogin"));
    m_atLogin->setToolTip(source(QT_TR_NOOP("При входе в систему Квенталь покажет уведомление "
                                            "о личностях, у которых сегодня особый день")));
    // The value is set before toggled is connected, so loading it neither rewrites autostart nor
    // saves.
    m_atLogin->setChecked(stored.atLogin);
    connect(m_atLogin, &QCheckBox::toggled, this, &RemindersWindow::atLoginToggled);

    auto* kindsBox = new QGroupBox(source(QT_TR_NOOP("О каких днях напоминать")), this);
    auto* grid = new QGridLayout(kindsBox);
    for (std::size_t i = 0; i < KindBoxes.size(); ++i) {
        auto* box = new QCheckBox(source(KindBoxes[i].text), kindsBox);
        box->setObjectName(QLatin1String(KindBoxes[i].objectName));
        box->setToolTip(source(KindBoxes[i].toolTip));
        // As with the log-in box, the box is checked before its signal is connected, so building
        // the dialog writes nothing.
        box->setChecked(stored.kinds.testFlag(KindBoxes[i].kind));
        // Row i/2, column i%2 fills the grid row by row in table order, so the double and triple
        // critical boxes share the first row and the critical and intuitive boxes share the
        // fourth.
        grid->addWidget(box, static_cast<int>(i / 2), static_cast<int>(i % 2));
        // A kind change only saves, since the autostart update takes no kinds.
        connect(box, &QCheckBox::toggled, this, &RemindersWindow::save);
        // m_kinds follows KindBoxes index for index, which kinds() relies on.
        m_kinds[i] = box;
    }

    m_checkNow = new QPushButton(source(QT_TR_NOOP("Проверить сейчас")), this);
    m_checkNow->setObjectName(QStringLiteral("checkNowButton"));
    m_checkNow->setToolTip(source(QT_TR_NOOP("Показать уведомление об особых днях на сегодня")));
    connect(m_checkNow, &QPushButton::clicked, this, &RemindersWindow::checkNow);
    auto* close = new QPushButton(source(QT_TR_NOOP("Закрыть")), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_checkNow);
    buttons->addStretch(1);
    buttons->addWidget(close);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_atLogin);
    layout->addWidget(kindsBox);
    layout->addWidget(m_status);
    layout->addStretch(1);
    layout->addLayout(buttons);
    new Retranslator(this, {"kv::RemindersWindow"});
}

RemindersWindow::~RemindersWindow() = default;

void RemindersWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Taking the new default locale makes locale() format the count in the rebuilt status for the
    // new language.
    setLocale(QLocale());
    // m_statusText is empty until the first status is shown, and calling an empty std::function
    // throws, hence the check.
    if (m_statusText)
        m_status->setText(m_statusText());
}

ReminderKinds RemindersWindow::kinds() const
{
    ReminderKinds kinds;
    // Builds the set from the boxes as they stand now, so the result can differ from what was last
    // saved.
    for (std::size_t i = 0; i < KindBoxes.size(); ++i) {
        if (m_kinds[i]->isChecked())
            kinds |= KindBoxes[i].kind;
    }
    return kinds;
}

QString RemindersWindow::status() const
{
    return m_status->text();
}

void RemindersWindow::showStatus(std::function<QString()> text)
{
    // Kept as a function, so that the status follows a change of language.
    m_statusText = std::move(text);
    m_status->setText(m_statusText());
}

void RemindersWindow::showStatus(const QString& text)
{
    // A fixed text, such as an error from the keeper or from autostart, is captured by value and
    // stays as it is when the language changes.
    showStatus([text] { return text; });
}

void RemindersWindow::atLoginToggled(bool on)
{
    QString error;
    // The entry stays while the calendar is published at log-in.
    const bool publish = m_keeper.ownValue(PublishAtLoginKey).trimmed() == QLatin1String("1");
    const bool done = updateAutostart(
        m_autostartFolder, m_defaultSettings ? QString() : m_keeper.path(), on, publish, &error);
    if (!done) {
        // The box is set back under a signal blocker, so undoing the click does not call
        // atLoginToggled again and retry the autostart change.
        const QSignalBlocker quiet(m_atLogin);
        m_atLogin->setChecked(!on);
        showStatus(error + u'.');
        return;
    }
    showStatus([on] {
        return on ? tr("Напоминания включены: уведомление появится при следующем "
                       "входе в систему, если у кого-то будет особый день.")
                  : tr("Напоминания выключены.");
    });
    // Saving comes only after the autostart change succeeded, so the stored flag matches the
    // entry; a failed save replaces the status just shown with its error.
    save();
}

void RemindersWindow::save()
{
    QString error;
    // The settings come from the boxes, so both keys are written on every change, whichever box
    // was toggled.
    if (!saveReminderSettings(m_keeper, {m_atLogin->isChecked(), kinds()}, &error))
        showStatus(error);
}

void RemindersWindow::checkNow()
{
    const ReminderKinds chosen = kinds();
    // With no kind chosen no day could be special, so the status says so instead of reporting an
    // empty day.
    if (!chosen) {
        showStatus([] { return tr("Не выбран ни один вид дней."); });
        return;
    }
    // The persons are taken from the keeper's model, the same list that the reminder indices refer
    // to.
    const std::vector<TFIO> persons = m_keeper.persons().persons();
    const std::vector<Reminder> reminders = remindersOn(persons, m_today, m_periods, chosen);
    if (reminders.empty()) {
        showStatus([] { return tr("Сегодня ни у кого нет особых дней выбранных видов."); });
        return;
    }
    // The notice goes to the bus given through setBus, or else to the session bus.
    DesktopNotifications server(m_bus.value_or(QDBusConnection::sessionBus()));
    QString error;
    // An empty callback and a zero wait mean the notice gets no actions and the call returns as
    // soon as it is sent, so the dialog does not block.
    if (!sendReminderNotice(server, reminders, persons, {}, {}, &error)) {
        // The reason from sendReminderNotice is given a capital first letter and a full stop so
        // that it reads as a sentence in the status.
        error[0] = error[0].toUpper();
        showStatus(error + u'.');
        return;
    }
    const auto count = static_cast<qlonglong>(reminders.size());
    // The count is captured as a number and formatted with the current locale each time the text
    // is rebuilt, so a language change also changes its digit grouping.
    showStatus([this, count] {
        return tr("Уведомление отправлено. Личностей с особым днём сегодня: %1.")
            .arg(locale().toString(count));
    });
}

} // namespace kv
