// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/language.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QWidget>

// Runs what follows in a language and brings Russian back when it ends,
// whatever the test's outcome.
struct LanguageScope {
    explicit LanguageScope(kv::Language language) { kv::applyLanguage(language); }
    ~LanguageScope() { kv::applyLanguage(kv::Language::Russian); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

inline bool hasCyrillic(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

// Every text that a window shows or tells: its title, captions, hints,
// accessible names, action texts and the headers and cells of its tables,
// each with where it was found.
inline QStringList windowTexts(const QWidget& window)
{
    QStringList texts;
    const auto add = [&texts](const QObject* where, const QString& text) {
        if (!text.isEmpty())
            texts << where->objectName() + QStringLiteral(": ") + text;
    };
    add(&window, window.windowTitle());
    QList<const QWidget*> widgets{&window};
    for (const QWidget* w : window.findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        add(w, w->toolTip());
        add(w, w->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(w, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(w, button->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            add(w, box->title());
        if (const auto* table = qobject_cast<const QTableView*>(w)) {
            const QAbstractItemModel* model = table->model();
            for (int c = 0; model && c < model->columnCount(); ++c) {
                for (const int role : {Qt::DisplayRole, Qt::ToolTipRole})
                    add(w, model->headerData(c, Qt::Horizontal, role).toString());
                for (int r = 0; r < model->rowCount(); ++r)
                    for (const int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole,
                                           Qt::AccessibleDescriptionRole})
                        add(w, model->index(r, c).data(role).toString());
            }
        }
    }
    for (const QAction* a : window.findChildren<QAction*>()) {
        add(a, a->text());
        add(a, a->toolTip());
    }
    return texts;
}

// The texts of a window that hold a Russian letter, leaving out those that
// hold one of the given names (the persons' own names are not translated).
inline QStringList cyrillicTexts(const QWidget& window, const QStringList& names = {})
{
    QStringList found;
    for (QString text : windowTexts(window)) {
        for (const QString& name : names)
            text.remove(name);
        if (hasCyrillic(text))
            found << text;
    }
    return found;
}
