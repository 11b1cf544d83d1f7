// Returning the program to its start between tests: the platform layer's and the core's part,
// with the game's part where the test program has one.
#include "support/program_start.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QColor>
#include <QHostAddress>
#include <QImage>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/link.h"
#include "core/settings.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/program.h"
#include "platform/socket.h"
#include "platform/web_browser.h"
#include "support/page_server.h"
#include "support/pump.h"

namespace testsupport {

namespace {

using StateAdder = void (*)(StartingState&, WindowsReturn);

StateAdder& AddState() {
    static StateAdder add = AddCoreState;
    return add;
}

std::filesystem::path& StartFolder() {
    static std::filesystem::path folder;
    return folder;
}

int& Number() {
    static int number = 0;
    return number;
}

std::unique_ptr<QObject>& Life() {
    static std::unique_ptr<QObject> life;
    return life;
}

// Every window, the copies made per use among them, goes; its deletion is run at once.
void DiscardWindows() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A window shown with an owner goes with its owner: each is deleted only if still there.
    std::vector<QPointer<pf::Form>> forms;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<pf::Form*>(widget)) forms.emplace_back(form);
    }
    for (QPointer<pf::Form>& form : forms) delete form.data();
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const StartingState& ProgramStart() {
    // Made at the first return, before the first test: what it keeps is the process's start.
    static const StartingState* state = [] {
        auto* made = new StartingState;
        AddState()(*made, {DiscardWindows, true});
        return made;
    }();
    return *state;
}

// The page every web address the program falls back on leads to: nothing a test does asks a
// host beyond the machine. It lives as long as the process.
PageServer& FallbackPages() {
    static PageServer* server = new PageServer;
    return *server;
}

// A page from beyond the machine fails the test that asked for it, and is never fetched: a run
// must not depend on the machine's name service or its way out.
bool OnlyLoopback(const QUrl& address) {
    if (QHostAddress(address.host()).isLoopback()) return true;
    ADD_FAILURE() << "a page beyond the machine was asked for: host \""
                  << address.host().toStdString() << "\" (" << address.toString().toStdString()
                  << ")";
    return false;
}

// The same for a connection: the game server of a test is on the machine, and a host beyond it
// would be looked up by the machine's name service before the connection even failed.
bool OnlyLoopbackHost(const std::string& host) {
    if (QHostAddress(QString::fromStdString(host)).isLoopback()) return true;
    ADD_FAILURE() << "a connection beyond the machine was asked for: host \"" << host << "\"";
    return false;
}

// A timer a test started with QTimer::singleShot and a delay would tick in a later test; one with
// no object to end with, or with one that lasts (the application), no means of Qt's stops. Qt keeps
// each such timer, until it ticks, as a child of the thread's event dispatcher: there it is ended.
void DropPendingSingleShots() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    const QObjectList children = dispatcher->children();
    for (QObject* child : children) {
        if (std::strcmp(child->metaObject()->className(), "QSingleShotTimer") == 0) delete child;
    }
}

}  // namespace

void SetProgramState(void (*add)(StartingState& state, WindowsReturn windows)) {
    AddState() = add;
}

void ReturnProgramToStart() {
    ++Number();
    // What the last test left to run with its life (its timers, its connections) ends here.
    Life() = std::make_unique<QObject>();
    DropPendingSingleShots();
    ProgramStart().Return();
    // A handler the last test posted (a click that leads on once its event returns) belongs to a
    // test that has ended: run in the next one it would act on that test's program. It is
    // dropped, as the windows it would act on were.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    // The same for a handler posted with no object of its own, which goes to the thread's.
    QCoreApplication::removePostedEvents(QThread::currentThread(), QEvent::MetaCall);
    // And for whatever was posted to the link's socket, which lasts from test to test: a close
    // settled late, a call queued on it.
    QCoreApplication::removePostedEvents(&LinkSocket(), 0);
    pf::SetWaitWatch(BoundedWaits());
    SetWebFallbackOrigin(FallbackPages().Url(""));
    pf::SetFetchGate(OnlyLoopback);
    pf::SetConnectGate(OnlyLoopbackHost);
    // The drawing of an earlier test may have started the threads of Qt's pool; a death test's
    // child, forked, would inherit the pool without its threads and wait for them for ever.
    QThreadPool::globalInstance()->waitForDone();
    pf::SetScreenStandIn([] { return pf::ScreenSize{1024, 768}; });

    RemoveStartFolder();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brindlewood-start-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) StartFolder() = made;
    pf::SetProgramFolder(StartFolder());
    WriteValidSkin(StartFolder());
}

int TestNumber() {
    return Number();
}

QObject& TestLife() {
    if (!Life()) Life() = std::make_unique<QObject>();
    return *Life();
}

void RemoveStartFolder() {
    if (StartFolder().empty()) return;
    std::error_code error;
    std::filesystem::remove_all(StartFolder(), error);
    StartFolder().clear();
}

void WriteValidSkin(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "graphics");
    for (const char* picture : {"GUI1.jpg", "GUIBar1.jpg"}) {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(QColor(40, 60, 90));
        image.save(QString::fromStdString((folder / "graphics" / picture).string()), "JPG");
    }
    WriteIniValue("SETUP", "GUI", "1", (folder / "Setup.ini").string());
}

}  // namespace testsupport
