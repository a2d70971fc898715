#pragma once

#include <QApplication>

// The one application object that fonts and widgets need; made on first use
// and kept to the end of the run (never destroyed: Qt's own globals go first).
inline QApplication& QtTestApplication()
{
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

// A first base for test widgets: the application exists before the widget.
struct CWithQtApplication {
    CWithQtApplication() { QtTestApplication(); }
};
