// Program entry: the application object, the main window, the message loop.
#include "ui/ErrorGuard.h"
#include "ui/ProgramIcon.h"
#include "ui/UF_Quorvel.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    // The window is laid out pixel by pixel for the classic look: group box captions sit on
    // their frames and controls keep their sizes.
    QApplication::setStyle(QStringLiteral("Windows"));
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
