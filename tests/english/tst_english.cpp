// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// Walks every window of the program in English and finds no Cyrillic text but
// the persons' names; switched back to Russian, a window reads exactly as one
// opened in Russian.
//
// To add a window, add a row to TestEnglish::windows_data():
//     QTest::newRow("name") << Window{byCommand("objectName of a QAction")};
// byCommand() runs an action of the main window (an item of its popup menu or
// one of its keys) and walks the modal window that opens; its second argument
// can prepare the window first (press a button, pick a page). Any other way of
// opening is an Opener of your own: open the window over the main window and
// hand it to the Visit while it is open. Set live to false for a window that
// can never be open while the language changes (it writes its texts once, when
// it opens): it is then opened after the switch instead, as in
//     QTest::newRow("forecast") << Window{byCommand("N9"), false};
// A text that must stay Cyrillic in English goes into OwnNames, with the reason.
#include "testmain.h"

#include "inifile.h"
#include "languagescope.h"
#include "mainwindowfixture.h"

#include "chart/labelcells.h"
#include "core/appinfo.h"
#include "core/language.h"
#include "main/mainwindow.h"
#include "print/monthcomposer.h"
#include "print/monthpage.h"
#include "print/printwindow.h"
#include "register/personmodel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>

using kv::Language;

namespace {

// A window is handed to a Visit while it is open.
using Visit = std::function<void(QWidget*)>;
// Opens a window over the main window (of the fixture), hands it to the visit, closes it.
using Opener = std::function<void(kvtest::MainWindowFixture&, const Visit&)>;

struct Window {
    Opener open;
    bool live = true;
};

// Names made of Cyrillic letters, so that only they may be Cyrillic in English.
const QList<kvtest::IniPerson> Persons{{QStringLiteral("Зарен Ольвин"), QDate(1976, 6, 15)},
                                       {QStringLiteral("Анна Петрова"), QDate(1988, 3, 2)},
                                       {QStringLiteral("Иван Сидоров"), QDate(1960, 11, 21)}};

// Texts that are Cyrillic in every language: the Russian item of the language
// menu names its language in that language.
const QStringList OwnNames{QStringLiteral("Русский")};

// The temporary folder of the main window walked, written as <folder> in the
// texts, so that windows over two folders compare equal.
QString g_folder;

// Hands the next modal window to visit and closes it; *seen tells it happened.
void whenModal(QObject* context, const Visit& prepare, const Visit& visit, bool* seen)
{
    auto* poll = new QTimer(context);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, context, [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        if (prepare)
            prepare(w);
        QVERIFY(kvtest::handlePostedEvents());
        visit(w);
        *seen = true;
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
    });
    poll->start();
}

// The window that a command of the main window opens.
Opener byCommand(const char* command, const Visit& prepare = {})
{
    return [=](kvtest::MainWindowFixture& f, const Visit& visit) {
        auto* action = f.find<QAction>(command);
        QVERIFY2(action, command);
        bool seen = false;
        whenModal(f.form.get(), prepare, visit, &seen);
        action->trigger();
        QVERIFY2(seen, command);
    };
}

void mainWindow(kvtest::MainWindowFixture& f, const Visit& visit)
{
    visit(f.form.get());
}

void emptyRegister(kvtest::MainWindowFixture& f)
{
    while (f.form->persons().count() > 0)
        f.form->persons().remove(0);
}

// The main window with nobody to show.
void emptyMainWindow(kvtest::MainWindowFixture& f, const Visit& visit)
{
    emptyRegister(f);
    visit(f.form.get());
}

// The box the forecast command shows while the register is empty.
void emptyRegisterBox(kvtest::MainWindowFixture& f, const Visit& visit)
{
    emptyRegister(f);
    byCommand("N9")(f, visit);
}

// The box that a failed save shows when the window closes: a folder stands
// where the settings file goes.
void saveErrorBox(kvtest::MainWindowFixture& f, const Visit& visit)
{
    QFile::remove(f.path());
    QVERIFY(QDir().mkpath(f.path()));
    bool seen = false;
    whenModal(f.form.get(), {}, visit, &seen);
    f.form->close();
    QVERIFY(seen);
    QVERIFY(QDir().rmdir(f.path()));
}

