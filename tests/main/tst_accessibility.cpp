// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "controls/ellipsebutton.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace kv;
using namespace kvtest;

namespace {

// What a screen reader says for a control: its own name, else the label bound
// to it. A list's name on Linux is its current item, so only a set name or a
// label counts there.
QString spokenName(QAccessibleInterface* iface)
{
    // An accessible name set on the widget itself wins outright. A control named that way is never
    // asked for its own text or its labels.
    if (auto* w = qobject_cast<QWidget*>(iface->object()); w && !w->accessibleName().isEmpty())
        return w->accessibleName();
    // A combo box skips its own Name and goes straight to its labels. That way the item it
    // currently holds never counts as its name.
    if (iface->role() != QAccessible::ComboBox) {
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (!name.isEmpty())
            return name;
    }
    // The first label relation with non-blank text gives the name. When none has any, the empty
    // result makes walk report a visible input as unnamed.
    const auto labels = iface->relations(QAccessible::Label);
    for (const auto& label : labels)
        if (const QString text = label.first->text(QAccessible::Name).trimmed(); !text.isEmpty())
            return text;
    return QString();
}

// These are the roles that count as inputs and must be named. Both walk and walkStrict use this
// list. Every other role, such as labels, static text and panels, may stay nameless. Buttons are
// included, so the oval buttons are held to the rule too.
bool takesInput(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

// Holds what one walk of a window gathers. The hashes are keyed by object name, so two controls
// sharing an object name, including every unnamed one under the empty key, keep only the last one
// visited.
struct Walk {
    QStringList unnamed;           // inputs nobody can name
    QStringList hidden;            // controls in the tree that are never shown
    QHash<QString, QString> names; // object name -> spoken name
    QHash<QString, QString> descriptions;
};

// Descends the accessibility tree from iface. Depth is capped at 40, so an overly deep or looping
// tree cannot recurse without end. Only widgets are recorded; other interfaces are passed through
// when their role is Client.
void walk(QAccessibleInterface* iface, Walk& result, int depth = 0)
{
    if (!iface || depth > 40)
        return;
    // An interface with no backing object gives an empty object name.
    const QString objectName = iface->object() ? iface->object()->objectName() : QString();
    // Items of lists and tables have their own names; the walk stays at the controls.
    const bool control = qobject_cast<QWidget*>(iface->object()) != nullptr;
    // Invisible controls that still appear in the tree are listed as "objectName:ClassName". The
    // hiddenHoldersStayOutOfTheTree test expects this list to be empty.
    if (control) {
        if (iface->state().invisible)
            result.hidden << objectName + QLatin1Char(':') +
                                 QString::fromLatin1(iface->object()->metaObject()->className());
        const QString name = spokenName(iface);
        result.names.insert(objectName, name);
        result.descriptions.insert(objectName, iface->text(QAccessible::Description));
        // Only visible inputs with an empty spoken name are reported. The role is printed as its
        // integer value, for example "SpinEdit2 (QSpinBox, 65)".
        if (!iface->state().invisible && takesInput(iface->role()) && name.isEmpty())
            result.unnamed << QStringLiteral("%1 (%2, %3)")
                                  .arg(objectName, QString::fromLatin1(
                                                       iface->object()->metaObject()->className()))
                                  .arg(iface->role());
    }
    // A list's only child is its drop-down, hidden until it opens.
    if ((!control && iface->role() != QAccessible::Client) ||
        iface->role() == QAccessible::ComboBox)
        return;
    // Children go one level deeper, so the depth cap counts from the window passed to walkWindow.
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), result, depth + 1);
}

// Walks a whole window, starting at its own interface, so the window itself is also recorded as a
// control.
Walk walkWindow(QWidget* window)
{
    Walk result;
    walk(QAccessible::queryAccessibleInterface(window), result);
    return result;
}

} // namespace

