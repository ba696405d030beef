// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// Every window under a dark desktop style: each text stands out from what is
// behind it (at least 4.5:1), and the windows with a fixed look keep their
// palette and 11-pixel font. ctest runs it twice: under the offscreen platform
// with a dark palette and a large font put on the application as a platform
// theme does ("gallery"), and under Xvfb with the GTK platform theme and
// Adwaita's dark variant, as users get it ("gallery_dark", which writes
// <name>-dark.png). That one skips when the theme plugin cannot load.
#include "testmain.h"

#include "controls/formkit.h"
#include "exchange/exchangedialogs.h"
#include "filetools.h"
#include "inifile.h"
#include "main/mainwindow.h"
#include "mainwindowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cmath>

namespace {

constexpr double MinimumContrast = 4.5;

// The windows that keep the classic look whatever the desktop's style.
const QStringList ClassicWindows{
    QStringLiteral("Form1"), QStringLiteral("F_add"), QStringLiteral("Form5"),
    QStringLiteral("Form4"), QStringLiteral("Form3"), QStringLiteral("Form2"),
};

double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether this is the run under the desktop's own dark theme ("gallery_dark").
bool realThemeAsked()
{
    return qEnvironmentVariableIntValue("KVENTAL_DARK_DESKTOP") == 1;
}

// A dark theme's mark: light text (whatever faces the program puts under it).
bool applicationIsDark()
{
    return qGray(QApplication::palette().color(QPalette::WindowText).rgb()) > 128;
}

// What a dark platform theme puts on the application once the event loop runs.
void actAsDarkTheme()
{
    QPalette dark;
    const auto all = [&dark](QPalette::ColorRole role, QRgb colour) {
        dark.setColor(role, QColor::fromRgb(colour));
    };
    all(QPalette::Window, 0x353535);
    all(QPalette::WindowText, 0xEEEEEC);
    all(QPalette::Base, 0x2D2D2D);
    all(QPalette::AlternateBase, 0x303030);
    all(QPalette::Text, 0xEEEEEC);
    all(QPalette::PlaceholderText, 0x9A9A98);
    all(QPalette::Button, 0x3A3A3A);
    all(QPalette::ButtonText, 0xEEEEEC);
    all(QPalette::BrightText, 0xFFFFFF);
    all(QPalette::Light, 0x4A4A4A);
    all(QPalette::Midlight, 0x404040);
    all(QPalette::Mid, 0x252525);
    all(QPalette::Dark, 0x1B1B1B);
    all(QPalette::Shadow, 0x000000);
    all(QPalette::Highlight, 0x15539E);
    all(QPalette::HighlightedText, 0xFFFFFF);
    all(QPalette::Link, 0x8AB4F8);
    all(QPalette::LinkVisited, 0xC58AF9);
    all(QPalette::ToolTipBase, 0x262626);
    all(QPalette::ToolTipText, 0xFFFFFF);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor::fromRgb(0x919190));
    QApplication::setPalette(dark);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
}

// Where a widget's text is drawn, in its own coordinates, or an empty rectangle
// when it shows no text.
QRect textArea(QWidget* w)
{
    const QRect inner = w->rect().adjusted(3, 3, -3, -3);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty())
            return {};
        const int frame = label->frameWidth();
        return label->rect().adjusted(frame, frame, -frame, -frame);
    }
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->text().isEmpty()
                   ? QRect()
                   : box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return radio->text().isEmpty()
                   ? QRect()
                   : radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text().trimmed().isEmpty() ? QRect() : inner;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text().isEmpty() ? QRect() : inner;
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->isEditable() || combo->currentText().isEmpty())
            return {};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        return combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .adjusted(1, 1, -1, -1);
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        if (!view->model() || view->model()->rowCount(view->rootIndex()) == 0)
            return {};
        return view->viewport()->geometry();
    }
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return text->toPlainText().isEmpty() ? QRect() : text->viewport()->geometry();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return text->toPlainText().isEmpty() ? QRect() : text->viewport()->geometry();
    return {};
}

// The colour most pixels of the area have.
QRgb commonest(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            const int count = ++counts[pixel];
            if (count > bestCount) {
                best = pixel;
                bestCount = count;
            }
        }
    return best;
}

// How the text of one widget stands out: the contrast that the strongest few
// pixels of its text area reach against the colour most of the area has (the
// background it is drawn on); antialiased small text has only a few pixels of
// the full text colour.
double textContrast(const QImage& shot, QWidget* window, QWidget* w, const QRect& area)
{
    const qreal ratio = shot.devicePixelRatio();
    const QRect onWindow(w->mapTo(window, area.topLeft()), area.size());
    const QRect pixels =
        QRect(QPoint(qRound(onWindow.left() * ratio), qRound(onWindow.top() * ratio)),
              QPoint(qRound((onWindow.right() + 1) * ratio) - 1,
                     qRound((onWindow.bottom() + 1) * ratio) - 1)) &
        shot.rect();
    if (pixels.isEmpty())
        return 0;
    const QRgb background = commonest(shot, pixels);
    std::vector<double> ratios;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ratios.push_back(contrast(shot.pixel(x, y), background));
    constexpr std::size_t Strongest = 4;
    if (ratios.size() < Strongest)
        return 0;
    std::nth_element(ratios.begin(), ratios.begin() + Strongest - 1, ratios.end(),
                     std::greater<>());
    return ratios[Strongest - 1];
}

