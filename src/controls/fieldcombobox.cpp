// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/fieldcombobox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace kv {

FieldComboBox::FieldComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
}

void FieldComboBox::setFieldColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void FieldComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Framed as an editable list, which gives a field and a separate arrow
    // button; the text is still that of a list without typing.
    QStyleOptionComboBox frame = option;
    frame.editable = true;
    painter.drawComplexControl(QStyle::CC_ComboBox, frame);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, this);
    painter.fillRect(field, palette().brush(QPalette::Base));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace kv
