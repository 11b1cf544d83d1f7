// The program's folder, clock, yield and end.
#include "platform/program.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/held_timers.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/socket.h"
#include "platform/wait_watch.h"

namespace pf {

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder = [] {
        std::error_code error;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::filesystem::current_path() : exe.parent_path();
    }();
    return folder;
}

std::string& Product() {
    static std::string name;
    return name;
}

FaultListener& Listener() {
    static FaultListener listener;
    return listener;
}

// The exception's type as the source names it ("std::out_of_range").
std::string TypeName(const std::exception& fault) {
    const char* mangled = typeid(fault).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

std::vector<std::function<void()>>& EndActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

const QElapsedTimer& StartClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}

// Started with the program, not on first use, so the first tick read is not zero by accident.
[[maybe_unused]] const QElapsedTimer& kStarted = StartClock();

// The program's time in milliseconds, wide so that a held clock's timers never see it wrap: the
// system's elapsed time plus what holding added, or where the held clock stands.
struct ProgramClock {
    bool held = false;
    std::int64_t heldAt = 0;
    std::int64_t offset = 0;
};

ProgramClock& TheClock() {
    static ProgramClock clock;
    return clock;
}

std::int64_t SystemMs() {
    return StartClock().elapsed();
}

// A folder's entries by their lower-case names, as listed when the folder was last changed at
// the time it carries. Pictures that are not there are looked for again and again (a window shows
// each record's picture), and listing the folder each time was a good part of opening a window.
struct FolderListing {
    std::filesystem::file_time_type changed;
    std::unordered_map<std::string, std::string> names;
};

// A change within this long of the listing may share the folder's time with it (file times are
// only as fine as the system's clock tick), so such a listing is not kept.
constexpr std::chrono::seconds kSettled{2};

std::string FindInListing(const std::filesystem::path& folder, const std::string& part) {
    static std::mutex guard;
    static std::unordered_map<std::string, FolderListing> listings;
    std::error_code error;
    std::filesystem::file_time_type changed = std::filesystem::last_write_time(folder, error);
    if (error) return part;
    std::lock_guard<std::mutex> hold(guard);
    auto known = listings.find(folder.string());
    if (known == listings.end() || known->second.changed != changed) {
        if (known != listings.end()) listings.erase(known);
        FolderListing listing{changed, {}};
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            std::string name = entry.path().filename().string();
            listing.names.emplace(rt::ToLower(name), name);
        }
        if (error) return part;
        std::string found = [&] {
            auto named = listing.names.find(rt::ToLower(part));
            return named == listing.names.end() ? part : named->second;
        }();
        if (std::filesystem::file_time_type::clock::now() - changed > kSettled)
            listings.emplace(folder.string(), std::move(listing));
        return found;
    }
    auto named = known->second.names.find(rt::ToLower(part));
    return named == known->second.names.end() ? part : named->second;
}

// Name of a directory entry of `folder` that equals `part` without regard to letter case.
std::string FindEntry(const std::filesystem::path& folder, const std::string& part) {
    std::error_code error;
    if (std::filesystem::exists(folder / part, error)) return part;
    return FindInListing(folder, part);
}

void WriteErrorLog(const std::string& text) {
    std::FILE* file = std::fopen((ProgramFolder() / "debug.txt").c_str(), "ab");
    if (!file) return;
    std::time_t now = std::time(nullptr);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", std::localtime(&now));
    std::fprintf(file, "%s: %s\r\n", stamp, text.c_str());
    std::fclose(file);
}

}  // namespace

const std::string& ProductName() {
    return Product();
}

void SetProductName(std::string name) {
    Product() = std::move(name);
}

const std::filesystem::path& ProgramFolder() {
    return Folder();
}

void SetProgramFolder(const std::filesystem::path& folder) {
    Folder() = folder;
}

std::filesystem::path ResolvePath(std::string_view relative) {
    std::string text(relative);
    std::replace(text.begin(), text.end(), '\\', '/');
    std::filesystem::path result = ProgramFolder();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t slash = text.find('/', start);
        if (slash == std::string::npos) slash = text.size();
        std::string part = text.substr(start, slash - start);
        if (!part.empty() && part != ".") result /= FindEntry(result, part);
        start = slash + 1;
    }
    return result;
}