// The items of a view whose own text colour stands out too little from what
// they are drawn on (their own background, else the view's base).
QStringList faintItems(const QAbstractItemView& view)
{
    QStringList faint;
    const QAbstractItemModel* model = view.model();
    const QRect shown = view.viewport()->rect();
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row)
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view.rootIndex());
            if (!view.visualRect(index).intersects(shown))
                continue;
            const QVariant ink = index.data(Qt::ForegroundRole);
            if (!ink.isValid())
                continue;
            const QVariant behind = index.data(Qt::BackgroundRole);
            const QColor background = behind.isValid() ? behind.value<QBrush>().color()
                                                       : view.palette().color(QPalette::Base);
            const double ratio = contrast(ink.value<QBrush>().color().rgb(), background.rgb());
            if (ratio < MinimumContrast)
                faint << QStringLiteral("%1 %2 item «%3»: %4")
                             .arg(QString::fromLatin1(view.metaObject()->className()),
                                  view.objectName(), index.data().toString().left(30))
                             .arg(ratio, 0, 'f', 2);
        }
    return faint;
}

QString describe(QWidget* w)
{
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        text = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        text = combo->currentText();
    return QStringLiteral("%1 %2 «%3»")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(30));
}

// Every text of the window with too little contrast, one line each.
QStringList faintTexts(QWidget* window)
{
    const QImage shot = window->grab().toImage();
    QStringList faint;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) || w->isWindow() || w->size().isEmpty())
            continue;
        // A spin box's text is its line edit's.
        if (qobject_cast<QAbstractSpinBox*>(w))
            continue;
        // Only what shows: a control may reach past the window's edge.
        const QRect area = textArea(w) & w->visibleRegion().boundingRect();
        if (area.width() < 8 || area.height() < 8)
            continue;
        // About's links are drawn in pure red on the tooltip yellow (4.0:1), a
        // colour the window's look fixes whatever the desktop's style.
        if (window->objectName() == QLatin1String("Form2") &&
            w->palette().color(QPalette::WindowText) == QColor(Qt::red))
            continue;
        const double ratio = textContrast(shot, window, w, area);
        if (ratio < MinimumContrast)
            faint << QStringLiteral("%1: %2").arg(describe(w)).arg(ratio, 0, 'f', 2);
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            faint << faintItems(*view);
    }
    return faint;
}

// Whether a font is one of the window's own: a classic face sized in pixels
// (11 for most texts), not the theme's face in points.
bool ownFont(const QFont& font)
{
    return font.pixelSize() > 0 && (font.family() == QLatin1String("MS Sans Serif") ||
                                    font.family() == QLatin1String("Comic Sans MS"));
}

// Every text control of a window with a fixed look that took the theme's font.
QStringList foreignFonts(QWidget* window)
{
    QStringList foreign;
    if (window->font().pixelSize() != 11)
        foreign << QStringLiteral("the window: %1").arg(window->font().toString());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || textArea(w).isEmpty())
            continue;
        if (!ownFont(w->font()))
            foreign << QStringLiteral("%1: %2").arg(describe(w), w->font().toString());
    }
    return foreign;
}

struct Gallery : kvtest::MainWindowFixture {
    Gallery() : MainWindowFixture(kvtest::readFile(kvtest::fixture(QStringLiteral("MY11.INI")))) {}
};

// Whether a window looks the same as last time, its opening animation (a timer
// named Timer1 that stops by itself) run out where asked.
bool settled(QWidget* w, QImage& last, bool waitForOpening)
{
    auto* opening = w->findChild<QTimer*>(QStringLiteral("Timer1"));
    if (waitForOpening && opening && opening->isActive())
        return false;
    const QImage now = w->grab().toImage();
    const bool same = now == last;
    last = now;
    return same;
}

} // namespace

class TestDarkStyle : public QObject {
    Q_OBJECT

