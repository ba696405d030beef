// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

// Runs what follows in a language and brings Russian back when it ends,
// whatever the test's outcome. withQtTexts as applyLanguage takes it.
struct LanguageScope {
    explicit LanguageScope(kv::Language language, bool withQtTexts = true)
        : m_withQtTexts(withQtTexts)
    {
        kv::applyLanguage(language, withQtTexts);
    }
    ~LanguageScope() { kv::applyLanguage(kv::Language::Russian, m_withQtTexts); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    bool m_withQtTexts;
};

inline bool hasCyrillic(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

namespace kvtest {

// Every text that a window shows or tells: its title, captions, hints, what
// screen readers say, placeholders, list and combo items, the cells and headers
// of its views, the texts of its actions; each line "where: text", in the order
// the window holds them.
struct WindowTexts {
    QStringList lines;
    // Replaces a part of every text (a temporary folder that changes from run to run).
    QString hidden;

    void add(const QString& where, const QString& text)
    {
        if (text.isEmpty())
            return;
        QString shown = text;
        if (!hidden.isEmpty())
            shown.replace(hidden, QStringLiteral("<folder>"));
        lines << where + QStringLiteral(": ") + shown;
    }
};

inline QString nameOf(const QObject* o)
{
    return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('#') + o->objectName();
}

inline void addModel(WindowTexts& t, const QString& where, const QAbstractItemModel* model,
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

inline void addAction(WindowTexts& t, const QString& where, const QAction* a)
{
    t.add(where + QStringLiteral(".text"), a->text());
    t.add(where + QStringLiteral(".iconText"), a->iconText());
    t.add(where + QStringLiteral(".toolTip"), a->toolTip());
    t.add(where + QStringLiteral(".statusTip"), a->statusTip());
    t.add(where + QStringLiteral(".whatsThis"), a->whatsThis());
}

inline void addWidget(WindowTexts& t, const QWidget* w)
{
    const QString at = nameOf(w);
    if (w->isWindow())
        t.add(at + QStringLiteral(".windowTitle"), w->windowTitle());
    t.add(at + QStringLiteral(".toolTip"), w->toolTip());
    t.add(at + QStringLiteral(".whatsThis"), w->whatsThis());
    t.add(at + QStringLiteral(".statusTip"), w->statusTip());
    t.add(at + QStringLiteral(".accessibleName"), w->accessibleName());
    t.add(at + QStringLiteral(".accessibleDescription"), w->accessibleDescription());
    if (const auto* l = qobject_cast<const QLabel*>(w))
        t.add(at + QStringLiteral(".text"), l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        t.add(at + QStringLiteral(".text"), b->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        t.add(at + QStringLiteral(".title"), g->title());
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        t.add(at + QStringLiteral(".text"), e->text());
        t.add(at + QStringLiteral(".placeholder"), e->placeholderText());
    }
    if (const auto* e = qobject_cast<const QTextEdit*>(w)) {
        t.add(at + QStringLiteral(".text"), e->toPlainText());
        t.add(at + QStringLiteral(".placeholder"), e->placeholderText());
    }
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) {
        t.add(at + QStringLiteral(".text"), e->toPlainText());
        t.add(at + QStringLiteral(".placeholder"), e->placeholderText());
    }
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        t.add(at + QStringLiteral(".specialValue"), s->specialValueText());
    if (const auto* s = qobject_cast<const QSpinBox*>(w))
        t.add(at + QStringLiteral(".affixes"), s->prefix() + s->suffix());
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        t.add(at + QStringLiteral(".placeholder"), c->placeholderText());
        for (int i = 0; i < c->count(); ++i) {
            t.add(at + QStringLiteral(".item%1").arg(i), c->itemText(i));
            t.add(at + QStringLiteral(".item%1.toolTip").arg(i),
                  c->itemData(i, Qt::ToolTipRole).toString());
        }
    }
    if (const auto* m = qobject_cast<const QMenu*>(w))
        t.add(at + QStringLiteral(".title"), m->title());
    if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < bar->count(); ++i) {
            t.add(at + QStringLiteral(".tab%1").arg(i), bar->tabText(i));
            t.add(at + QStringLiteral(".tab%1.toolTip").arg(i), bar->tabToolTip(i));
        }
    }
    // The files on the disk that a file dialog lists are no texts of the program.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
        view && !qobject_cast<const QFileSystemModel*>(view->model()))
        addModel(t, at + QStringLiteral(".model"), view->model());
    const auto actions = w->actions();
    for (const QAction* a : actions)
        addAction(t, at + QStringLiteral(".action#") + a->objectName(), a);
}

inline WindowTexts textsOf(const QWidget* window, const QString& hidden = {})
{
    WindowTexts t{{}, hidden};
    addWidget(t, window);
    const auto widgets = window->findChildren<const QWidget*>();
    for (const QWidget* w : widgets)
        addWidget(t, w);
    const auto actions = window->findChildren<QAction*>();
    for (const QAction* a : actions)
        addAction(t, nameOf(a), a);
    return t;
}

} // namespace kvtest

// The texts of a window that hold a Russian letter, leaving out those that
// hold one of the given names (the persons' own names are not translated).
inline QStringList cyrillicTexts(const QWidget& window, const QStringList& names = {})
{
    QStringList found;
    for (const QString& line : kvtest::textsOf(&window).lines) {
        QString rest = line.section(QStringLiteral(": "), 1);
        for (const QString& name : names)
            rest.remove(name);
        if (hasCyrillic(rest))
            found << line;
    }
    return found;
}
