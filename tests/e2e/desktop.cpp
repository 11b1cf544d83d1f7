// The virtual screen over Xvfb, xdotool for the hands and ImageMagick's import for the eyes.
#include "e2e/desktop.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcessEnvironment>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

// Runs an X server, a window manager and the program under test as child processes, and drives
// them through short xdotool, import and xprop runs. The display name found in the VirtualScreen
// constructor is what ties them together: it goes to the helper tools and into the DISPLAY of the
// other children. The screen therefore has to be built first and outlive the others. Window ids
// travel as the decimal text xdotool prints, and become numbers only for the focus checks. What
// the screen shows is learned by looking again and again with WaitFor.
extern char** environ;

namespace e2e {

void Pause() {
    // Sets the pace of WaitFor: a wait of 15 seconds takes at most about 300 looks, fewer when
    // each look runs a tool.
    QThread::msleep(50);
}

VirtualScreen::VirtualScreen() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    std::string fd = std::to_string(pipeFds[1]);
    // With -displayfd the server picks a free display number itself, so several screens can run
    // side by side. -noreset keeps it from resetting when its last client leaves, as each short
    // tool run does.
    const char* args[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                          "1280x1024x24", "-nolisten",  "tcp",      "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(args), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go before the read below: with it open, a server
    // that died early would never give end of file and the loop would hang.
    close(pipeFds[1]);
    if (spawned != 0) {
        // A failed spawn leaves the pid unspecified; -1 keeps the destructor from signalling a
        // stranger.
        pid_ = -1;
        close(pipeFds[0]);
        return;
    }
    // Xvfb writes its display number once it takes connections.
    std::string number;
    // Read up to the newline or end of file: "7\n" gives ":7", while a server that ends without
    // writing leaves display_ empty.
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (!number.empty()) display_ = ":" + number;
}

VirtualScreen::~VirtualScreen() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Reaps the server, so no zombie stays behind.
        waitpid(pid_, nullptr, 0);
    }
}

xcb_window_t XId(const std::string& window) {
    return static_cast<xcb_window_t>(std::strtoul(window.c_str(), nullptr, 10));
}

std::string VirtualScreen::Tool(const QString& program, const QStringList& args,
                                std::chrono::milliseconds timeout) const {
    return testsupport::RunXTool(program, args, timeout, display_).output;
}

namespace {

// The pointer to a pixel of the window's client area and a click there. The move is not waited
// for: xdotool's wait for it never ends when the pointer is there already, and X takes the click
// after the move, in the order given.
QStringList ClickAt(const std::string& window, int x, int y, int button) {
    return {"mousemove",        "--window", QString::fromStdString(window), QString::number(x),
            QString::number(y), "click",    QString::number(button)};
}

// xdotool matches titles as regular expressions: a title is matched as it stands, whole.
QString ExactTitle(const std::string& title) {
    std::string pattern = "^";
    for (char c : title) {
        // "Shop (Trade)" becomes "^Shop \(Trade\)$"; unescaped, the parentheses would form a group
        // and the title would not match.
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) pattern += '\\';
        pattern += c;
    }
    return QString::fromStdString(pattern + "$");
}

}  // namespace

std::string VirtualScreen::FindWindow(const std::string& title,
                                      std::chrono::milliseconds timeout) const {
    std::string id;
    // This wait and the one for drawing each get the full timeout, so a call can take about twice
    // as long as asked.
    WaitFor(
        [&] {
            std::string out =
                Tool("xdotool", {"search", "--onlyvisible", "--name", ExactTitle(title)});
            // Only the first id is kept when several windows match. Without a newline, find gives
            // npos and substr takes the whole text.
            id = out.substr(0, out.find('\n'));
            return !id.empty();
        },
        timeout);
    // A window just mapped takes clicks once the program has drawn it: more than one colour.
    if (!id.empty() && !WaitFor(
                           [&] {
                               QImage shot = Screenshot(id);
                               if (shot.isNull()) return false;
                               const QRgb first = shot.pixel(0, 0);
                               for (int y = 0; y < shot.height(); ++y) {
                                   for (int x = 0; x < shot.width(); ++x) {
                                       if (shot.pixel(x, y) != first) return true;
                                   }
                               }
                               return false;
                           },
                           timeout)) {
        // A window that stayed one colour is reported like one that never came.
        id.clear();
    }
    return id;
}

bool VirtualScreen::WindowShown(const std::string& title) const {
    return !Tool("xdotool", {"search", "--onlyvisible", "--name", ExactTitle(title)}).empty();
}

void VirtualScreen::Input(const std::string& window, const QStringList& xdotoolArgs) const {
    testsupport::XInput(XId(window), xdotoolArgs, display_);
}

void VirtualScreen::Click(const std::string& window, int x, int y, int button) const {
    if (!testsupport::HasXFocus(XId(window), display_)) Focus(window);
    Input(window, ClickAt(window, x, y, button));
}

