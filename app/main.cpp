// The program: builds the application, runs the start-up procedure and then the event loop.
#include <QApplication>

#include "core/program_version.h"
#include "frontend/last_window.h"
#include "frontend/startup.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    pf::SetProductName(kProgramName);
    QApplication app(argc, argv);
    // The program ends when it says so, or when nothing is left on the screen (LastWindowWatch).
    app.setQuitOnLastWindowClosed(false);
    LastWindowWatch watch;
    pf::RunEvent(Main);
    return app.exec();
}
