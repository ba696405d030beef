// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// Drives the modal dialogs of import and export while the code under test
// waits in their exec().
namespace exchangetest {

// Runs action on the modal window of type T once it shows, while the code
// under test waits in its exec().
template <typename T> void whenModal(QObject* context, std::function<void(T*)> action)
{
    auto* timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, context, [timer, action] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(window);
    });
    timer->start();
}

struct Box {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString more;
};

// Notes what the message box says and closes it.
inline void closeBox(QObject* context, Box* seen)
{
    whenModal<QMessageBox>(context, [seen](QMessageBox* box) {
        *seen = {box->icon(), box->windowTitle(), box->text(), box->informativeText()};
        box->accept();
    });
}

// Chooses path in the file dialog, then closes the message box that follows.
inline void choose(QObject* context, const QString& path, Box* seen)
{
    whenModal<QFileDialog>(context, [context, path, seen](QFileDialog* dialog) {
        if (seen)
            closeBox(context, seen);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
    });
}

} // namespace exchangetest