// Checks the names a screen reader can find when label relations are allowed, as spokenName
// resolves them.
class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The fixture is shown first so the walk sees the controls as they appear on screen. Invisible
    // controls are exempt from the unnamed check.
    void mainWindowInputsHaveNames()
    {
        MainWindowFixture f;
        QVERIFY(f.show());
        const Walk w = walkWindow(f.form.get());
        // On failure, the message lists every unnamed input, separated by "; ", so one run reports
        // them all.
        QVERIFY2(w.unnamed.isEmpty(), qPrintable(w.unnamed.join(QStringLiteral("; "))));
        // The date fields and the days field no longer read as bare spin buttons.
        QCOMPARE(w.names.value(QStringLiteral("DateTimePicker1")), QStringLiteral("Дата рождения"));
        QCOMPARE(w.names.value(QStringLiteral("DateTimePicker2")), QStringLiteral("Текущая дата"));
        // Only the start of the name is fixed; any text after the prefix is allowed.
        QVERIFY(w.names.value(QStringLiteral("SpinEdit2"))
                    .startsWith(QStringLiteral("Показывать дней")));
        QCOMPARE(w.names.value(QStringLiteral("CB_Fio")), QStringLiteral("Ваше имя"));
    }

    // Each row pairs a caption label's object name with the field it should name.
    void labelsAreBoundToTheirFields_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        QTest::newRow("name") << "Label15"
                              << "CB_Fio";
        QTest::newRow("birth") << "Label4"
                               << "DateTimePicker1";
        QTest::newRow("current") << "Label5"
                                 << "DateTimePicker2";
        QTest::newRow("days") << "Label9"
                              << "SpinEdit2";
    }
    // The form is not shown here. The buddy link and the accessible Label relation are checked
    // separately, so a caption can fail on either one.
    void labelsAreBoundToTheirFields()
    {
        QFETCH(QString, label);
        QFETCH(QString, field);
        MainWindowFixture f;
        auto* caption = f.form->findChild<QLabel*>(label);
        auto* control = f.form->findChild<QWidget*>(field);
        QVERIFY(caption && control);
        QCOMPARE(caption->buddy(), control);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        const auto labels = iface->relations(QAccessible::Label);
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                            [caption](const auto& l) { return l.first->object() == caption; }));
    }

    // These holders must be missing from names altogether. Being absent means the walk never
    // reached them, which is stricter than merely being marked invisible.
    void hiddenHoldersStayOutOfTheTree()
    {
        MainWindowFixture f;
        QVERIFY(f.show());
        const Walk w = walkWindow(f.form.get());
        for (const char* name :
             {"Label3", "Label6", "Label7", "Label16", "Image1", "Image5", "SpinEdit1", "Label8"})
            QVERIFY2(!w.names.contains(QLatin1String(name)), name);
        // Controls hidden by an option (the birth date) are in the tree as
        // hidden ones; nothing else is.
        QVERIFY2(w.hidden.isEmpty(), qPrintable(w.hidden.join(QLatin1Char(' '))));
        // The holders still hold the days.
        QCOMPARE(f.form->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                 QString::number(f.form->publishedDays()[Physical]));
    }

    // Each row gives the button's object name, the caption read as its name, and a phrase its
    // description must contain.
    void ovalButtonsReadCaptionsAndMeanings_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("Печать") << "zelEllipseButton1"
                                << "Печать"
                                << "Предпросмотр перед печатью";
        QTest::newRow("?") << "zelEllipseButton2"
                           << "О программе"
                           << "О программе";
        QTest::newRow("Прогноз") << "zelEllipseButton3"
                                 << "Прогноз"
                                 << "Прогноз на текущую дату";
        QTest::newRow("Сравнить") << "zelEllipseButton4"
                                  << "Сравнить"
                                  << "Сравнение и анализ";
        QTest::newRow("M") << "zelEllipseButton5"
                           << "Меню"
                           << "вызов МЕНЮ";
    }
    // The description is matched with contains, so it may carry more text around the meaning. The
    // name must match the caption exactly.
    void ovalButtonsReadCaptionsAndMeanings()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, meaning);
        MainWindowFixture f;
        auto* b = f.form->findChild<TzelEllipseButton*>(button);
        QVERIFY(b);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY2(iface->text(QAccessible::Description).contains(meaning),
                 qPrintable(iface->text(QAccessible::Description)));
        // A screen reader presses it as the mouse does.
        QAccessibleActionInterface* actions = iface->actionInterface();
        // Without an action interface there is nothing for a screen reader to press. The next line
        // requires the press action specifically.
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // Index 0 of expressions is empty, so a face showing nothing must have an empty description.
    void facesReadTheirCycleAndExpression()
    {
        MainWindowFixture f;
        QVERIFY(f.show());
        const QStringList expressions{QString(),
                                      QStringLiteral("смех"),
                                      QStringLiteral("улыбка"),
                                      QStringLiteral("спокойствие"),
                                      QStringLiteral("грусть"),
                                      QStringLiteral("гнев")};
        // The face for cycle c is found as "Image" followed by 6 plus c's value. For example, a
        // cycle with value 1 maps to Image7.
        for (const Cycle c : {Physical, Emotional, Intellectual, Intuitive}) {
            const QString name = QStringLiteral("Image%1").arg(6 + c);
            auto* face = f.form->findChild<QWidget*>(name);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(face);
            QVERIFY2(iface->text(QAccessible::Name).endsWith(QStringLiteral("потенциал")),
                     qPrintable(name));
            // QStringList::value returns an empty string for an out-of-range index. So
            // faceShown(c) equal to 2 expects "улыбка", while 0 or any index above 5 expects an
            // empty description.
            QCOMPARE(iface->text(QAccessible::Description),
                     expressions.value(f.form->faceShown(c)));
        }
    }

    // Records the focus order in the comparison window, starting from CB_Fio and pressing Tab
    // twice.
    void comparisonTabFollowsTheRow()
    {
        MainWindowFixture f;
        QVERIFY(f.show());
        QStringList visited;
        f.form->setChildWindowHook([&](QWidget* window) {
            QTimer::singleShot(0, window, [&, window] {
                // The window must be active for Tab key clicks to move focus inside it. If it does
                // not activate, a marker is added so the final comparison fails and shows why.
                QApplication::setActiveWindow(window);
                if (!QTest::qWaitForWindowActive(window))
                    visited << QStringLiteral("window not active");
                QWidget* first = window->findChild<QWidget*>(QStringLiteral("CB_Fio"));
                first->setFocus(Qt::TabFocusReason);
                // Up to three focused widgets are recorded. The loop stops early if focus leaves
                // the application.
                for (int i = 0; i < 3 && QApplication::focusWidget(); ++i) {
                    visited << QApplication::focusWidget()->objectName();
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                }
                window->close();
            });
        });
        // The comparison right after this call relies on the hook's work being finished by the
        // time N8Click returns.
        f.form->N8Click();
        QCOMPARE(visited, QStringList({"CB_Fio", "SpeedButton2", "CB_Fio2"}));
    }

    // Each row names the QAction object of a main-window command that opens a window.
    void everyWindowNamesItsInputs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("about") << "Menu_about";
        QTest::newRow("print") << "Menu_print";
        QTest::newRow("person editor") << "Add_Name";
        QTest::newRow("comparison") << "N8";
        QTest::newRow("forecast") << "N9";
        QTest::newRow("special days") << "specialDays";
    }
    // The opened flag shows the hook really ran before trigger returned. Without it, an empty walk
    // would pass the check.
    void everyWindowNamesItsInputs()
    {
        QFETCH(QString, command);
        MainWindowFixture f;
        QVERIFY(f.show());
        Walk walked;
        bool opened = false;
        f.form->setChildWindowHook([&](QWidget* window) {
            QTimer::singleShot(0, window, [&, window] {
                opened = true;
                walked = walkWindow(window);
                window->close();
            });
        });
        auto* action = f.form->findChild<QAction*>(command);
        QVERIFY(action);
        action->trigger();
        QVERIFY(opened);
        QVERIFY2(walked.unnamed.isEmpty(), qPrintable(walked.unnamed.join(QStringLiteral("; "))));
    }
};

