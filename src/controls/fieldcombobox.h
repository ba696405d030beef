// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QComboBox>

namespace kv {

// A drop-down list (no typing) whose text field shows the palette's Base
// colour, as the classic lists do, instead of the button face that Fusion
// paints there and that washes a tinted colour out to nearly white.
class FieldComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit FieldComboBox(QWidget* parent = nullptr);

    // The colour of the text field (the palette's Base).
    void setFieldColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kv
