// Program entry: the application object, the main window, the message loop.
#include "ui/ErrorGuard.h"
#include "ui/ProgramIcon.h"
#include "ui/ProgramStyle.h"
#include "ui/UF_Quorvel.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setStyle(ProgramStyleName());
    QApplication::setWindowIcon(ProgramIcon());
    // The program ends when the main window closes, not when its last visible window does:
    // an About box closed while the window sits in the tray must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    TFormQuorvel FormQuorvel;
    QObject::connect(&FormQuorvel, &TFormQuorvel::Closed, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    FormQuorvel.show();
    return application.exec();
}
