// A road with the real program on a virtual screen under the window manager, against a server that
// answers the login with refusal after refusal, one a write: the boxes pile up only to the bound on
// nested arrivals, each OK lets the next refusal in, all in order, and the program runs on, still
// connected.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/road_fixture.h"
#include "platform/fonts.h"

namespace {

using namespace e2e;
using testsupport::ScriptedServer;

constexpr int kRefusals = 40;
// Eight arrivals nested in one another's yields, and one more for each of the first three holds
// (the login's wait, then the boxes): the most boxes a stream of refusals may pile up.
constexpr int kMostBoxes = 11;
// The boxes' title, the program's own name; the windows are all titled longer.
constexpr const char* kBoxTitle = "Brindlewood";
// The game's port as the system's tables write it.
constexpr const char* kGamePortHex = "11F8";

std::string Refusal(int n) {
    char text[32];
    std::snprintf(text, sizeof text, "Go away %05d", n);
    return text;
}

// The process running the executable; 0 when none does.
pid_t ProcessOf(const std::filesystem::path& executable) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code gone;
        if (std::filesystem::equivalent(entry->path() / "exe", executable, gone))
            return static_cast<pid_t>(std::stol(name));
    }
    return 0;
}

// What the system holds of the server's bytes that the process has not read yet, on its
// connection to the game's port; nothing when it has no such connection up.
std::optional<std::size_t> UnreadBy(pid_t pid) {
    const std::filesystem::path process = "/proc/" + std::to_string(pid);
    std::set<std::string> sockets;
    // The process may open and close descriptors meanwhile: one gone is passed over, never thrown.
    std::error_code error;
    for (std::filesystem::directory_iterator fd(process / "fd", error), end; !error && fd != end;
         fd.increment(error)) {
        std::error_code gone;
        const std::string target = std::filesystem::read_symlink(fd->path(), gone).string();
        if (!gone && target.starts_with("socket:["))
            sockets.insert(target.substr(8, target.size() - 9));
    }
    std::ifstream table(process / "net" / "tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
            timeout >> inode;
        // 01: established.
        if (!remote.ends_with(std::string(":") + kGamePortHex) || state != "01" ||
            !sockets.contains(inode))
            continue;
        return std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16);
    }
    return std::nullopt;
}

// A server that streams refusals after the login, one a write. Each goes out once the program has
// taken the one before, so that it comes in an arrival of its own while the box of the one before
// is up: a server any faster has the program read several in one go, which nests less. Where the
// program reads nothing more, the next refusal waits with the system. Stops when the object goes.
class RefusalStream {
public:
    RefusalStream(ScriptedServer& server, pid_t program) {
        writer_ = std::thread([this, &server, program] {
            for (int n = 1; n <= kRefusals && !stop_; ++n) {
                if (!server.Send(ScriptedServer::Frame("alertmsg", {Refusal(n)})) ||
                    !server.Sync()) {
                    ADD_FAILURE() << "refusal " << n << " found no connection to write to";
                    return;
                }
                for (;;) {
                    if (stop_) return;
                    const std::optional<std::size_t> unread = UnreadBy(program);
                    if (!unread) {
                        ADD_FAILURE()
                            << "the program's connection went before it took refusal " << n;
                        return;
                    }
                    if (*unread == 0) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            allWritten_ = true;
        });
    }
    ~RefusalStream() {
        stop_ = true;
        writer_.join();
    }
    RefusalStream(const RefusalStream&) = delete;
    RefusalStream& operator=(const RefusalStream&) = delete;

    bool AllWritten() const { return allWritten_; }

private:
    std::atomic<bool> stop_ = false;
    std::atomic<bool> allWritten_ = false;
    std::thread writer_;
};

class BoxStreamRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(screen_.Display().empty()) << "Xvfb could not be started";
        ASSERT_TRUE(manager_.Running()) << "the window manager did not come up";
        programFolder_.UseAsProgramFolder();
        PrepareRoadFolders(folder(), home(), "AGREEMENT=6\r\n");
    }

