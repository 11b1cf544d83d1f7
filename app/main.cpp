// The program: builds the application, runs the start-up procedure and then the event loop.
#include <QApplication>

#include "platform/program.h"
#include "windows/frm_vx.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // Until the start-up procedure and the first windows exist, the game window stands alone.
    frmVX().SetCaption("Brindlewood");
    frmVX().Show();
    QObject::connect(&app, &QApplication::lastWindowClosed, [] { pf::EndProgram(); });
    app.setQuitOnLastWindowClosed(true);
    return app.exec();
}