std::int64_t ClockMs() {
    const ProgramClock& clock = TheClock();
    return clock.held ? clock.heldAt : SystemMs() + clock.offset;
}

std::uint32_t TickCount() {
    return static_cast<std::uint32_t>(ClockMs());
}

void HoldClock() {
    ProgramClock& clock = TheClock();
    if (clock.held) return;
    clock.heldAt = ClockMs();
    clock.held = true;
    heldtimers::FollowClock();
}

void ReleaseClock() {
    ProgramClock& clock = TheClock();
    if (!clock.held) return;
    clock.offset = clock.heldAt - SystemMs();
    clock.held = false;
    heldtimers::FollowClock();
}

bool ClockHeld() {
    return TheClock().held;
}

void AdvanceClock(std::uint32_t ms) {
    ProgramClock& clock = TheClock();
    if (!clock.held) return;
    const std::int64_t target = clock.heldAt + ms;
    const std::string waitingFor = "the held clock to move on by " + std::to_string(ms) + " ms";
    const auto began = std::chrono::steady_clock::now();
    // A tick may wait for events itself, which moves the clock on: it never goes back.
    while (std::optional<std::int64_t> due = heldtimers::FirstDue(target)) {
        // Ticks that keep falling due (a timer set off again at once by its own tick) stop the
        // move where the watch says, the clock where they left it.
        if (!WaitGoesOn(waitingFor, began)) return;
        clock.heldAt = std::max(clock.heldAt, *due);
        heldtimers::RunFirstDue(target);
        DoEvents();
    }
    clock.heldAt = std::max(clock.heldAt, target);
}

namespace {

int& Depth() {
    static int depth = 0;
    return depth;
}

// The depth of the innermost loop's wait; 0, the event loop, while none runs.
int& LoopDepth() {
    static int depth = 0;
    return depth;
}

// How many holds run, beneath the innermost loop's wait and in all.
int& Holds() {
    static int holds = 0;
    return holds;
}

int& HoldsBeneathLoop() {
    static int holds = 0;
    return holds;
}

// The depth of the innermost hold; 0 while none runs.
int& HoldDepth() {
    static int depth = 0;
    return depth;
}

StuckWaitListener& StuckHeard() {
    static StuckWaitListener listener;
    return listener;
}

LoopListener& LoopHeard() {
    static LoopListener listener;
    return listener;
}

// The handling is back at the loop that waits for events: a lost link held for the messages before
// it is settled first, so that what its close shows is judged with the rest.
void TellLoopListener() {
    SettleHeldClosesAtLoop();
    // A copy: the listener may replace itself while it runs.
    if (LoopListener listener = LoopHeard()) listener();
}

}  // namespace

int EventDepth() {
    return Depth();
}

EventLevel::EventLevel(Kind kind) : kind_(kind) {
    ++Depth();
    if (kind_ == Kind::Hold) {
        ++Holds();
        outer_ = std::exchange(HoldDepth(), Depth());
    } else if (kind_ == Kind::Loop) {
        outer_ = std::exchange(LoopDepth(), Depth());
        outerHoldsBeneath_ = std::exchange(HoldsBeneathLoop(), Holds());
    }
    if (kind_ == Kind::Hold || kind_ == Kind::Loop) {
        // Arrivals that waited at the bound of nesting may be handled inside this wait.
        ResumeWaitingArrivals();
    }
    if (kind_ == Kind::Loop) TellLoopListener();
}

EventLevel::~EventLevel() {
    --Depth();
    if (kind_ == Kind::Hold) {
        --Holds();
        HoldDepth() = outer_;
    } else if (kind_ == Kind::Loop) {
        LoopDepth() = outer_;
        HoldsBeneathLoop() = outerHoldsBeneath_;
    }
    if (kind_ != Kind::Event || Depth() != LoopDepth()) return;
    if (Depth() == 0) DestroyUnloadedForms();
    TellLoopListener();
}

int HoldingWaits() {
    return Holds() - HoldsBeneathLoop();
}

int InnermostLoopDepth() {
    return LoopDepth();
}

bool AtEventLoop() {
    return Depth() == LoopDepth();
}

LoopListener SetLoopListener(LoopListener listener) {
    return std::exchange(LoopHeard(), std::move(listener));
}

