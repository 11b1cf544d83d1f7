// X's own view of a screen for the tests on one: its tools under a time limit, its input focus and
// map state asked of the server on a connection of the test's own, and xev for its events.
#include "support/x_desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

#include "support/pump.h"
#include "support/temp_folder.h"

namespace testsupport {

namespace {

// A connection of the test's own to the X server, for asking it directly: the toolkit's own
// connection answers from what the toolkit believes.
class XConnection {
public:
    // An empty display becomes a null name, with which libxcb takes the DISPLAY variable. The call
    // also writes the number of the preferred screen into screen_, which Root() needs later.
    explicit XConnection(const std::string& display)
        : connection_(xcb_connect(display.empty() ? nullptr : display.c_str(), &screen_)) {}
    // xcb_connect gives back a connection object even when it fails, and that one has to be
    // released too, so this runs whatever Open() says.
    ~XConnection() { xcb_disconnect(connection_); }
    // A copy would disconnect the same connection a second time.
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool Open() const { return xcb_connection_has_error(connection_) == 0; }

    // The window that X hands the keys to; XCB_NONE, or the pointer's root (1), when none.
    xcb_window_t Focus() const {
        // The request and the wait for its reply stand in one expression, so each question here is
        // a full round trip and tells the server's state at that moment. libxcb allocates the
        // reply with malloc, so it is released with free once the field is copied out.
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
        if (!reply) return XCB_NONE;
        const xcb_window_t focus = reply->focus;
        std::free(reply);
        return focus;
    }

    // Whether `inner` is `outer` or a window inside it.
    bool Within(xcb_window_t inner, xcb_window_t outer) const {
        // Climbs from the inner window through its parents. With the focus on 0x31, whose parent
        // is 0x30, a call for 0x30 misses on the first turn and matches on the second. The root's
        // parent is XCB_NONE, which ends the climb.
        for (xcb_window_t window = inner; window != XCB_NONE;) {
            if (window == outer) return true;
            // This value is a marker and not a window, so it has no parent to ask for.
            if (window == XCB_INPUT_FOCUS_POINTER_ROOT) return false;
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
            // A window destroyed between two steps of the climb gives no reply, which counts as
            // not inside.
            if (!tree) return false;
            window = tree->parent;
            std::free(tree);
        }
        return false;
    }

    bool FocusIn(xcb_window_t window) const { return Within(Focus(), window); }

    // Shown on the screen: mapped, and so are the windows it lies in (the manager's frame).
    bool Viewable(xcb_window_t window) const {
        // The server works out this state from the window's ancestors, so a window mapped inside
        // an unmapped frame is not viewable and no climb is needed here.
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        if (!attributes) return false;
        const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return viewable;
    }

    // The window for a failure's message: its id and its title, where it has one.
    std::string Describe(xcb_window_t window) const {
        if (window == XCB_NONE) return "no window";
        if (window == XCB_INPUT_FOCUS_POINTER_ROOT) return "the pointer's root";
        std::ostringstream told;
        told << "window 0x" << std::hex << window;
        // The length of 64 counts units of four bytes, so at most 256 bytes of the title are read.
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64),
            nullptr);
        if (name) {
            const int length = xcb_get_property_value_length(name);
            // A window without the property still gets a reply, with format 0 and no bytes. The
            // value has no terminating zero, so the string is built with its length.
            if (name->format == 8 && length > 0)
                told << " \""
                     << std::string(static_cast<const char*>(xcb_get_property_value(name)),
                                    static_cast<std::size_t>(length))
                     << "\"";
            std::free(name);
        }
        return told.str();
    }

    void SetProperty(xcb_window_t window, const std::string& name, const std::string& value) {
        const xcb_atom_t atom = XAtom(connection_, name);
        if (atom == XCB_ATOM_NONE) return;
        // Replacing a property makes X tell of a change even when the value is the same as before,
        // which lets XEventSpy::Start set it again and again until xev reports one.
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(value.size()), value.data());
        // No reply is waited for here, so without the flush the request could stay in libxcb's
        // buffer.
        xcb_flush(connection_);
    }

    // The window manager's check window, where the root window names one that names itself too;
    // XCB_NONE when none does.
    xcb_window_t Manager() const {
        const xcb_atom_t check = XAtom(connection_, "_NET_SUPPORTING_WM_CHECK");
        const xcb_window_t named = WindowIn(Root(), check);
        // The second look is what rules out a leftover: if the root names 0x400001 but that window
        // is gone, WindowIn gives XCB_NONE, which differs from 0x400001.
        return named != XCB_NONE && WindowIn(named, check) == named ? named : XCB_NONE;
    }

