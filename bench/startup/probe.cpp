// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// Starts the program's main window as main.cpp does, on the settings file given
// as the first argument, and reports on stdout when the window has first been
// painted, with the peak resident memory until then. Driven by the startup
// benchmark, which times it from process start.
#include "main/appsetup.h"
#include "main/mainwindow.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace {

// The high-water mark of this process's own memory. getrusage() would also count
// the parent's before exec, which Linux carries over into ru_maxrss.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Report once this paint has been handled.
            QTimer::singleShot(0, qApp, [] {
                std::printf("painted %ld\n", peakResidentKb());
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    kv::prepareProcess();
    QApplication app(argc, argv);
    kv::setupApplication(app);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2)
        return 2;

    kv::Clock clock;
    kv::TForm1 form(clock, args.at(1));
    FirstPaint watcher;
    form.installEventFilter(&watcher);
    form.show();
    return QApplication::exec();
}
