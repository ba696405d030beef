// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <initializer_list>

class QWidget;

namespace kv {

// A hint followed by the keys that run its command: in brackets after a
// one-line hint, on a line of its own under a longer one. The retranslator
// translates such a hint by its text and keeps the keys.
QString hintWithKeys(const QString& hint, const QKeySequence& keys);

// Keeps a long-lived window in the language installed. The window is built with
// its source (Russian) texts; the retranslator translates, in the given context,
// every caption, tool tip, accessible name and description and action text
// under it, at once and again on each LanguageChange. The source of each text is remembered, so a
// text that the window's code sets later (a number, a name) is taken as it stands.
class Retranslator : public QObject {
public:
    Retranslator(QWidget* window, std::initializer_list<const char*> contexts);
    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ownedElsewhere(const QObject* object) const;

    QWidget* m_window;
    QList<const char*> m_contexts;
};

} // namespace kv