private:
    xcb_window_t Root() const {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        // Steps to the screen the connection prefers: for a display ending in ".1", screen_ is 1
        // and one step is taken. The second condition stops at the end of the list.
        for (int i = 0; i < screen_ && screens.rem > 0; ++i) xcb_screen_next(&screens);
        return screens.rem > 0 ? screens.data->root : XCB_NONE;
    }

    // The window a property of the window names; XCB_NONE when it has none, or the window is
    // gone.
    xcb_window_t WindowIn(xcb_window_t window, xcb_atom_t property) const {
        // Taking XCB_NONE for either argument lets Manager() chain its lookups without checks
        // between them.
        if (window == XCB_NONE || property == XCB_ATOM_NONE) return XCB_NONE;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
            nullptr);
        if (!reply) return XCB_NONE;
        xcb_window_t named = XCB_NONE;
        // When the property is of another type than WINDOW, X answers with no value bytes, so the
        // length must be checked before the four bytes of an id are read.
        if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
            named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return named;
    }

    // Must stay declared before connection_: members are initialised in this order, and a later "=
    // 0" would wipe out the number xcb_connect stored.
    int screen_ = 0;
    xcb_connection_t* connection_;
};

// The limit must not be negative, since it would wrap to a huge unsigned wait.
std::uint32_t Ms(std::chrono::milliseconds limit) {
    return static_cast<std::uint32_t>(limit.count());
}

void OnDisplay(QProcess& process, const std::string& display) {
    if (display.empty()) return;
    // setProcessEnvironment replaces the whole environment, so it starts from a copy of the
    // program's own; otherwise the tool would lose PATH and the rest. It takes effect at the next
    // start, so this must be called before it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(display));
    process.setProcessEnvironment(env);
}

// Waits until `missing` has told of nothing missing for the settling time on end; fails the test
// with what was missing last when that did not come within the limit.
bool AwaitHeld(const std::function<std::string()>& missing, const std::string& what,
               std::chrono::milliseconds limit) {
    // The start of the current unbroken stretch with nothing missing; empty while something is.
    std::optional<std::chrono::steady_clock::time_point> since;
    std::string lastMissing;
    const bool held = PumpUntil(
        [&] {
            const auto now = std::chrono::steady_clock::now();
            lastMissing = missing();
            if (!lastMissing.empty()) {
                since.reset();
                return false;
            }
            // Any lapse restarts the count. With 250 ms to hold, a window fine from 0 ms,
            // unfocused at 200 and fine again from 210 settles at 460 at the earliest.
            if (!since) since = now;
            return now - *since >= kSettling;
        },
        Ms(limit));
    if (!held)
        ADD_FAILURE() << what << " did not settle within " << limit.count()
                      << " ms: " << lastMissing;
    return held;
}

// What is missing of a settled window as X sees it; empty when nothing is.
std::string XUnsettled(const XConnection& x, xcb_window_t window) {
    if (!x.Viewable(window)) return "X does not show it";
    if (!x.FocusIn(window)) return "X's input focus is not on it but on " + x.Describe(x.Focus());
    return "";
}

// Shared by both ends of the handshake: XEventSpy::Start sets this property and looks for it in
// the log, and XEventsIn cuts the log at its first mention and drops the later ones.
constexpr const char* kSpyReady = "_TEST_SPY_READY";

}  // namespace

