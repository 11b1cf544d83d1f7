// The program: builds the application, runs the start-up procedure and then the event loop.
#include <QApplication>
#include <QCloseEvent>
#include <QObject>

#include "core/program_version.h"
#include "engine/game_loop.h"
#include "frontend/startup.h"
#include "platform/form.h"
#include "platform/program.h"

namespace {

bool AnyWindowShown() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) return true;
    return false;
}

// When the player closes the last window on the screen, nothing could bring one back: the program
// ends through the teardown, which masks the sheets again.
class LastWindowWatcher : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Close && dynamic_cast<pf::Form*>(target)) {
            // Looked at once the close has been handled: the window may have stayed open.
            pf::PostEvent([] {
                if (!AnyWindowShown()) ShutdownGame();
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    pf::SetProductName(kProgramName);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    LastWindowWatcher watcher;
    app.installEventFilter(&watcher);
    pf::RunEvent(Main);
    return app.exec();
}