KV_TEST(TestAccessibility)

namespace {

// Collects the findings of walkStrict. controls maps each visited object name to its interface; a
// repeated object name keeps the last one visited.
struct Strict {
    QStringList faults;
    QHash<QString, QAccessibleInterface*> controls; // object name -> interface
};

// What a screen reader itself reads (no label lookup): every control that takes
// input has a name of its own, which is not what it holds, and nothing is
// named by its object name.
void walkStrict(QAccessibleInterface* iface, Strict& result, int depth = 0)
{
    // Unlike walk, walkStrict stops at the first interface without a widget instead of passing
    // through Client ones.
    if (!iface || depth > 40)
        return;
    auto* widget = qobject_cast<QWidget*>(iface->object());
    if (!widget)
        return;
    const QString objectName = widget->objectName();
    const QString where = QStringLiteral("%1 (%2)").arg(
        objectName, QString::fromLatin1(widget->metaObject()->className()));
    result.controls.insert(objectName, iface);
    // The name comes straight from the interface, with no label lookup and no widget
    // accessibleName fallback.
    const QString name = iface->text(QAccessible::Name);
    // Hidden or not (panels come and go), nothing reads as its object name.
    if (!name.isEmpty() && name == objectName)
        result.faults << where + QStringLiteral(": named by its object name");
    const QAccessible::Role role = iface->role();
    // Only visible inputs must carry a name. A name equal to the value is flagged only for combo,
    // edit and spin roles. For example, a combo box holding a person's name must not also read
    // that name as its own.
    if (!iface->state().invisible && takesInput(role)) {
        const QString value = iface->text(QAccessible::Value);
        if (name.trimmed().isEmpty())
            result.faults << where + QStringLiteral(": no name");
        else if ((role == QAccessible::ComboBox || role == QAccessible::EditableText ||
                  role == QAccessible::SpinBox) &&
                 !value.isEmpty() && name == value)
            result.faults << where + QStringLiteral(": named by its value «%1»").arg(value);
    }
    // Lists, tables and combo boxes are not descended; their items are not controls.
    if (iface->role() == QAccessible::ComboBox || iface->role() == QAccessible::List ||
        iface->role() == QAccessible::Table)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        walkStrict(iface->child(i), result, depth + 1);
}

} // namespace