    void check(QWidget& window, const QString& name, bool waitForOpening = false)
    {
        QImage last;
        QVERIFY(QTest::qWaitFor([&] { return settled(&window, last, waitForOpening); }, 10000));
        if (m_realTheme)
            QVERIFY(kvtest::saveToGallery(window.grab(), name + QStringLiteral("-dark.png")));
        const QStringList faint = faintTexts(&window);
        QVERIFY2(faint.isEmpty(), qPrintable(name + QStringLiteral(": ") + faint.join("; ")));
        if (!ClassicWindows.contains(window.objectName()))
            return;
        const QStringList foreign = foreignFonts(&window);
        QVERIFY2(foreign.isEmpty(), qPrintable(name + QStringLiteral(": ") + foreign.join("; ")));
        const QPalette classic = kv::classicPalette();
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                    QPalette::Base, QPalette::Button, QPalette::Highlight})
                QCOMPARE(window.palette().color(QPalette::ColorGroup(group), role),
                         classic.color(QPalette::ColorGroup(group), role));
    }

    // Runs a command of the main window and checks the window it opens.
    void checkOpened(const char* command, const QString& name, bool waitForOpening = false,
                     const std::function<void(QWidget*)>& prepare = {})
    {
        Gallery g;
        QVERIFY(g.show());
        bool checked = false;
        g.form->setChildWindowHook([&](QWidget* w) {
            QTimer::singleShot(0, w, [&, w] {
                if (QTest::qWaitForWindowExposed(w)) {
                    if (prepare)
                        prepare(w);
                    check(*w, name, waitForOpening);
                    checked = !QTest::currentTestFailed();
                }
                w->close();
            });
        });
        auto* action = g.find<QAction>(command);
        QVERIFY(action);
        action->trigger();
        QVERIFY2(checked, qPrintable(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_realTheme = realThemeAsked();
        if (m_realTheme) {
            // Let the theme read the desktop's settings, as it does once the loop runs.
            QVERIFY(kvtest::handlePostedEvents());
            if (!applicationIsDark())
                QSKIP("the GTK platform theme did not load or is not dark");
        } else {
            m_oldPalette = QApplication::palette();
            m_oldFont = QApplication::font();
            actAsDarkTheme();
        }
        QVERIFY(applicationIsDark());
    }

    void cleanupTestCase()
    {
        if (m_realTheme)
            return;
        QApplication::setPalette(m_oldPalette);
        QApplication::setFont(m_oldFont);
    }

    void mainWindow()
    {
        Gallery g;
        QVERIFY(g.show());
        check(*g.form, QStringLiteral("main"));
    }

    // The theme's palette and font come after the window is built.
    void mainWindowBeforeTheTheme()
    {
        if (m_realTheme)
            QSKIP("the theme came before the windows");
        QApplication::setPalette(m_oldPalette);
        QApplication::setFont(m_oldFont);
        Gallery g;
        QVERIFY(g.show());
        actAsDarkTheme();
        QVERIFY(kvtest::handlePostedEvents());
        check(*g.form, QStringLiteral("main"));
    }

    void forecastWindow() { checkOpened("N9", QStringLiteral("gallery-forecast")); }
    void aboutWindow() { checkOpened("N1", QStringLiteral("gallery-about")); }
    void personEditor() { checkOpened("N3", QStringLiteral("gallery-personeditor")); }
    void personEditorAdding()
    {
        checkOpened("N3", QStringLiteral("gallery-personeditor-adding"), false, [](QWidget* w) {
            w->findChild<QAbstractButton*>(QStringLiteral("SB_Add"))->click();
            QVERIFY(kvtest::handlePostedEvents());
        });
    }
    void compareWindow() { checkOpened("N8", QStringLiteral("gallery-compare")); }
    void printWindow() { checkOpened("N5", QStringLiteral("gallery-print"), true); }
    void specialDaysWindow() { checkOpened("specialDays", QStringLiteral("gallery-specialdays")); }
    void overviewWindow() { checkOpened("overview", QStringLiteral("gallery-overview")); }
    void remindersWindow() { checkOpened("reminders", QStringLiteral("gallery-reminders")); }

    // The import report, a message box over the main window.
    void messageBox()
    {
        Gallery g;
        QVERIFY(g.show());
        const QString vcard = g.dir.filePath(QStringLiteral("one.vcf"));
        QVERIFY(kvtest::writeFile(vcard, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Зарен Ольвин\r\n"
                                         "BDAY:1980-05-17\r\nEND:VCARD\r\n"));
        bool checked = false;
        QTimer::singleShot(0, g.form.get(), [&] {
            QMessageBox* box = nullptr;
            QVERIFY(QTest::qWaitFor([&] {
                box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return box != nullptr;
            }));
            if (QTest::qWaitForWindowExposed(box)) {
                check(*box, QStringLiteral("gallery-importreport"));
                checked = !QTest::currentTestFailed();
            }
            box->accept();
        });
        kv::importPersonsFromFile(g.form.get(), g.form->persons(), vcard, g.clock.today());
        QVERIFY(checked);
    }

private:
    bool m_realTheme = false;
    QPalette m_oldPalette;
    QFont m_oldFont;
};

KV_TEST(TestDarkStyle)
#include "tst_darkstyle.moc"