xcb_atom_t XAtom(xcb_connection_t* connection, const std::string& name) {
    // The 0 asks the server to create the atom if it does not exist yet, which the spy's own
    // property relies on the first time.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

bool WindowManagerRuns(const std::string& display) {
    XConnection x(display);
    // Open() must come first: a failed connection has no setup data for Manager() to find the root
    // window in.
    return x.Open() && x.Manager() != XCB_NONE;
}

void OnXTest::SetUp() {
    // Both this skip and the assertion below return from SetUp, and gtest then leaves the test's
    // body out.
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X screen";
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(WindowManagerRuns())
        << "no window manager runs on the X screen " << (display ? display : "")
        << ": none names itself on the root window (_NET_SUPPORTING_WM_CHECK), and the tests on X "
           "need one to give their windows X's focus; start one first (openbox &)";
}

// The limit applies to the start and to the end separately, so a call may last about twice as
// long. The waits block without running the program's GUI events, so a tool that waits for one of
// its windows to react would run into the limit. Each early return leaves ended false and exitCode
// -1, so Succeeded() is false.
XToolRun RunXTool(const QString& program, const QStringList& args, std::chrono::milliseconds limit,
                  const std::string& display) {
    QProcess tool;
    OnDisplay(tool, display);
    const std::string named = (QStringList{program} + args).join(' ').toStdString();
    XToolRun run;
    tool.start(program, args);
    if (!tool.waitForStarted(static_cast<int>(limit.count()))) {
        ADD_FAILURE() << named << " could not be started: " << tool.errorString().toStdString();
        return run;
    }
    if (!tool.waitForFinished(static_cast<int>(limit.count()))) {
        tool.kill();
        // kill() does not wait, so this lets the process end before the QProcess is destroyed.
        tool.waitForFinished();
        ADD_FAILURE() << named << " did not end within " << limit.count()
                      << " ms: it was ended there";
        return run;
    }
    run.ended = tool.exitStatus() == QProcess::NormalExit;
    if (!run.ended) ADD_FAILURE() << named << " crashed";
    run.exitCode = tool.exitCode();
    // Standard error is kept on a separate channel and is not part of the output.
    run.output = tool.readAllStandardOutput().toStdString();
    return run;
}

xcb_window_t XWindowOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? static_cast<xcb_window_t>(handle->winId()) : XCB_NONE;
}

bool HasXFocus(xcb_window_t window, const std::string& display) {
    XConnection x(display);
    return x.Open() && x.FocusIn(window);
}

bool AwaitXFocus(xcb_window_t window, std::chrono::milliseconds limit, const std::string& display) {
    XConnection x(display);
    if (!x.Open()) {
        ADD_FAILURE() << "no connection to the X server " << display;
        return false;
    }
    // The failure below asks for the focus afresh, so it names the window that has it after the
    // wait, not at the last look.
    if (PumpUntil([&] { return x.FocusIn(window); }, Ms(limit))) return true;
    ADD_FAILURE() << "X's input focus did not come to " << x.Describe(window) << " within "
                  << limit.count() << " ms: it is on " << x.Describe(x.Focus());
    return false;
}

bool XInput(xcb_window_t window, const QStringList& xdotoolArgs, const std::string& display) {
    SCOPED_TRACE("xdotool " + xdotoolArgs.join(' ').toStdString());
    // xdotool's keys go to whichever window has the focus, so sending them early would type into
    // another one.
    if (!AwaitXFocus(window, std::chrono::seconds(10), display)) return false;
    const XToolRun run = RunXTool("xdotool", xdotoolArgs, kXToolLimit, display);
    // A run that did not end has failed the test already.
    if (run.ended && run.exitCode != 0)
        ADD_FAILURE() << "xdotool failed (exit " << run.exitCode << "): " << run.output;
    return run.Succeeded();
}

bool XInput(const QWidget& window, const QStringList& xdotoolArgs) {
    // A widget without an X window gives XCB_NONE, which Within() does not match, so the call
    // waits out the focus limit and fails.
    return XInput(XWindowOf(window), xdotoolArgs);
}

bool AwaitSettled(QWidget& window, std::chrono::milliseconds limit) {
    XConnection x({});
    const std::string name = window.objectName().toStdString();
    const std::string what = "the window \"" + window.windowTitle().toStdString() + "\"" +
                             (name.empty() ? "" : " (" + name + ")");
    return AwaitHeld(
        [&]() -> std::string {
            // Asked at each look, since the widget may get its X window while this waits.
            const xcb_window_t id = XWindowOf(window);
            if (id == XCB_NONE) return "it has no X window";
            if (QApplication::activeWindow() != &window)
                return "the toolkit does not call it active";
            return XUnsettled(x, id);
        },
        what, limit);
}

XEventSpy::XEventSpy(xcb_window_t window, std::string display)
    : window_(window), display_(std::move(display)) {}

XEventSpy::~XEventSpy() {
    if (xev_.state() == QProcess::NotRunning) return;
    xev_.kill();
    xev_.waitForFinished();
}