// The report that an import shows once the chosen file is read: one person
// added, one already in the register, one without a year.
void importReportBox(kvtest::MainWindowFixture& f, const Visit& visit)
{
    const QString path = f.dir.filePath(QStringLiteral("contacts.vcf"));
    QVERIFY(kvtest::writeFile(
        path, "BEGIN:VCARD\nVERSION:3.0\nFN:Зарен Ольвин\nBDAY:1976-06-16\nEND:VCARD\n"
              "BEGIN:VCARD\nVERSION:3.0\nFN:Анна Петрова\nBDAY:1988-03-02\nEND:VCARD\n"
              "BEGIN:VCARD\nVERSION:3.0\nFN:Иван Сидоров\nBDAY:--1121\nEND:VCARD\n"));
    bool seen = false;
    auto* poll = new QTimer(f.form.get());
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, f.form.get(), [&, poll] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        whenModal(f.form.get(), {}, visit, &seen);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
    });
    poll->start();
    auto* action = f.find<QAction>("Menu_import");
    QVERIFY(action);
    const int before = f.form->persons().count();
    action->trigger();
    QVERIFY(seen);
    // The register as it was, so that the next import reports the same.
    while (f.form->persons().count() > before)
        f.form->persons().remove(before);
}

void press(QWidget* window, const char* button)
{
    auto* b = window->findChild<QAbstractButton*>(QLatin1String(button));
    QVERIFY2(b, button);
    b->click();
}

// ---- the texts of a window --------------------------------------------------------

// The lines that hold Cyrillic once every person's name is taken out.
QStringList cyrillicBeyondNames(const kvtest::WindowTexts& texts)
{
    QStringList found;
    for (const QString& line : texts.lines) {
        if (OwnNames.contains(line.section(QStringLiteral(": "), 1)))
            continue;
        QString rest = line;
        for (const kvtest::IniPerson& p : Persons)
            rest.remove(p.name);
        if (hasCyrillic(rest))
            found << line;
    }
    return found;
}

// Fails, listing them, when there are lines with Cyrillic beyond the names.
bool noCyrillic(const kvtest::WindowTexts& texts)
{
    const QStringList found = cyrillicBeyondNames(texts);
    for (const QString& line : found)
        qWarning().noquote() << "Cyrillic:" << line;
    return found.isEmpty();
}

} // namespace

Q_DECLARE_METATYPE(Window)

class TestEnglish : public QObject {
    Q_OBJECT
private:
    // The main window over the register, built in the language given; the
    // opener walks its window with visit.
    static void walk(Language built, const Opener& open, const Visit& visit)
    {
        kv::applyLanguage(built);
        kvtest::MainWindowFixture f(kvtest::settingsIni(Persons));
        g_folder = f.dir.path();
        QVERIFY(f.show());
        open(f, visit);
        g_folder.clear();
    }

    static kvtest::WindowTexts fresh(Language language, const Opener& open)
    {
        kvtest::WindowTexts t;
        walk(language, open, [&](QWidget* w) { t = kvtest::textsOf(w, g_folder); });
        return t;
    }

    // Switches the language as the menu does, through the window given or,
    // for a window of its own, the main window under it.
    static void switchTo(QWidget* w, Language language)
    {
        auto* form = qobject_cast<kv::TForm1*>(w);
        if (!form)
            form = qobject_cast<kv::TForm1*>(w->parentWidget());
        QVERIFY(form);
        form->languageExecute(language);
        QVERIFY(kvtest::handlePostedEvents());
    }

private Q_SLOTS:
    void cleanup() { kv::applyLanguage(Language::Russian); }

    void windows_data()
    {
        QTest::addColumn<Window>("window");
        QTest::newRow("main") << Window{mainWindow};
        QTest::newRow("mainEmpty") << Window{emptyMainWindow};
        QTest::newRow("emptyRegisterBox") << Window{emptyRegisterBox, false};
        QTest::newRow("saveErrorBox") << Window{saveErrorBox, false};
        QTest::newRow("personEditor") << Window{byCommand("N3")};
        QTest::newRow("personEditorAdding")
            << Window{byCommand("N3", [](QWidget* w) { press(w, "SB_Add"); })};
        QTest::newRow("forecast") << Window{byCommand("N9"), false};
        QTest::newRow("comparison") << Window{byCommand("N8")};
        QTest::newRow("about") << Window{byCommand("N1")};
        QTest::newRow("specialDays") << Window{byCommand("specialDays")};
        QTest::newRow("overview") << Window{byCommand("overview")};
        QTest::newRow("reminders") << Window{byCommand("reminders")};
        // Walked once its opening has run out and the page is composed.
        QTest::newRow("print") << Window{byCommand("N5", [](QWidget* w) {
            auto* opening = w->findChild<QTimer*>(QStringLiteral("Timer1"));
            QVERIFY(opening);
            QTRY_VERIFY_WITH_TIMEOUT(!opening->isActive(), 20000);
        })};
        // The file dialogs take the program's title and filters when they
        // open, and nothing can switch the language while they are open.
        QTest::newRow("import") << Window{byCommand("Menu_import"), false};
        QTest::newRow("export") << Window{byCommand("Menu_export"), false};
        QTest::newRow("importReport") << Window{importReportBox, false};
    }

