// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "main/mainprinthost.h"

#include "main/mainwindow.h"

namespace kv {

namespace {
// The window frame that the classic outer sizes include.
const QSize Frame(8, 32);
} // namespace

void MainPrintHost::setCurrentDate(QDate date)
{
    m_form.setCurrentDateQuietly(date);
}

void MainPrintHost::refreshPerson()
{
    m_form.DateTimePicker1Change();
}

PrintHost::Faces MainPrintHost::redrawDay()
{
    m_form.Image11Paint();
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
    return m_form.size() + Frame;
}

void MainPrintHost::setOuterSize(QSize size)
{
    m_form.setClientSizeByProgram(size - Frame);
}

void MainPrintHost::setDaysShown(int days)
{
    m_form.setDaysShown(days);
}

PrintHost::Band MainPrintHost::renderPrintBand()
{
    // The page takes the band from an ordinary render at the size just set.
    m_form.SpinEdit1Change();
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
