// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "calendar/calendarwindow.h"

#include "calendar/keyring.h"
#include "controls/retranslator.h"
#include "register/personmodel.h"
#include "register/settingskeeper.h"
#include "reminders/remindersettings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace kv {

namespace {

// Ties a reminder kind to its checkbox's object name and its untranslated label. The index in
// KindBoxes is also the index into m_kinds, which chosen() relies on.
struct KindBox {
    ReminderKind kind;
    const char* objectName;
    const char* text;
};

// The reminders' kinds, in their words.
const std::array<KindBox, 8> KindBoxes{{
    {ReminderKind::DoubleCritical, "doubleKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Двойные критические дни")},
    {ReminderKind::TripleCritical, "tripleKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Тройные критические дни")},
    {ReminderKind::ThreeMaxima, "threeMaximaKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Три максимума")},
    {ReminderKind::ThreeMinima, "threeMinimaKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Три минимума")},
    {ReminderKind::Maximum, "maximumKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Любые максимумы")},
    {ReminderKind::Minimum, "minimumKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Любые минимумы")},
    {ReminderKind::Critical, "criticalKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Критические дни одного цикла")},
    {ReminderKind::Intuitive, "intuitiveKind",
     QT_TRANSLATE_NOOP("kv::RemindersWindow", "Интуитивный цикл")},
}};

// A text in the source language; the retranslator puts it into the language installed.
QString source(const char* text)
{
    // The label starts in the source text. The strings are marked with QT_TR_NOOP /
    // QT_TRANSLATE_NOOP, so the Retranslator created at the end of the constructor can find them
    // and translate them.
    return QString::fromUtf8(text);
}

// The fingerprint in pairs, as certificate viewers show it.
QString groupedFingerprint(const QString& hex)
{
    // Upper-cases and joins two-character groups: "ab12cd" gives "AB:12:CD". With an odd length
    // the last group has a single character.
    QStringList pairs;
    for (qsizetype i = 0; i < hex.size(); i += 2)
        pairs << hex.mid(i, 2).toUpper();
    return pairs.join(QLatin1Char(':'));
}

} // namespace

