// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "main/mainprinthost.h"

#include "main/mainwindow.h"
#include "view/mainlayout.h"

namespace kv {

// The month page moves the window's model and lets the window show it.

void MainPrintHost::setCurrentDate(QDate date)
{
    m_form.model().setCurrentDate(date);
    m_form.showModelDates();
}

void MainPrintHost::refreshPerson()
{
    m_form.showModelPerson();
}

PrintHost::Faces MainPrintHost::redrawDay()
{
    m_form.showModel();
    m_form.showPhysEmoIntelPotentials();
    return {m_form.facePicture(Physical), m_form.facePicture(Emotional),
            m_form.facePicture(Intellectual)};
}

QString MainPrintHost::windowCaption() const
{
    return m_form.windowTitle();
}

QSize MainPrintHost::outerSize() const
{
    return m_form.size() + mainlayout::Frame;
}

void MainPrintHost::setOuterSize(QSize size)
{
    m_form.setClientSizeByProgram(size - mainlayout::Frame);
}

void MainPrintHost::setDaysShown(int days)
{
    m_form.setDaysShown(days);
}

PrintHost::Band MainPrintHost::renderPrintBand()
{
    // The page takes the band from an ordinary render at the size just set.
    m_form.showModel();
    return {m_form.lastChart().chart, m_form.lastChart().strip, m_form.lastChartInput()};
}
QFont MainPrintHost::windowFont() const
{
    return m_form.font();
}

QLocale MainPrintHost::locale() const
{
    return m_form.locale();
}

void MainPrintHost::compositionStarted()
{
    m_form.setComposing(true);
}

void MainPrintHost::compositionFinished()
{
    m_form.setComposing(false);
}

} // namespace kv
