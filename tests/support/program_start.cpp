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
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <initializer_list>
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
#include "support/temp_folder.h"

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
// Qt's widgets start such timers of their own too, and nothing tells them from a test's: they are
// dropped, never a fault.
void DropPendingSingleShots() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    const QObjectList children = dispatcher->children();
    for (QObject* child : children) {
        if (std::strcmp(child->metaObject()->className(), "QSingleShotTimer") == 0) delete child;
    }
}

// Whatever is still posted once the windows have gone is aimed at an object that lasts (the
// application, the thread, the link's socket, an object of the tests' own): a call queued or a
// handler posted (the program posts its handlers after a click, and a test may end right after
// one), an event of any other type, Qt's own tidying. None can be told a test's fault, and each
// would run in the next test: all are dropped. Deferred deletes are run instead: they only free
// what a test or Qt let go, which dropped would stay for the rest of the run.
void DropPostedEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removePostedEvents(nullptr);
}

std::string Described(const QObject& object) {
    const QString name = object.objectName();
    return std::string(object.metaObject()->className()) +
           (name.isEmpty() ? "" : " \"" + name.toStdString() + "\"");
}

void (*&LinkReturn())() {
    static void (*connect)() = nullptr;
    return connect;
}

}  // namespace

// Unlike what is posted, a timer object running here can be told a test's fault: the program's
// timers are controls of its windows, which go with them, or locals of its waits, and Qt gives
// these objects none of its own. It fails the test that left it, and is stopped, not deleted: a
// test's own object may still hold it.
void StopTimersLeftRunning() {
    // The objects that last from test to test, and that a test may give a timer to. The test's
    // life is not among them: it ends before the next test.
    for (QObject* lasting : std::initializer_list<QObject*>{
             QCoreApplication::instance(), &LinkSocket(), QThread::currentThread()}) {
        if (!lasting) continue;
        for (QTimer* timer : lasting->findChildren<QTimer*>()) {
            if (!timer->isActive()) continue;
            ADD_FAILURE() << "a timer was left running on " << Described(*timer->parent())
                          << ", every " << timer->interval() << " ms"
                          << (timer->objectName().isEmpty()
                                  ? std::string()
                                  : " (" + timer->objectName().toStdString() + ")")
                          << ": stopped, as it would tick in the next test";
            timer->stop();
        }
    }
}

void SetLinkReturn(void (*connect)()) {
    LinkReturn() = connect;
}

void SetProgramState(void (*add)(StartingState& state, WindowsReturn windows)) {
    AddState() = add;
}

void ReturnProgramToStart() {
    ++Number();
    // What the last test left to run with its life (its timers, its connections) ends here.
    Life() = std::make_unique<QObject>();
    DropPendingSingleShots();
    StopTimersLeftRunning();
    ProgramStart().Return();
    // What the last test left to run belongs to a test that has ended: run in the next one it
    // would act on that test's program. It is dropped, as the windows it would act on were.
    DropPostedEvents();
    // The link lasts from test to test: what a test made of it (its arrivals counted, its
    // messages heard) goes, and it is given back as the test program starts it.
    LinkSocket().DataArrival = nullptr;
    LinkSocket().CloseEvent = nullptr;
    SetMessageSink(nullptr);
    SetReceivedMessageHandler(nullptr);
    if (LinkReturn()) LinkReturn()();
    pf::SetWaitWatch(BoundedWaits());
    SetWebFallbackOrigin(FallbackPages().Url(""));
    pf::SetFetchGate(OnlyLoopback);
    pf::SetConnectGate(OnlyLoopbackHost);
    // The drawing of an earlier test may have started the threads of Qt's pool; a death test's
    // child forked (the fast style) would inherit the pool without its threads and wait for them
    // for ever.
    QThreadPool::globalInstance()->waitForDone();
    pf::SetScreenStandIn([] { return pf::ScreenSize{1024, 768}; });

    RemoveStartFolder();
    StartFolder() = MakeTestFolder("start");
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
