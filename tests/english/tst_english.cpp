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
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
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

struct Texts {
    QStringList lines; // "where: text", in the order the window holds them

    void add(const QString& where, const QString& text)
    {
        if (text.isEmpty())
            return;
        QString shown = text;
        if (!g_folder.isEmpty())
            shown.replace(g_folder, QStringLiteral("<folder>"));
        lines << where + QStringLiteral(": ") + shown;
    }
};

QString nameOf(const QObject* o)
{
    return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('#') + o->objectName();
}

void addModel(Texts& t, const QString& where, const QAbstractItemModel* model,
              const QModelIndex& parent = {})
{
    if (!model)
        return;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        for (int c = 0; c < model->columnCount(parent); ++c) {
            const QModelIndex i = model->index(r, c, parent);
            const QString at = where + QStringLiteral("[%1,%2]").arg(r).arg(c);
            t.add(at, i.data(Qt::DisplayRole).toString());
            t.add(at + QStringLiteral(".toolTip"), i.data(Qt::ToolTipRole).toString());
            if (model->hasChildren(i))
                addModel(t, at, model, i);
        }
    }
    if (parent.isValid())
        return;
    for (const auto o : {Qt::Horizontal, Qt::Vertical}) {
        const int n = o == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int s = 0; s < n; ++s)
            t.add(where + QStringLiteral(".header%1,%2").arg(int(o)).arg(s),
                  model->headerData(s, o, Qt::DisplayRole).toString());
    }
}

void addAction(Texts& t, const QString& where, const QAction* a)
{
    t.add(where + QStringLiteral(".text"), a->text());
    t.add(where + QStringLiteral(".iconText"), a->iconText());
    t.add(where + QStringLiteral(".toolTip"), a->toolTip());
    t.add(where + QStringLiteral(".statusTip"), a->statusTip());
    t.add(where + QStringLiteral(".whatsThis"), a->whatsThis());
}

void addWidget(Texts& t, QWidget* w)
{
    const QString at = nameOf(w);
    if (w->isWindow())
        t.add(at + QStringLiteral(".windowTitle"), w->windowTitle());
    t.add(at + QStringLiteral(".toolTip"), w->toolTip());
    t.add(at + QStringLiteral(".whatsThis"), w->whatsThis());
    t.add(at + QStringLiteral(".statusTip"), w->statusTip());
    t.add(at + QStringLiteral(".accessibleName"), w->accessibleName());
    t.add(at + QStringLiteral(".accessibleDescription"), w->accessibleDescription());
    if (auto* l = qobject_cast<QLabel*>(w))
        t.add(at + QStringLiteral(".text"), l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        t.add(at + QStringLiteral(".text"), b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w))
        t.add(at + QStringLiteral(".title"), g->title());
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        t.add(at + QStringLiteral(".text"), e->text());
        t.add(at + QStringLiteral(".placeholder"), e->placeholderText());
    }
    if (auto* e = qobject_cast<QTextEdit*>(w)) {
        t.add(at + QStringLiteral(".text"), e->toPlainText());
        t.add(at + QStringLiteral(".placeholder"), e->placeholderText());
    }
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        t.add(at + QStringLiteral(".text"), e->toPlainText());
        t.add(at + QStringLiteral(".placeholder"), e->placeholderText());
    }
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        t.add(at + QStringLiteral(".specialValue"), s->specialValueText());
    if (auto* s = qobject_cast<QSpinBox*>(w))
        t.add(at + QStringLiteral(".affixes"), s->prefix() + s->suffix());
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        t.add(at + QStringLiteral(".placeholder"), c->placeholderText());
        for (int i = 0; i < c->count(); ++i) {
            t.add(at + QStringLiteral(".item%1").arg(i), c->itemText(i));
            t.add(at + QStringLiteral(".item%1.toolTip").arg(i),
                  c->itemData(i, Qt::ToolTipRole).toString());
        }
    }
    if (auto* m = qobject_cast<QMenu*>(w))
        t.add(at + QStringLiteral(".title"), m->title());
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < bar->count(); ++i) {
            t.add(at + QStringLiteral(".tab%1").arg(i), bar->tabText(i));
            t.add(at + QStringLiteral(".tab%1.toolTip").arg(i), bar->tabToolTip(i));
        }
    }
    // The files on the disk that a file dialog lists are no texts of the program.
    if (auto* view = qobject_cast<QAbstractItemView*>(w);
        view && !qobject_cast<const QFileSystemModel*>(view->model()))
        addModel(t, at + QStringLiteral(".model"), view->model());
    const auto actions = w->actions();
    for (const QAction* a : actions)
        addAction(t, at + QStringLiteral(".action#") + a->objectName(), a);
}

Texts textsOf(QWidget* window)
{
    Texts t;
    addWidget(t, window);
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets)
        addWidget(t, w);
    const auto actions = window->findChildren<QAction*>();
    for (const QAction* a : actions)
        addAction(t, nameOf(a), a);
    return t;
}

// The lines that hold Cyrillic once every person's name is taken out.
QStringList cyrillicBeyondNames(const Texts& texts)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList found;
    for (const QString& line : texts.lines) {
        if (OwnNames.contains(line.section(QStringLiteral(": "), 1)))
            continue;
        QString rest = line;
        for (const kvtest::IniPerson& p : Persons)
            rest.remove(p.name);
        if (rest.contains(cyrillic))
            found << line;
    }
    return found;
}

// Fails, listing them, when there are lines with Cyrillic beyond the names.
bool noCyrillic(const Texts& texts)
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

    static Texts fresh(Language language, const Opener& open)
    {
        Texts t;
        walk(language, open, [&](QWidget* w) { t = textsOf(w); });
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
        const Texts russian = fresh(Language::Russian, window.open);
        QVERIFY2(!cyrillicBeyondNames(russian).isEmpty(), "the walk finds the Russian texts");
        const Texts english = fresh(Language::English, window.open);
        QVERIFY(!english.lines.isEmpty());
        QVERIFY(noCyrillic(english));

        // Switched while open (or, for a window that cannot be, before it opens),
        // a window reads as one opened in the language it was switched to.
        for (const Language built : {Language::Russian, Language::English}) {
            const Language other =
                built == Language::Russian ? Language::English : Language::Russian;
            Texts switched, back;
            if (window.live) {
                walk(built, window.open, [&](QWidget* w) {
                    switchTo(w, other);
                    switched = textsOf(w);
                    switchTo(w, built);
                    back = textsOf(w);
                });
            } else {
                const Opener open = window.open;
                walk(built,
                     [&](kvtest::MainWindowFixture& f, const Visit&) {
                         switchTo(f.form.get(), other);
                         open(f, [&](QWidget* w) { switched = textsOf(w); });
                         switchTo(f.form.get(), built);
                         open(f, [&](QWidget* w) { back = textsOf(w); });
                     },
                     {});
            }
            // Whichever language it was built in, Russian reads as the source
            // texts and English as a window opened in English.
            const bool russianFirst = built == Language::Russian;
            const Texts& inRussian = russianFirst ? back : switched;
            const Texts& inEnglish = russianFirst ? switched : back;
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
        Texts t;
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
        QVERIFY(content.monthLine.startsWith(QStringLiteral("Month ")));
    }
};

KV_TEST(TestEnglish)
#include "tst_english.moc"
