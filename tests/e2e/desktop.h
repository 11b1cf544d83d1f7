// A virtual X screen for running the real program as its own process, and a person's hands on
// it: windows found by their titles, clicks at pixels of a window, typed text and keys, and
// screenshots of a window. The hands wait for one thing, as a person's eyes do: X's input focus
// on the window their keys and clicks are for. X hands the program its input in the order it was
// given, and a road waits for what the screen or the wire shows next.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "support/x_desktop.h"

namespace e2e {

// An Xvfb server of its own, 1280 by 1024, ended with the object.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // ":N", or empty when the server could not be started.
    const std::string& Display() const { return display_; }

    // Runs an X tool on this screen and returns what it printed; empty on failure. One that did
    // not end within the time fails the test naming it.
    std::string Tool(const QString& program, const QStringList& args,
                     std::chrono::milliseconds timeout = testsupport::kXToolLimit) const;

    // The id of the shown window with exactly this title, once the program has drawn it; empty
    // when none came within the time.
    std::string FindWindow(const std::string& title,
                           std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    bool WindowShown(const std::string& title) const;

    // xdotool with these arguments (keys, pointer moves and clicks) once X's input focus is on
    // the window they are for; the test fails when it does not come.
    void Input(const std::string& window, const QStringList& xdotoolArgs) const;
    // The pointer to a pixel of the window's client area, pressed and released with a button
    // (1 the left, 3 the right). A window without X's input focus is given it first, as a window
    // manager gives it to the window a person clicks.
    void Click(const std::string& window, int x, int y, int button = 1) const;
    // X's input focus given to the window, as the manager gives it; the test fails when it does not
    // come there.
    void Focus(const std::string& window) const;
    // The window made the manager's active one, raised and with X's input focus.
    void Activate(const std::string& window) const;
    // The window moved to a place of the screen, as a person drags it aside: without a window
    // manager new windows open at the top left, over the game window's panels.
    void Move(const std::string& window, int x, int y) const;
    // Typed into the window's focused control, a character at a time.
    void Type(const std::string& window, const std::string& text) const;
    // A key by its X name ("Return", "Escape", "Down") for the window: pressed and released.
    void Key(const std::string& window, const std::string& name) const;
    // A key held down in the window until the condition holds (the game reads the arrows while
    // they are held), then released; false when the time ran out.
    template <typename Condition>
    bool Hold(const std::string& window, const std::string& name, Condition condition,
              std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    // The next release of a held key comes only once this holds as well: as on a slow machine,
    // whose game reads the release late and walks on meanwhile. A release that would wait for
    // good fails the test saying so.
    void HoldBackNextRelease(std::function<bool()> until) { heldBack_ = std::move(until); }
    // The window's client area as it is on the screen.
    QImage Screenshot(const std::string& window) const;
    // The window's client area once two looks in a row show the rectangle alike (the whole area
    // when it is empty): what the program was drawing there is drawn. A null image when it kept
    // changing for the whole time.
    QImage Steady(const std::string& window, const QRect& area = {},
                  std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    void KeyDown(const std::string& window, const std::string& name) const;
    void KeyUp(const std::string& name) const;
    // The release at the end of a hold, once what holds it back has come.
    void Release(const std::string& name, std::chrono::milliseconds timeout) const;

    mutable std::function<bool()> heldBack_;
    pid_t pid_ = -1;
    std::string display_;
};

// openbox, the window manager the README names, on a virtual screen, ended with the object.
class WindowManager {
public:
    explicit WindowManager(const VirtualScreen& screen);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Whether it came up: it names itself on the root window once it manages the screen.
    bool Running() const { return running_; }

private:
    QProcess process_;
    bool running_ = false;
};

// The real program in a folder of its own, on a virtual screen, killed if still running when the
// object goes.
class ProgramRun {
public:
    ProgramRun(const VirtualScreen& screen, const std::filesystem::path& folder,
               const std::filesystem::path& home);
    ~ProgramRun();

    bool Running() const;
    // Waits for the program to end; false if it did not within the time.
    bool WaitForEnd(std::chrono::milliseconds timeout);
    int ExitCode() const { return process_.exitCode(); }
    bool ExitedNormally() const { return process_.exitStatus() == QProcess::NormalExit; }
    std::string Output();

private:
    QProcess process_;
    std::filesystem::path log_;
};

// The window as X names it, from its id as xdotool writes it; none for no id.
xcb_window_t XId(const std::string& window);

// The pause between two looks of a wait.
void Pause();

// Waits, pausing between looks, until the condition holds; false when the time ran out.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Pause();
    }
    return true;
}

template <typename Condition>
bool VirtualScreen::Hold(const std::string& window, const std::string& name, Condition condition,
                         std::chrono::milliseconds timeout) const {
    KeyDown(window, name);
    const bool held = WaitFor(condition, timeout);
    Release(name, timeout);
    return held;
}

}  // namespace e2e