namespace {

void Yield(EventLevel::Kind kind) {
    EventLevel level(kind);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Wait(std::uint32_t maxMs, EventLevel::Kind kind) {
    if (!QCoreApplication::instance()) return;
    // A held clock's timers have no system timer behind them: wake for the first that falls due.
    std::int64_t wait = maxMs;
    const bool held = ClockHeld();
    if (held) {
        if (std::optional<std::int64_t> due =
                heldtimers::FirstDue(std::numeric_limits<std::int64_t>::max()))
            wait = std::clamp<std::int64_t>(*due - ClockMs(), 0, wait);
    }
    EventLevel level(kind);
    const std::int64_t started = SystemMs();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(wait));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wake.stop();
    if (held)
        AdvanceClock(
            static_cast<std::uint32_t>(std::min<std::int64_t>(SystemMs() - started, maxMs)));
}

}  // namespace

void DoEvents() {
    Yield(EventLevel::Kind::Wait);
}

void DoEventsAsLoop() {
    Yield(EventLevel::Kind::Loop);
}

void WaitForEvents(std::uint32_t maxMs, const CodePlace& where) {
    const bool holdsOwn = HoldDepth() != 0 && HoldDepth() == Depth();
    if (!holdsOwn && ReadingWaitsAtBound()) {
        // A copy: the listener may replace itself while it runs.
        if (StuckWaitListener listener = StuckHeard()) listener(where);
    }
    Wait(maxMs, EventLevel::Kind::Wait);
}

StuckWaitListener SetStuckWaitListener(StuckWaitListener listener) {
    return std::exchange(StuckHeard(), std::move(listener));
}

void WaitForEventsAsLoop(std::uint32_t maxMs) {
    Wait(maxMs, EventLevel::Kind::Loop);
}

void ReportFault(const std::exception& fault, const CodePlace& where) {
    std::string line = "Unexpected error " + TypeName(fault) + ": " + fault.what() +
                       " (caught in " + where.function_name() + " at " + where.file_name() + ":" +
                       std::to_string(where.line()) + ")";
    WriteErrorLog(line);
    std::fprintf(stderr, "%s\n", line.c_str());
    if (Listener()) Listener()(line);
}

FaultListener SetFaultListener(FaultListener listener) {
    return std::exchange(Listener(), std::move(listener));
}

void RunEvent(const std::function<void()>& body) {
    EventLevel level(EventLevel::Kind::Event);
    try {
        body();
    } catch (const rt::Error& error) {
        std::string text =
            "Run-time error " + std::to_string(error.Number()) + ": " + error.Description();
        WriteErrorLog(text);
        MsgBox(text, Buttons::Ok, Icon::Critical, ProductName());
    } catch (const std::exception& error) {
        ReportFault(error, CodePlace::Current());
        MsgBox(std::string("Unexpected error: ") + error.what(), Buttons::Ok, Icon::Critical,
               ProductName());
    }
}

void PostEvent(std::function<void()> body) {
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [body = std::move(body)] { RunEvent(body); });
}

void PassOverErrors(const std::function<void()>& body, const CodePlace& where) {
    GuardErrors(
        body, [](const rt::Error&) {}, where);
}

void AtProgramEnd(std::function<void()> action) {
    EndActions().push_back(std::move(action));
}

void EndProgram() {
    for (auto& action : EndActions()) action();
    std::fflush(nullptr);
    std::_Exit(0);
}

bool AnotherInstanceRunning() {
    // The lock is held for the life of the process and released by the system when it ends,
    // however it ends. It is the lock of one folder: asked for another (the program's folder never
    // moves, but a test process's does), the question is put afresh there.
    static int lockFile = -1;
    static bool other = false;
    static std::filesystem::path lockedFolder;
    if (lockedFolder != ProgramFolder()) {
        if (lockFile != -1) ::close(lockFile);
        lockFile = -1;
        other = false;
        lockedFolder = ProgramFolder();
    }
    if (lockFile != -1 || other) return other;
    std::string path = (ProgramFolder() / ("." + rt::ToLower(ProductName()) + ".lock")).string();
    lockFile = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile == -1) return false;
    if (::flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFile);
        lockFile = -1;
        other = true;
    }
    return other;
}

std::string ComputerName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "";
    return name;
}

}  // namespace pf
