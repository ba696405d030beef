#include "main/mainwindow.h"

namespace kv {

TForm1::TForm1(Clock&, const QString&, QWidget* parent) : QWidget(parent) {}

} // namespace kv