// Every control of every window, as a screen reader reads it through the
// accessibility interfaces alone.
class TestAccessibleNames : public QObject {
    Q_OBJECT

    // Opens a window with a command of the main window and hands it to look.
    void open(const QString& command, const std::function<void(QWidget*)>& look)
    {
        // Each call builds its own fixture and main window. The hook runs look on the next
        // event-loop turn after the window is created, then closes the window.
        MainWindowFixture f;
        QVERIFY(f.show());
        bool opened = false;
        f.form->setChildWindowHook([&](QWidget* window) {
            QTimer::singleShot(0, window, [&, window] {
                opened = true;
                look(window);
                window->close();
            });
        });
        auto* action = f.form->findChild<QAction*>(command);
        QVERIFY(action);
        action->trigger();
        // If look never ran, the command opened no window through the hook.
        QVERIFY(opened);
    }

    // The window itself is checked by role and trimmed title. Only its children are walked, so the
    // window's own name never goes through walkStrict.
    static void checkWindow(QWidget* window, QAccessible::Role role)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(iface->role(), role);
        // The title's centring blanks are left out of the name.
        QCOMPARE(iface->text(QAccessible::Name), window->windowTitle().trimmed());
        // A window whose title is blank or only spaces fails here.
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        Strict strict;
        for (int i = 0; i < iface->childCount(); ++i)
            walkStrict(iface->child(i), strict);
        QVERIFY2(strict.faults.isEmpty(), qPrintable(strict.faults.join(QStringLiteral("; "))));
    }