bool XEventSpy::Start(std::chrono::milliseconds limit) {
    log_ = MakeTestFolder("x_events") / "xev.log";
    OnDisplay(xev_, display_);
    // Into a file, whole and in order, whatever the test does with its events meanwhile.
    xev_.setProcessChannelMode(QProcess::MergedChannels);
    // With the channels merged, xev's error text lands in this file too, and the failure below can
    // quote it.
    xev_.setStandardOutputFile(QString::fromStdString(log_.string()));
    const QStringList args = {"-id",     QString::number(window_), "-event", "structure", "-event",
                              "property"};
    xev_.start("xev", args);
    XConnection x(display_);
    // In parentheses because that is how xev prints an atom's name.
    const std::string ready = std::string("(") + kSpyReady + ")";
    auto told = [&] {
        std::ifstream in(log_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    bool listening = false;
    if (xev_.waitForStarted(static_cast<int>(limit.count())) && x.Open()) {
        PumpUntil(
            [&] {
                // Returning true merely ends the wait when xev has died. That is why the outcome
                // is kept in listening and not taken from PumpUntil.
                if (xev_.state() == QProcess::NotRunning) return true;
                // Set until the spy tells of it: it may not have been listening yet.
                x.SetProperty(window_, kSpyReady, "yes");
                listening = told().find(ready) != std::string::npos;
                return listening;
            },
            Ms(limit));
    }
    if (!listening)
        ADD_FAILURE() << "the spy on X's events (xev " << args.join(' ').toStdString()
                      << ") did not start within " << limit.count() << " ms"
                      << (xev_.state() == QProcess::NotRunning ? "; it ended, saying: " + told()
                                                               : std::string());
    return listening;
}

std::vector<std::string> XEventSpy::Events() const {
    // Before Start the path is empty and nothing can be read, which gives an empty list.
    std::ifstream in(log_);
    return XEventsIn(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::vector<std::string> XEventsIn(const std::string& xevOutput) {
    std::vector<std::string> events;
    const std::string ready = std::string("(") + kSpyReady + ")";
    const std::size_t listening = xevOutput.find(ready);
    if (listening == std::string::npos) return events;
    // The first group is the event's kind, such as Unmap. The optional second line matches for
    // property events alone, giving the atom's name and NewValue or Delete. Requiring "synthetic
    // NO" drops the events sent by other programs.
    static const QRegularExpression event(
        "(\\w+)Notify event, serial \\d+, synthetic NO[^\\n]*\\n"
        "(?:\\s+atom 0x[0-9a-f]+ \\((\\w+)\\), time \\d+, state Property(\\w+))?");
    // The cut falls in the middle of the spy's own entry; what is left of it has no "Notify event"
    // header, so it yields nothing.
    const QString told = QString::fromStdString(xevOutput.substr(listening + ready.size()));
    for (auto match = event.globalMatch(told); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // Start may have set its property several times before xev was seen listening, so later
        // mentions of it are skipped here as well.
        if (found.captured(1) != "Property") {
            events.push_back(found.captured(1).toStdString());
        } else if (found.captured(2) != kSpyReady) {
            events.push_back(found.captured(2).toStdString() +
                             (found.captured(3) == "Delete" ? " deleted" : ""));
        }
    }
    return events;
}

bool MinimisedThrough(const std::vector<std::string>& events) {
    // Each unmap is tried in turn, since an earlier one may have ended in a map or a new parent.
    // In "Unmap, Reparent, WM_STATE deleted" the scan breaks at Reparent, no other unmap follows,
    // and the answer is false.
    for (auto unmap = std::find(events.begin(), events.end(), "Unmap"); unmap != events.end();
         unmap = std::find(unmap + 1, events.end(), "Unmap")) {
        for (auto next = unmap + 1; next != events.end(); ++next) {
            // The whole name is compared, so "_NET_WM_STATE" is passed over and the scan goes on.
            if (*next == "WM_STATE") return true;
            if (*next == "Map" || *next == "Reparent" || *next == "WM_STATE deleted") break;
        }
    }
    return false;
}

bool ShownAgainThrough(const std::vector<std::string>& events) {
    // Searching from the end finds the latest of the two events, and with neither the answer is
    // false. A Map with no Unmap before it also gives true, so the hiding itself has to be checked
    // with MinimisedThrough.
    auto last = std::find_if(events.rbegin(), events.rend(),
                             [](const std::string& e) { return e == "Unmap" || e == "Map"; });
    return last != events.rend() && *last == "Map";
}

std::string Told(const std::vector<std::string>& events) {
    std::string told;
    for (const std::string& event : events) told += (told.empty() ? "" : ", ") + event;
    return "; X told of " + (told.empty() ? std::string("nothing") : told);
}

}  // namespace testsupport
