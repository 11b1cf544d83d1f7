// The tests on an X screen take their evidence from X, not from the toolkit's guesses: the X tools
// run with a time limit and a failure that names them, keys and clicks go out once X's input
// focus is on the window they are for, a window is closed once it has settled as a person would
// see it, and what the window manager did is read from X's own events, in their order.
#pragma once

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QProcess>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

class QWidget;

namespace testsupport {

// How long an X tool may run: ample for one on a loaded machine, and a failure in seconds for one
// that waits for something that never comes.
inline constexpr std::chrono::milliseconds kXToolLimit{10000};

// How long X's focus, a window's map and the toolkit's activation must hold before a window counts
// as settled: about the time a person takes to see that a window has come up and is theirs.
inline constexpr std::chrono::milliseconds kSettling{250};

// What an X tool printed and how it ended. A tool that did not end within its limit was killed.
struct XToolRun {
    bool ended = false;
    int exitCode = -1;
    std::string output;

    bool Succeeded() const { return ended && exitCode == 0; }
};

// Runs an X tool on the display (empty: the test program's own). One that could not be started,
// did not end within the limit or crashed fails the test naming it with its arguments.
XToolRun RunXTool(const QString& program, const QStringList& args,
                  std::chrono::milliseconds limit = kXToolLimit, const std::string& display = {});

// An atom of the X server by its name; XCB_ATOM_NONE when the server gave none.
xcb_atom_t XAtom(xcb_connection_t* connection, const std::string& name);

// Whether a window manager runs on the display: one of today names itself on the root window
// (_NET_SUPPORTING_WM_CHECK) through a window that names itself too (a manager that died leaves
// the root's word behind, but not its window).
bool WindowManagerRuns(const std::string& display = {});

// The tests that need an X screen, each suite an alias of this fixture: skipped on any other
// platform, and failed before they start where no window manager runs, since it is the manager
// that gives a window X's focus and the toolkit's activation, which they would blame instead.
class OnXTest : public ::testing::Test {
protected:
    void SetUp() override;
};

// The X window of a shown top-level window, through its QWindow (a QWidget's winId() would make
// it native); 0 when it has none yet.
xcb_window_t XWindowOf(const QWidget& window);

// Whether X's input focus is on the window or one inside it.
bool HasXFocus(xcb_window_t window, const std::string& display = {});

// Waits, running the test program's events, until X's input focus is on the window or one inside
// it; fails the test saying where the focus is when it did not come within the limit.
bool AwaitXFocus(xcb_window_t window, std::chrono::milliseconds limit = std::chrono::seconds(10),
                 const std::string& display = {});

// Runs xdotool with these arguments (keys, pointer moves and clicks) once X's input focus is on
// the window they are for; false, with the test failed, when the focus did not come or xdotool
// failed.
bool XInput(xcb_window_t window, const QStringList& xdotoolArgs, const std::string& display = {});
bool XInput(const QWidget& window, const QStringList& xdotoolArgs);

// Waits until a window of the test program has settled as a person sees it: X shows it (mapped),
// its input focus is on it, the toolkit calls it active, and all has held for a moment. The
// toolkit calls a window active as it maps it, before the manager has given it X's focus, and a
// window closed before that may be given the focus after it is gone, leaving the toolkit with no
// active window for good. Fails the test saying what was missing.
bool AwaitSettled(QWidget& window, std::chrono::milliseconds limit = std::chrono::seconds(10));

// What X tells of a window as it comes, from xev watching its structure and its properties: its
// unmaps and maps ("Unmap", "Map"), its moves from one parent to another ("Reparent"), and the
// changes of its properties (a new value by the property's name, "WM_STATE", a deleted one as
// "WM_STATE deleted"). None is missed however fast the program answers it, as a read of the
// values after the fact could be. xev ends with the object.
class XEventSpy {
public:
    explicit XEventSpy(xcb_window_t window, std::string display = {});
    ~XEventSpy();
    XEventSpy(const XEventSpy&) = delete;
    XEventSpy& operator=(const XEventSpy&) = delete;

    // Starts xev and waits until it is seen listening: it tells of a property of the test's own,
    // set on the window until it does. False, with the test failed saying that the spy did not
    // start, when it was not seen listening within the limit.
    bool Start(std::chrono::milliseconds limit = std::chrono::seconds(10));

    // What X told since the spy listened, in its order (as XEventsIn tells it).
    std::vector<std::string> Events() const;

private:
    xcb_window_t window_;
    std::string display_;
    QProcess xev_;
    std::filesystem::path log_;
};

// What xev wrote, as the spy tells it: the events after the spy's own property first came, in
// their order, those that someone sent (synthetic) left out.
std::vector<std::string> XEventsIn(const std::string& xevOutput);

// Whether the events tell of the manager's minimise: the manager hid the window (an unmap) and
// then gave it a new state (WM_STATE), with the window still its own: neither shown again nor
// taken from it (a window that withdraws itself is unmapped too, but moved to the screen's root,
// and loses its state). Hidden and kept, its state can only be Iconic.
bool MinimisedThrough(const std::vector<std::string>& events);
// Whether the window, hidden through the events, was shown again after the last hiding.
bool ShownAgainThrough(const std::vector<std::string>& events);
// The events for a failure's message: "; X told of Unmap, WM_STATE, Map".
std::string Told(const std::vector<std::string>& events);

}  // namespace testsupport
