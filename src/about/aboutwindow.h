// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;

namespace kv {

// The links as the shell receives them.
QUrl mailLink(const QString& shownAddress); // "mailto:" and the address without blanks
QUrl webLink(const QString& shownAddress);  // the address with the web scheme

// The About window: a small oval without a frame naming the program, with a
// mail link and a web link, and the application's (animated) icon.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    // Hands a link to the desktop; QDesktopServices::openUrl unless replaced.
    using UrlOpener = std::function<bool(const QUrl&)>;

    // paintedShape: the oval is the painted part of a translucent window, with
    // the mask as its input region, where a mask does not shape a window
    // (Wayland); elsewhere the mask shapes it.
    explicit TForm2(QWidget* parent = nullptr, bool paintedShape = shapeNeedsPainting());
    static bool shapeNeedsPainting();
    bool paintedShape() const { return m_paintedShape; }

    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }

public Q_SLOTS:
    void Label2Click();
    void Label4Click();
    void Label4MouseEnter(QLabel* sender);
    void Label4MouseLeave(QLabel* sender);
    void Timer1Timer();
    void SpeedButton1Click(); // "X": closes the window

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* makeLink(const QString& text, QPoint at, const char* name);

    UrlOpener m_openUrl;
    bool m_paintedShape = false;
    // The controls that the handlers use; the others live on as children only.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image1 = nullptr;
};

} // namespace kv
