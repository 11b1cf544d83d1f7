// A virtual X screen for running the real program as its own process, and a person's hands on
// it: windows found by their titles, clicks at pixels of a window, typed text and keys, and
// screenshots of a window.
#pragma once

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <string>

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

    // Runs an X tool on this screen and returns what it printed; empty on failure or timeout.
    std::string Tool(const QString& program, const QStringList& args,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // The id of the shown window with exactly this title; empty when none came within the time.
    std::string FindWindow(const std::string& title,
                           std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    bool WindowShown(const std::string& title) const;

    // The pointer to a pixel of the window's client area, pressed and released with a button
    // (1 the left, 3 the right).
    void Click(const std::string& window, int x, int y, int button = 1) const;
    void Focus(const std::string& window) const;
    // The window moved to a place of the screen, as a person drags it aside: without a window
    // manager new windows open at the top left, over the game window's panels.
    void Move(const std::string& window, int x, int y) const;
    // Typed into the focused control, a character at a time.
    void Type(const std::string& text) const;
    // A key by its X name ("Return", "Escape", "Up"): pressed, held for a moment, released.
    void Key(const std::string& name, int holdMs = 60) const;
    // The window's client area as it is on the screen.
    QImage Screenshot(const std::string& window) const;

private:
    pid_t pid_ = -1;
    std::string display_;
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

void Sleep(int ms);

// Waits, sleeping between looks, until the condition holds; false when the time ran out.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Sleep(50);
    }
    return true;
}

}  // namespace e2e
