// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QFrame>

namespace kv {

// A panel: a raised one-pixel frame around a face-coloured area.
class tpanel_kelv : public QFrame {
    Q_OBJECT
public:
    explicit tpanel_kelv(QWidget* parent = nullptr) : QFrame(parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        setAutoFillBackground(true);
    }
};

} // namespace kv
