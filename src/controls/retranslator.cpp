// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/retranslator.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <functional>

namespace kv {

namespace {

// The object name by which a window's own retranslator is found.
const QString RetranslatorName = QStringLiteral("kvRetranslator");

// The translation of a text as it stands or, failing that, of the text without
// the blanks that centre it; a null string when there is none.
QString lookUp(const QList<const char*>& contexts, const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ')
        ++blanks;
    for (const qsizetype from : {qsizetype(0), blanks}) {
        const QByteArray key = text.mid(from).toUtf8();
        for (const char* context : contexts) {
            const QString to = QCoreApplication::translate(context, key.constData());
            if (to == QString::fromUtf8(key))
                continue;
            // Blanks that centre a line over the next mean nothing to a
            // translation of one line.
            if (text.contains(u'\n') && !to.contains(u'\n'))
                return to;
            return text.left(from) + to;
        }
        if (blanks == 0)
            break;
    }
    return {};
}

QString translated(const QList<const char*>& contexts, const QString& text)
{
    QString to = lookUp(contexts, text);
    if (!to.isNull())
        return to;
    // A hint that ends with the keys of its command: " (F1)", or a line of their own.
    const qsizetype cut =
        text.endsWith(u')') ? text.lastIndexOf(QStringLiteral(" (")) : text.lastIndexOf(u'\n');
    if (cut > 0) {
        to = lookUp(contexts, text.left(cut));
        if (!to.isNull())
            return to + text.mid(cut);
    }
    return text;
}

// One text slot of an object: the source it was translated from and the
// translation set, kept as properties of the object.
void translateSlot(QObject* object, const QList<const char*>& contexts, const char* slot,
                   const std::function<QString()>& get,
                   const std::function<void(const QString&)>& set)
{
    const QByteArray sourceKey = QByteArray("kvSource_") + slot;
    const QByteArray shownKey = QByteArray("kvShown_") + slot;
    const QString current = get();
    const QVariant source = object->property(sourceKey.constData());
    const bool ours =
        source.isValid() && object->property(shownKey.constData()).toString() == current;
    const QString from = ours ? source.toString() : current;
    if (from.isEmpty())
        return;
    const QString to = translated(contexts, from);
    if (!ours && to == from)
        return; // nothing to translate: a number, a name, a text of another context
    object->setProperty(sourceKey.constData(), from);
    object->setProperty(shownKey.constData(), to);
    if (to != current)
        set(to);
}

void translateWidget(QWidget* w, const QList<const char*>& contexts)
{
    translateSlot(
        w, contexts, "toolTip", [w] { return w->toolTip(); },
        [w](const QString& t) { w->setToolTip(t); });
    translateSlot(
        w, contexts, "accessibleName", [w] { return w->accessibleName(); },
        [w](const QString& t) { w->setAccessibleName(t); });
    translateSlot(
        w, contexts, "accessibleDescription", [w] { return w->accessibleDescription(); },
        [w](const QString& t) { w->setAccessibleDescription(t); });
    if (w->isWindow())
        translateSlot(
            w, contexts, "windowTitle", [w] { return w->windowTitle(); },
            [w](const QString& t) { w->setWindowTitle(t); });
    if (auto* label = qobject_cast<QLabel*>(w))
        translateSlot(
            w, contexts, "text", [label] { return label->text(); },
            [label](const QString& t) { label->setText(t); });
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        translateSlot(
            w, contexts, "text", [button] { return button->text(); },
            [button](const QString& t) { button->setText(t); });
    else if (auto* box = qobject_cast<QGroupBox*>(w))
        translateSlot(
            w, contexts, "text", [box] { return box->title(); },
            [box](const QString& t) { box->setTitle(t); });
}

void translateAction(QAction* a, const QList<const char*>& contexts)
{
    translateSlot(
        a, contexts, "text", [a] { return a->text(); }, [a](const QString& t) { a->setText(t); });
    translateSlot(
        a, contexts, "toolTip", [a] { return a->toolTip(); },
        [a](const QString& t) { a->setToolTip(t); });
}

} // namespace

QString hintWithKeys(const QString& hint, const QKeySequence& keys)
{
    const QString text = keys.toString(QKeySequence::NativeText);
    if (hint.isEmpty())
        return text;
    // A hint of several lines takes the keys on a line of their own.
    if (hint.contains(QLatin1Char('\n')))
        return hint + QLatin1Char('\n') + text;
    return hint + QStringLiteral(" (") + text + QLatin1Char(')');
}

bool Retranslator::ownedElsewhere(const QObject* object) const
{
    // A window opened from this one, with a retranslator of its own, is left to it.
    for (const QObject* o = object; o && o != m_window; o = o->parent()) {
        if (o->findChild<QObject*>(RetranslatorName, Qt::FindDirectChildrenOnly))
            return true;
    }
    return false;
}

Retranslator::Retranslator(QWidget* window, std::initializer_list<const char*> contexts)
    : QObject(window), m_window(window), m_contexts(contexts)
{
    setObjectName(RetranslatorName);
    window->installEventFilter(this);
    retranslate();
}

void Retranslator::retranslate()
{
    translateWidget(m_window, m_contexts);
    const auto widgets = m_window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!ownedElsewhere(w))
            translateWidget(w, m_contexts);
    }
    const auto actions = m_window->findChildren<QAction*>();
    for (QAction* a : actions) {
        if (!ownedElsewhere(a))
            translateAction(a, m_contexts);
    }
}

bool Retranslator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

} // namespace kv