    void TearDown() override {
        if (HasFailure() && program_) {
            if (!Runs()) {
                std::fprintf(stderr, "the program %s with %d\n",
                             program_->ExitedNormally() ? "ended" : "crashed",
                             program_->ExitCode());
            }
            std::fprintf(stderr, "program output:\n%s\ndebug.txt:\n%s\n",
                         program_->Output().c_str(), ReadFile(folder() / "debug.txt").c_str());
        }
        program_.reset();
    }

    // Whether the program still runs, as the system tells: the process object learns of its end
    // only when asked or when events run.
    bool Runs() { return !program_->WaitForEnd(0ms); }

    std::filesystem::path folder() const { return programFolder_.Path(); }
    std::filesystem::path home() const { return homeFolder_.Path(); }

    // From the main menu through the login window: a name, a password, the first server, Connect.
    void LogIn() {
        std::string menu = screen_.FindWindow(kMainMenu);
        ASSERT_FALSE(menu.empty()) << "no main menu";
        screen_.Click(menu, 272, 283);  // Login
        std::string login = screen_.FindWindow(kLogin);
        ASSERT_FALSE(login.empty()) << "no login window";
        ConnectFromLogin(screen_, login, true);
    }

    // The boxes shown, bottom to top as the manager stacks them.
    std::vector<std::string> Boxes() const {
        const std::string shown = screen_.Tool(
            "xdotool", {"search", "--onlyvisible", "--name", QString("^") + kBoxTitle + "$"});
        std::set<std::string> boxes;
        std::istringstream lines(shown);
        for (std::string id; std::getline(lines, id);) boxes.insert(id);
        std::vector<std::string> stacked;
        const QString stacking =
            QString::fromStdString(screen_.Tool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}));
        QRegularExpression hex("0x[0-9a-fA-F]+");
        for (auto match = hex.globalMatch(stacking); match.hasNext();) {
            const std::string id = std::to_string(match.next().captured().toULong(nullptr, 16));
            if (boxes.contains(id)) stacked.push_back(id);
        }
        return stacked;
    }

    // Whether a screenshot of a box shows the text as the box writes it: in the program's
    // standard font and the window text's colour on the box's own colour, pixel for pixel.
    static bool ShowsText(const QImage& shot, const QString& text) {
        if (shot.isNull()) return false;
        QHash<QRgb, int> colours;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) ++colours[shot.pixel(x, y)];
        const QRgb background =
            std::max_element(colours.keyValueBegin(), colours.keyValueEnd(),
                             [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
        pf::InstallFontStandIns();
        const QFont font = QApplication::font();
        const QFontMetrics metrics(font);
        QImage drawn(metrics.horizontalAdvance(text) + metrics.height(), metrics.height(),
                     QImage::Format_RGB32);
        drawn.fill(background);
        {
            QPainter painter(&drawn);
            painter.setFont(font);
            painter.setPen(QApplication::palette().color(QPalette::WindowText));
            painter.drawText(0, metrics.ascent(), text);
        }
        QRect letters;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != background) letters |= QRect(x, y, 1, 1);
        if (letters.isEmpty()) return false;
        for (int top = 0; top + letters.height() <= shot.height(); ++top) {
            for (int left = 0; left + letters.width() <= shot.width(); ++left) {
                bool same = true;
                for (int y = 0; same && y < letters.height(); ++y) {
                    for (int x = 0; same && x < letters.width(); ++x) {
                        same = shot.pixel(left + x, top + y) ==
                               drawn.pixel(letters.left() + x, letters.top() + y);
                    }
                }
                if (same) return true;
            }
        }
        return false;
    }

    // The refusal a screenshot of a box shows; 0 for none.
    static int RefusalShown(const QImage& shot) {
        for (int n = 1; n <= kRefusals; ++n) {
            if (ShowsText(shot, QString::fromStdString(Refusal(n)))) return n;
        }
        return 0;
    }

    // Waits until X shows the pile of boxes, the refusals' numbers bottom to top: as many boxes as
    // the pile holds, the top one showing the last refusal, and the system holding unread the
    // bytes of the next refusal (the program reads no further while the pile is up) or of none.
    // The most boxes seen up at once are kept; more than the bound end the wait at once.
    bool AwaitPile(const std::vector<int>& pile, int next) {
        const std::size_t waiting =
            next <= kRefusals ? ScriptedServer::Frame("alertmsg", {Refusal(next)}).size() : 0;
        const bool shown = e2e::WaitFor([&] {
            if (!Runs()) return true;
            boxes_ = Boxes();
            most_ = std::max(most_, static_cast<int>(boxes_.size()));
            seen_ = std::to_string(boxes_.size()) + " boxes up";
            if (boxes_.size() > static_cast<std::size_t>(kMostBoxes)) return true;
            if (boxes_.size() != pile.size()) return false;
            const std::optional<std::size_t> unread = UnreadBy(pid_);
            seen_ += unread ? ", " + std::to_string(*unread) + " bytes unread" : ", no connection";
            if (unread != waiting) return false;
            if (pile.empty()) return true;
            const QImage shot = screen_.Screenshot(boxes_.back());
            if (ShowsText(shot, QString::fromStdString(Refusal(pile.back())))) return true;
            seen_ += ", the top one showing refusal " + std::to_string(RefusalShown(shot));
            return false;
        });
        EXPECT_TRUE(Runs()) << "the program ended";
        EXPECT_LE(most_, kMostBoxes) << "the boxes piled up with the number of refusals";
        std::string expected = std::to_string(pile.size()) + " boxes up";
        if (!pile.empty())
            expected += ", the top one showing refusal " + std::to_string(pile.back());
        EXPECT_TRUE(shown) << "X does not show " << expected << ", with " << waiting
                           << " bytes unread; last seen: " << seen_;
        return shown && !HasFailure();
    }

    VirtualScreen screen_;
    WindowManager manager_{screen_};
    testsupport::TempFolder programFolder_;
    testsupport::TempFolder homeFolder_;
    ScriptedServer server_{4600};
    std::unique_ptr<ProgramRun> program_;
    pid_t pid_ = 0;
    std::vector<std::string> boxes_;
    int most_ = 0;
    std::string seen_;
};