private Q_SLOTS:
    // The main window reads as a Window, while every window opened from it is expected to read as
    // a Dialog.
    void mainWindow()
    {
        MainWindowFixture f;
        QVERIFY(f.show());
        checkWindow(f.form.get(), QAccessible::Window);
        // The names list reads its name; its value is the person shown.
        QAccessibleInterface* names = QAccessible::queryAccessibleInterface(
            f.form->findChild<QWidget*>(QStringLiteral("CB_Fio")));
        QCOMPARE(names->text(QAccessible::Name), QStringLiteral("Ваше имя"));
        // The value is checked only for being non-empty, not for a particular person.
        QVERIFY(!names->text(QAccessible::Value).isEmpty());
    }

    void windows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("about") << "Menu_about";
        QTest::newRow("print") << "Menu_print";
        QTest::newRow("person editor") << "Add_Name";
        QTest::newRow("comparison") << "N8";
        QTest::newRow("forecast") << "N9";
        QTest::newRow("special days") << "specialDays";
        QTest::newRow("overview") << "overview";
        QTest::newRow("reminders") << "reminders";
    }
    // Runs the strict check on each window listed in windows_data.
    void windows()
    {
        QFETCH(QString, command);
        open(command, [](QWidget* window) { checkWindow(window, QAccessible::Dialog); });
    }

    // Clicking SB_Add brings up the lower panel first. The strict check then runs with the panel's
    // fields visible, so they are held to the naming rules.
    void personEditorFields()
    {
        open(QStringLiteral("Add_Name"), [](QWidget* window) {
            window->findChild<QAbstractButton*>(QStringLiteral("SB_Add"))->click();
            const auto name = [window](const char* control) {
                return QAccessible::queryAccessibleInterface(
                           window->findChild<QWidget*>(QLatin1String(control)))
                    ->text(QAccessible::Name);
            };
            QCOMPARE(name("F_Add"), QStringLiteral("Ваше Имя"));
            QCOMPARE(name("DateTimePicker1"), QStringLiteral("Дата вашего рождения"));
            checkWindow(window, QAccessible::Dialog);
        });
    }

    void printListsAreNamed_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::newRow("scale") << "ComboBox1"
                               << "Масштаб";
        QTest::newRow("printer") << "ComboBox2"
                                 << "Принтер";
        QTest::newRow("month") << "CB_Manz"
                               << "Месяц";
    }
    // Each print list must read as a combo box with its name and a non-empty current value. It
    // must also offer the show-menu action a screen reader uses to open it.
    void printListsAreNamed()
    {
        QFETCH(QString, list);
        QFETCH(QString, name);
        open(QStringLiteral("Menu_print"), [&](QWidget* window) {
            QAccessibleInterface* iface =
                QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(list));
            QCOMPARE(iface->role(), QAccessible::ComboBox);
            QCOMPARE(iface->text(QAccessible::Name), name);
            QVERIFY(!iface->text(QAccessible::Value).isEmpty());
            QVERIFY(iface->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::showMenuAction()));
        });
    }

    // The forecast text must be reachable both ways: by focus in its accessibility state and by
    // Tab through its focus policy.
    void forecastTextTakesTheFocus()
    {
        open(QStringLiteral("N9"), [](QWidget* window) {
            auto* text = window->findChild<QWidget*>(QStringLiteral("StaticText1"));
            QVERIFY(QAccessible::queryAccessibleInterface(text)->state().focusable);
            QVERIFY(text->focusPolicy() & Qt::TabFocus);
        });
    }

    // Both date fields are disabled in the comparison window. Their descriptions must say
    // something, but must not ask the user to type a date.
    void comparisonDatesSayWhereTheyComeFrom()
    {
        open(QStringLiteral("N8"), [](QWidget* window) {
            for (const char* picker : {"DateTimePicker1", "DateTimePicker2"}) {
                auto* field = window->findChild<QWidget*>(QLatin1String(picker));
                QVERIFY(!field->isEnabled());
                const QString description =
                    QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description);
                QVERIFY2(!description.contains(QStringLiteral("Введите")), qPrintable(description));
                QVERIFY(!description.isEmpty());
            }
        });
    }
};

KV_TEST(TestAccessibleNames)
#include "tst_accessibility.moc"
