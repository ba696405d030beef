// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "main/appsetup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace kv;

namespace {

// Collects the texts of a menu's items, leaving out separators, so that the indices the tests use
// count only real entries; a menu with no items gives an empty list.
QStringList actionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

} // namespace

// The tests run under the C locale, for which the program takes Russian: the
// shared test main has set the application up as the program does.
class TestAppSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The button texts come from Qt's own translations, which the shared test main loaded; Ok is
    // left unchecked here, and only Cancel and Open are compared.
    void messageBoxButtonsAreRussian()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Квенталь"), QStringLiteral("Текст"),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Open);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
        QCOMPARE(box.button(QMessageBox::Open)->text(), QStringLiteral("Открыть"));
    }

    void editContextMenuIsRussian()
    {
        QLineEdit edit(QStringLiteral("Зарен Ольвин"));
        // createStandardContextMenu hands the new menu to the caller, so the unique_ptr deletes it
        // when the test ends.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        const QStringList texts = actionTexts(*menu);
        // Seven entries must exist before index 3 and the last are read; with separators dropped,
        // Qt's line edit menu runs undo, redo, cut, copy, paste, delete and select all, so index 3
        // is copy. On failure the joined texts are printed.
        QVERIFY2(texts.size() >= 7, qPrintable(texts.join('|')));
        // Qt puts the shortcut after a tab in the item text, so only the start is compared.
        QVERIFY2(texts.at(3).startsWith(QStringLiteral("&Копировать\t")), qPrintable(texts.at(3)));
        QVERIFY2(texts.last().startsWith(QStringLiteral("Выделить всё\t")),
                 qPrintable(texts.last()));
    }

    void saveDialogIsRussian()
    {
        QFileDialog dialog(nullptr, QStringLiteral("Сохранить страницу в PDF-файл"));
        // Only Qt's own widget dialog has a QDialogButtonBox child to find, and a native dialog
        // would show the platform's texts instead.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // In save mode the accept button is Save rather than Open.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
        QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), QStringLiteral("&Сохранить"));
    }
};

KV_TEST(TestAppSetup)
#include "tst_appsetup.moc"
