#pragma once

#include "core/clock.h"

#include <QWidget>

namespace kv {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(Clock& clock, const QString& settingsPath, QWidget* parent = nullptr);
};

} // namespace kv
