// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor: a bare Qt Widgets window of the main window's size, nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(288, 390);
    window.show();
    return application.exec();
}