    void windows()
    {
        QFETCH(Window, window);
        const kvtest::WindowTexts russian = fresh(Language::Russian, window.open);
        QVERIFY2(!cyrillicBeyondNames(russian).isEmpty(), "the walk finds the Russian texts");
        const kvtest::WindowTexts english = fresh(Language::English, window.open);
        QVERIFY(!english.lines.isEmpty());
        QVERIFY(noCyrillic(english));

        // Switched while open (or, for a window that cannot be, before it opens),
        // a window reads as one opened in the language it was switched to.
        for (const Language built : {Language::Russian, Language::English}) {
            const Language other =
                built == Language::Russian ? Language::English : Language::Russian;
            kvtest::WindowTexts switched, back;
            if (window.live) {
                walk(built, window.open, [&](QWidget* w) {
                    switchTo(w, other);
                    switched = kvtest::textsOf(w, g_folder);
                    switchTo(w, built);
                    back = kvtest::textsOf(w, g_folder);
                });
            } else {
                const Opener open = window.open;
                walk(built,
                     [&](kvtest::MainWindowFixture& f, const Visit&) {
                         switchTo(f.form.get(), other);
                         open(f, [&](QWidget* w) { switched = kvtest::textsOf(w, g_folder); });
                         switchTo(f.form.get(), built);
                         open(f, [&](QWidget* w) { back = kvtest::textsOf(w, g_folder); });
                     },
                     {});
            }
            // Whichever language it was built in, Russian reads as the source
            // texts and English as a window opened in English.
            const bool russianFirst = built == Language::Russian;
            const kvtest::WindowTexts& inRussian = russianFirst ? back : switched;
            const kvtest::WindowTexts& inEnglish = russianFirst ? switched : back;
            QVERIFY2(noCyrillic(inEnglish), russianFirst ? "Russian → English" : "back to English");
            QCOMPARE(inEnglish.lines, english.lines);
            QCOMPARE(inRussian.lines, russian.lines);
        }
    }

    // The month page is a picture: its texts are read from what it shows.
    void monthPage()
    {
        kv::PageContent content;
        walk(Language::English,
             byCommand("N5",
                       [](QWidget* w) {
                           auto* form = qobject_cast<kv::TForm3*>(w);
                           QVERIFY(form);
                           QTRY_VERIFY_WITH_TIMEOUT(!form->pageContent().cells.empty() &&
                                                        !kv::MonthPageComposer::composing(),
                                                    20000);
                       }),
             [&](QWidget* w) { content = qobject_cast<kv::TForm3*>(w)->pageContent(); });
        QVERIFY(content.band.has_value());
        kvtest::WindowTexts t;
        t.add(QStringLiteral("title"), content.title);
        t.add(QStringLiteral("month line"), content.monthLine);
        for (const QString& name : kv::legendNames())
            t.add(QStringLiteral("legend"), name);
        t.add(QStringLiteral("credit line"), kv::creditLine());
        for (int day = 1; day <= 7; ++day)
            t.add(QStringLiteral("header"), content.locale.dayName(day, QLocale::ShortFormat));
        for (const kv::chart::StripName& name : kv::chart::weekdayNames(content.band->input))
            t.add(QStringLiteral("strip"), name.text);
        QVERIFY(noCyrillic(t));
        // The month and the year, as English dates a month ("December 2026").
        QVERIFY2(
            content.monthLine.contains(QRegularExpression(QStringLiteral("^[A-Z][a-z]+ \\d{4}$"))),
            qPrintable(content.monthLine));
    }
};

KV_TEST(TestEnglish)
#include "tst_english.moc"