// m_stored is read from the keeper before any widget is built, because every widget takes its
// starting value from it.
CalendarWindow::CalendarWindow(SettingsKeeper& keeper, const Periods& periods, QDate today,
                               bool defaultSettings, QWidget* parent)
    : QDialog(parent), m_keeper(keeper), m_periods(periods), m_today(today),
      m_defaultSettings(defaultSettings), m_autostartFolder(defaultAutostartFolder()),
      m_stored(publishSettings(keeper))
{
    setObjectName(QStringLiteral("CalendarWindow"));
    setWindowTitle(source(QT_TR_NOOP("Календарь")));
    // The default answer is No, and only an explicit Yes trusts the certificate. Tests replace
    // this with setTrustQuestion.
    m_askTrust = [this](const QString& fingerprint) {
        return QMessageBox::question(
                   this, windowTitle(),
                   tr("Система не доверяет сертификату сервера. Доверяйте ему, только если "
                      "его отпечаток совпадает с отпечатком сертификата вашего сервера:\n\n"
                      "SHA-256 %1\n\nДоверять этому сертификату?")
                       .arg(groupedFingerprint(fingerprint)),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };

    auto* account = new QGroupBox(source(QT_TR_NOOP("Сервер")), this);
    auto* form = new QFormLayout(account);
    // The password field always starts empty. prepare() looks in the keyring when the field is
    // left blank.
    m_server = new QLineEdit(m_stored.server, account);
    m_server->setObjectName(QStringLiteral("serverEdit"));
    m_server->setPlaceholderText(QStringLiteral("https://"));
    m_server->setToolTip(source(QT_TR_NOOP("Адрес сервера CalDAV или самого календаря; только "
                                           "https, http — лишь для этого компьютера")));
    m_find = new QPushButton(source(QT_TR_NOOP("Найти календари")), account);
    m_find->setObjectName(QStringLiteral("findButton"));
    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(m_server, 1);
    serverRow->addWidget(m_find);
    form->addRow(source(QT_TR_NOOP("Адрес:")), serverRow);
    m_user = new QLineEdit(m_stored.user, account);
    m_user->setObjectName(QStringLiteral("userEdit"));
    form->addRow(source(QT_TR_NOOP("Пользователь:")), m_user);
    m_password = new QLineEdit(account);
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setToolTip(source(QT_TR_NOOP("Пароль хранится в связке ключей рабочего стола; "
                                             "без неё его спросят каждый раз")));
    form->addRow(source(QT_TR_NOOP("Пароль:")), m_password);
    m_calendars = new QListWidget(account);
    m_calendars->setObjectName(QStringLiteral("calendarList"));
    m_calendars->setMaximumHeight(90);
    // Until findCalendars fills the list, the stored calendar appears as its bare URL. Its
    // UserRole holds the URL that prepare() and chosen() read.
    if (!m_stored.calendar.isEmpty()) {
        auto* item = new QListWidgetItem(m_stored.calendar, m_calendars);
        item->setData(Qt::UserRole, m_stored.calendar);
        m_calendars->setCurrentItem(item);
    }
    form->addRow(source(QT_TR_NOOP("Календарь:")), m_calendars);

    auto* whom = new QGroupBox(source(QT_TR_NOOP("Чьи дни")), this);
    auto* whomLayout = new QVBoxLayout(whom);
    m_allPersons = new QCheckBox(source(QT_TR_NOOP("Все личности")), whom);
    m_allPersons->setObjectName(QStringLiteral("allPersons"));
    m_allPersons->setChecked(m_stored.allPersons);
    m_persons = new QListWidget(whom);
    m_persons->setObjectName(QStringLiteral("personList"));
    // Each item carries the person's published id in UserRole. It starts checked when all persons
    // are chosen or when the stored list holds that id.
    for (const TFIO& person : m_keeper.persons().persons()) {
        auto* item = new QListWidgetItem(blankControls(person.Fio), m_persons);
        const QString id = publishedPersonId(person.Fio, person.BirthDate);
        item->setData(Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(m_stored.allPersons || m_stored.persons.contains(id) ? Qt::Checked
                                                                                 : Qt::Unchecked);
    }
    m_persons->setEnabled(!m_stored.allPersons);
    // While «Все личности» is checked the list is only disabled. Its check marks stay, and
    // chosen() still collects them.
    connect(m_allPersons, &QCheckBox::toggled, m_persons, &QWidget::setDisabled);
    whomLayout->addWidget(m_allPersons);
    whomLayout->addWidget(m_persons);

    auto* kindsBox = new QGroupBox(source(QT_TR_NOOP("Какие дни")), this);
    auto* grid = new QGridLayout(kindsBox);
    for (std::size_t i = 0; i < KindBoxes.size(); ++i) {
        auto* box = new QCheckBox(source(KindBoxes[i].text), kindsBox);
        box->setObjectName(QLatin1String(KindBoxes[i].objectName));
        box->setChecked(m_stored.kinds.testFlag(KindBoxes[i].kind));
        // Two columns, filled row by row: index 5 goes to row 2, column 1.
        grid->addWidget(box, static_cast<int>(i / 2), static_cast<int>(i % 2));
        m_kinds[i] = box;
    }

    auto* when = new QFormLayout;
    m_months = new QSpinBox(this);
    m_months->setObjectName(QStringLiteral("monthsBox"));
    m_months->setRange(1, MaxPublishMonths);
    m_months->setValue(m_stored.months);
    when->addRow(source(QT_TR_NOOP("На сколько месяцев вперёд:")), m_months);
    m_alarmOn = new QCheckBox(source(QT_TR_NOOP("Напомнить в день события в")), this);
    m_alarmOn->setObjectName(QStringLiteral("alarmOn"));
    m_alarmOn->setChecked(m_stored.alarm.has_value());
    // When no alarm is stored the editor shows 08:00, but it stays disabled until the alarm box is
    // checked.
    m_alarmTime = new QTimeEdit(m_stored.alarm.value_or(QTime(8, 0)), this);
    m_alarmTime->setObjectName(QStringLiteral("alarmTime"));
    m_alarmTime->setDisplayFormat(QStringLiteral("HH:mm"));
    m_alarmTime->setEnabled(m_alarmOn->isChecked());
    connect(m_alarmOn, &QCheckBox::toggled, m_alarmTime, &QWidget::setEnabled);
    when->addRow(m_alarmOn, m_alarmTime);
    m_atLogin = new QCheckBox(source(QT_TR_NOOP("Публиковать при входе в систему")), this);
    m_atLogin->setObjectName(QStringLiteral("publishAtLogin"));
    m_atLogin->setChecked(m_stored.enabled);

    m_check = new QPushButton(source(QT_TR_NOOP("Проверить")), this);
    m_check->setObjectName(QStringLiteral("checkButton"));
    m_publish = new QPushButton(source(QT_TR_NOOP("Опубликовать")), this);
    m_publish->setObjectName(QStringLiteral("publishButton"));
    auto* close = new QPushButton(source(QT_TR_NOOP("Закрыть")), this);
    close->setObjectName(QStringLiteral("closeButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addWidget(m_publish);
    buttons->addStretch(1);
    buttons->addWidget(close);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(account);
    auto* middle = new QHBoxLayout;
    middle->addWidget(whom);
    middle->addWidget(kindsBox);
    layout->addLayout(middle);
    layout->addLayout(when);
    layout->addWidget(m_atLogin);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    connect(m_find, &QPushButton::clicked, this, &CalendarWindow::findCalendars);
    connect(m_check, &QPushButton::clicked, this, &CalendarWindow::check);
    connect(m_publish, &QPushButton::clicked, this, &CalendarWindow::publish);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The autostart entry is changed at once. An empty path is passed when default settings are
    // used. If the change fails, the box is set back under a QSignalBlocker so this handler does
    // not run again for the reverse toggle, and nothing is saved.
    connect(m_atLogin, &QCheckBox::toggled, this, [this](bool on) {
        QString error;
        if (!updateAutostart(m_autostartFolder, m_defaultSettings ? QString() : m_keeper.path(),
                             reminderSettings(m_keeper).atLogin, on, &error)) {
            const QSignalBlocker quiet(m_atLogin);
            m_atLogin->setChecked(!on);
            showStatus(error + u'.');
            return;
        }
        save();
    });
    // Both contexts are needed because the kinds' labels are marked in kv::RemindersWindow's
    // context.
    new Retranslator(this, {"kv::CalendarWindow", "kv::RemindersWindow"});
}

CalendarWindow::~CalendarWindow() = default;

QString CalendarWindow::status() const
{
    return m_status->text();
}

void CalendarWindow::showStatus(const QString& text)
{
    m_status->setText(text);
}

void CalendarWindow::setBusy(bool busy)
{
    // Only the three network buttons are switched, so Close stays usable.
    for (QWidget* w : {static_cast<QWidget*>(m_find), static_cast<QWidget*>(m_check),
                       static_cast<QWidget*>(m_publish)})
        w->setEnabled(!busy);
    if (busy)
        showStatus(tr("Связь с сервером…"));
}

PublishSettings CalendarWindow::chosen() const
{
    // Starting from m_stored keeps the fields that have no widget, such as trustedCertificate and
    // published. The calendar is overwritten only when an item is current.
    PublishSettings s = m_stored;
    s.enabled = m_atLogin->isChecked();
    s.server = m_server->text().trimmed();
    if (const QListWidgetItem* item = m_calendars->currentItem())
        s.calendar = item->data(Qt::UserRole).toString();
    s.user = m_user->text().trimmed();
    s.allPersons = m_allPersons->isChecked();
    s.persons.clear();
    for (int row = 0; row < m_persons->count(); ++row) {
        const QListWidgetItem* item = m_persons->item(row);
        if (item->checkState() == Qt::Checked)
            s.persons << item->data(Qt::UserRole).toString();
    }
    // The kinds are rebuilt from the checkboxes, so unchecking every box gives no kinds.
    s.kinds = {};
    for (std::size_t i = 0; i < KindBoxes.size(); ++i) {
        if (m_kinds[i]->isChecked())
            s.kinds |= KindBoxes[i].kind;
    }
    s.months = m_months->value();
    // When the alarm box is off the result has no alarm, even though the time editor keeps its
    // time.
    s.alarm = m_alarmOn->isChecked() ? std::optional<QTime>(m_alarmTime->time()) : std::nullopt;
    return s;
}

void CalendarWindow::save()
{
    // m_stored takes the widgets' values even when writing fails; the failure is only shown in the
    // status line.
    m_stored = chosen();
    QString error;
    if (!savePublishSettings(m_keeper, m_stored, &error))
        showStatus(error);
}

void CalendarWindow::handleFailure(const DavReply& failure)
{
    showStatus(davErrorText(failure.error, failure.url, failure.detail) + u'.');
}

// A null `calendar` means no calendar is needed, as when finding calendars. Otherwise the current
// list item must exist, and its UserRole URL is written to *calendar.
bool CalendarWindow::prepare(CalDavClient& client, QUrl* calendar)
{
    if (calendar) {
        const QListWidgetItem* item = m_calendars->currentItem();
        if (!item) {
            showStatus(tr("Выберите календарь в списке: кнопка «Найти календари» находит их "
                          "на сервере."));
            return false;
        }
        *calendar = QUrl(item->data(Qt::UserRole).toString());
    }
    const QString user = m_user->text().trimmed();
    QString password = m_password->text();
    // A typed password wins. Otherwise the keyring key is built from the user and the calendar's
    // URL, or from the server's address when no calendar is needed.
    if (password.isEmpty() && !user.isEmpty() && m_useKeyring) {
        const QUrl where = calendar ? *calendar : serverAddress(m_server->text());
        const KeyringAnswer kept = readPassword(keyringKey(user, where));
        if (kept.status == KeyringAnswer::Found)
            password = kept.password;
    }
    // An empty user goes on without a password.
    if (!user.isEmpty() && password.isEmpty()) {
        showStatus(tr("Введите пароль."));
        m_password->setFocus();
        return false;
    }
    client.setCredentials(user, password);
    client.setTrustedFingerprint(m_stored.trustedCertificate);
    return true;
}

namespace {

// Runs `attempt` and, when the certificate was refused and the user trusts it
// now, once more with it trusted.
template <typename Attempt>
auto withTrust(CalDavClient& client, PublishSettings& stored,
               const std::function<bool(const QString&)>& ask, Attempt attempt)
{
    // Retries once, and only for a refused certificate with a known fingerprint that `ask` (when
    // set) accepts. The new fingerprint is kept in `stored` in memory; the caller's next save
    // writes it. Result must have a `failure` member.
    auto result = attempt();
    const DavReply& failure = result.failure;
    if (failure.error == DavError::Certificate && !failure.certificateFingerprint.isEmpty() &&
        ask && ask(failure.certificateFingerprint)) {
        stored.trustedCertificate = failure.certificateFingerprint;
        client.setTrustedFingerprint(stored.trustedCertificate);
        result = attempt();
    }
    return result;
}

} // namespace

void CalendarWindow::findCalendars()
{
    CalDavClient client;
    if (!prepare(client, nullptr))
        return;
    const QUrl server = serverAddress(m_server->text());
    setBusy(true);
    const Discovery found =
        withTrust(client, m_stored, m_askTrust, [&] { return client.discover(server); });
    setBusy(false);
    if (found.failure.error != DavError::None) {
        handleFailure(found.failure);
        return;
    }
    // The previously chosen URL is read before the list is cleared. The new list selects that URL
    // again, or else the first calendar: with A and B where B was chosen, A is current first and
    // then B.
    const QString before = chosen().calendar;
    m_calendars->clear();
    for (const CalendarInfo& c : found.calendars) {
        const QString url = c.url.toString();
        auto* item = new QListWidgetItem(c.name + QStringLiteral(" — ") + url, m_calendars);
        item->setData(Qt::UserRole, url);
        if (url == before || !m_calendars->currentItem())
            m_calendars->setCurrentItem(item);
    }
    // Saving here keeps the selected calendar and any certificate trusted in the attempt.
    save();
    showStatus(found.calendars.empty() ? tr("На сервере нет календарей для событий.")
                                       : tr("Найдено календарей: %1.").arg(found.calendars.size()));
}

void CalendarWindow::check()
{
    CalDavClient client;
    QUrl calendar;
    if (!prepare(client, &calendar))
        return;
    setBusy(true);
    struct Checked {
        DavReply failure;
        QString name;
    };
    // The local struct gives withTrust the `failure` member it reads, alongside the calendar's
    // name.
    const Checked checked = withTrust(client, m_stored, m_askTrust, [&] {
        Checked c;
        c.failure = client.checkCalendar(calendar, &c.name);
        return c;
    });
    setBusy(false);
    // Saving before the failure check keeps a certificate the user trusted even when the check
    // then fails.
    save();
    if (checked.failure.error != DavError::None) {
        handleFailure(checked.failure);
        return;
    }
    QString text = tr("Календарь «%1» доступен.")
                       .arg(checked.name.isEmpty() ? calendar.toDisplayString() : checked.name);
    const QString user = m_user->text().trimmed();
    // Only a typed password is stored, and only after a successful check. Its key uses the
    // calendar URL, the same key prepare() reads when a calendar is chosen.
    if (m_useKeyring && !m_password->text().isEmpty() && !user.isEmpty()) {
        QString error;
        if (writePassword(keyringKey(user, calendar), m_password->text(), &error))
            text += u' ' + tr("Пароль сохранён в связке ключей.");
        else
            text +=
                u' ' + tr("Связки ключей нет (%1): пароль придётся вводить каждый раз.").arg(error);
    }
    showStatus(text);
}

void CalendarWindow::publish()
{
    CalDavClient client;
    QUrl calendar;
    if (!prepare(client, &calendar))
        return;
    // Saving first makes `s` a snapshot of the widgets as they are now.
    save();
    const PublishSettings s = m_stored;
    if (!s.kinds) {
        showStatus(tr("Не выбран ни один вид дней."));
        return;
    }
    setBusy(true);
    const PublishResult result = withTrust(client, m_stored, m_askTrust, [&] {
        // The lambda runs again if the certificate is trusted, so the events are rebuilt and
        // stamped anew. The events cover m_today to m_today plus the chosen months.
        const PublishRun run{calendar,
                             wantedEvents(chosenPersons(m_keeper.persons().persons(), s), m_periods,
                                          s.kinds, m_today, m_today.addMonths(s.months)),
                             s.alarm,
                             m_today,
                             QDateTime::currentDateTimeUtc(),
                             m_stored.published};
        // m_stored.published is updated along with the settings file, so the save after the run
        // keeps the same ids.
        return publishEvents(client, run, [this](const QStringList& ids, QString* error) {
            m_stored.published = ids;
            return savePublishedPersons(m_keeper, ids, error);
        });
    });
    setBusy(false);
    save();
    // A failure to record the published persons is reported before any server failure.
    if (!result.rememberError.isEmpty()) {
        showStatus(result.rememberError);
        return;
    }
    if (!result.ok()) {
        handleFailure(result.failure);
        return;
    }
    showStatus(publishSummary(result) + u'.');
}

} // namespace kv