TEST_F(BoxStreamRoad, RefusalsAfterTheLoginPileUpToTheBoundAndComeInOrderAsTheyAreAnswered) {
    program_ = std::make_unique<ProgramRun>(screen_, folder(), home());
    LogIn();
    ASSERT_TRUE(server_.WaitForMessages(1, 15s)) << "no login sent";
    ASSERT_EQ(server_.ReceivedNames().front(), "login");
    pid_ = ProcessOf(folder() / "brindlewood");
    ASSERT_NE(pid_, 0) << "the program's process is not found";
    RefusalStream stream(server_, pid_);

    // The numbers of the refusals whose boxes are up, bottom to top, and the next to come in.
    std::vector<int> pile;
    for (int n = 1; n <= kMostBoxes; ++n) pile.push_back(n);
    int next = kMostBoxes + 1;
    ASSERT_TRUE(AwaitPile(pile, next));

    // The player answers the top box; the next refusal takes its place while any is left.
    while (!pile.empty()) {
        const std::string top = boxes_.back();
        const int answered = pile.back();
        screen_.Focus(top);
        screen_.Key(top, "Return");
        pile.pop_back();
        if (next <= kRefusals) pile.push_back(next++);
        ASSERT_TRUE(AwaitPile(pile, next)) << "once refusal " << answered << " was answered";
    }

    EXPECT_TRUE(stream.AllWritten());
    EXPECT_FALSE(screen_.FindWindow(kMainMenu).empty()) << "no main menu after the refusals";
    EXPECT_TRUE(Runs()) << "the program ended";
    EXPECT_TRUE(UnreadBy(pid_).has_value()) << "the program's connection is gone";
    ASSERT_TRUE(server_.Sync());
    EXPECT_TRUE(server_.Connected()) << "the program closed the connection";
}

}  // namespace