void VirtualScreen::Focus(const std::string& window) const {
    Tool("xdotool", {"windowfocus", QString::fromStdString(window)});
    testsupport::AwaitXFocus(XId(window), std::chrono::seconds(10), display_);
}

void VirtualScreen::Activate(const std::string& window) const {
    // Unlike windowfocus, which sets the input focus directly, windowactivate asks the window
    // manager, so one has to be running.
    Tool("xdotool", {"windowactivate", QString::fromStdString(window)});
    testsupport::AwaitXFocus(XId(window), std::chrono::seconds(10), display_);
}

void VirtualScreen::Move(const std::string& window, int x, int y) const {
    // --sync returns once the window has moved, so clicks that follow meet it at its new place.
    Tool("xdotool", {"windowmove", "--sync", QString::fromStdString(window), QString::number(x),
                     QString::number(y)});
}

void VirtualScreen::Type(const std::string& window, const std::string& text) const {
    Input(window, {"type", "--delay", "40", QString::fromStdString(text)});
}

void VirtualScreen::Key(const std::string& window, const std::string& name) const {
    Input(window, {"key", QString::fromStdString(name)});
}

void VirtualScreen::KeyDown(const std::string& window, const std::string& name) const {
    Input(window, {"keydown", QString::fromStdString(name)});
}

void VirtualScreen::KeyUp(const std::string& name) const {
    // Sent without Input's wait for the focus: the key must come up even if the focus went to
    // another window during the hold.
    Tool("xdotool", {"keyup", QString::fromStdString(name)});
}

void VirtualScreen::Release(const std::string& name, std::chrono::milliseconds timeout) const {
    // The exchange empties heldBack_ before waiting, so a condition delays one release only.
    if (std::function<bool()> until = std::exchange(heldBack_, nullptr);
        until && !WaitFor(until, timeout)) {
        ADD_FAILURE() << "the release of " << name << " was held back for what never came";
    }
    // Reached after a timeout too, or the key would stay down for all later input.
    KeyUp(name);
}

QImage VirtualScreen::Screenshot(const std::string& window) const {
    // "png:-" makes import write the picture to its standard output; no output gives a null image,
    // which the waits take as not ready yet.
    const std::string png = Tool("import", {"-window", QString::fromStdString(window), "png:-"});
    return QImage::fromData(QByteArray::fromStdString(png), "PNG");
}

QImage VirtualScreen::Steady(const std::string& window, const QRect& area,
                             std::chrono::milliseconds timeout) const {
    QImage last;
    QImage steady;
    WaitFor(
        [&] {
            QImage shot = Screenshot(window);
            if (shot.isNull()) return false;
            const QRect part = area.isEmpty() ? shot.rect() : area;
            // The first look has nothing to compare with, so at least two are needed. A change of
            // size counts as a change even if the rectangle's pixels match.
            const bool alike =
                !last.isNull() && last.size() == shot.size() && last.copy(part) == shot.copy(part);
            last = shot;
            // The whole window is returned, though only the rectangle was compared.
            if (alike) steady = shot;
            return alike;
        },
        timeout);
    return steady;
}

WindowManager::WindowManager(const VirtualScreen& screen) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(screen.Display()));
    process_.setProcessEnvironment(env);
    process_.start("openbox", {"--sm-disable"});
    // xprop prints "window id" only once the property is set on the root window. If openbox does
    // not start, the polling is skipped.
    running_ =
        process_.waitForStarted() && WaitFor([&] {
            return screen.Tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
                   std::string::npos;
        });
}

WindowManager::~WindowManager() {
    process_.kill();
    process_.waitForFinished();
}

ProgramRun::ProgramRun(const VirtualScreen& screen, const std::filesystem::path& folder,
                       const std::filesystem::path& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(screen.Display()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("HOME", QString::fromStdString(home.string()));
    // Set beside HOME because an inherited XDG_CONFIG_HOME would win over it and lead the program
    // to settings outside this home.
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(QString::fromStdString(folder.string()));
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Into a file, so a talkative program never waits on a full pipe.
    log_ = folder / "program.log";
    process_.setStandardOutputFile(QString::fromStdString(log_.string()));
    process_.start(QString::fromStdString((folder / "brindlewood").string()), {});
    // The result is not kept: a program that could not start shows as not Running.
    process_.waitForStarted(10000);
}

ProgramRun::~ProgramRun() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool ProgramRun::Running() const {
    return process_.state() != QProcess::NotRunning;
}

bool ProgramRun::WaitForEnd(std::chrono::milliseconds timeout) {
    // waitForFinished returns false for a process that has already ended, so that case is answered
    // first.
    if (process_.state() == QProcess::NotRunning) return true;
    return process_.waitForFinished(static_cast<int>(timeout.count()));
}

std::string ProgramRun::Output() {
    // Read from the start on each call, so it also serves while the program runs; a log that
    // cannot be opened gives an empty string.
    std::ifstream in(log_);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace e2e
