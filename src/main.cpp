#include "main/appsetup.h"
#include "main/mainwindow.h"
#include "main/termination.h"

#include <QApplication>

int main(int argc, char** argv)
{
    kv::prepareProcess();
    QApplication app(argc, argv);
    kv::setupApplication(app);

    kv::Clock clock;
    kv::TForm1 form(clock, kv::defaultSettingsPath());
    kv::closeOnTerminationSignals(form);
    form.show();
    return QApplication::exec();
}
