// The game window: its load from the skin settings, its socket, timer and music events, and the
// logout box, in a temporary program folder with generated pictures.
#include "windows/frm_vx.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/link.h"
#include "core/maps.h"
#include "core/settings.h"
#include "engine/game_loop.h"
#include "frontend/frm_send_get_data.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/sound.h"
#include "support/loopback.h"
#include "support/message_boxes.h"
#include "support/program_start.h"
#include "support/temp_folder.h"
#include "tryout/scripted_server.h"
#include "windows/frm_chat.h"
#include "windows/frm_rune_forge.h"

namespace {

namespace fs = std::filesystem;

bool PumpUntil(const std::function<bool()>& done, std::uint32_t limitMs = 2000) {
    std::uint32_t start = pf::TickCount();
    while (!done()) {
        if (pf::TicksBetween(start, pf::TickCount()) > limitMs) return false;
        pf::WaitForEvents(20);
    }
    return true;
}

// JPEG is lossy: a solid colour comes back within a few steps.
bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        fs::create_directories(folder_.Path() / "graphics");
    }

    void Picture(const std::string& name, const QColor& colour, int width = 16, int height = 16) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        fs::path path = folder_.Path() / "graphics" / name;
        ASSERT_TRUE(image.save(QString::fromStdString(path.string())));
    }

    static std::string Gui() { return ReadIniValue("SETUP", "GUI", SetupIniPath()); }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes_) texts.push_back(box.text);
        return texts;
    }

    testsupport::TempFolder folder_;
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

// The skin's pictures: the window's own from GUI n, the panels' from GUIBar n.
const QColor kGui1(200, 0, 0), kGui2(0, 200, 0), kGui4(200, 0, 200);
const QColor kBar1(0, 0, 200), kBar2(200, 200, 0), kBar3(0, 200, 200);

struct SkinCase {
    const char* name;
    const char* stored;
    std::vector<std::string> boxes;
    const char* storedAfter;
    QColor window;
    std::optional<QColor> panels;  // none: the panels have no picture
};

void PrintTo(const SkinCase& c, std::ostream* os) {
    *os << c.name;
}

class SkinTest : public GameWindowTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinTest, LoadChecksTheSkinFilesAndRepairsTheSetting) {
    const SkinCase& c = GetParam();
    Picture("GUI1.jpg", kGui1);
    Picture("GUIBar1.jpg", kBar1);
    Picture("GUI2.jpg", kGui2);
    Picture("GUIBar2.jpg", kBar2);
    Picture("GUIBar3.jpg", kBar3);
    Picture("GUI4.jpg", kGui4);
    WriteIniValue("SETUP", "GUI", c.stored, SetupIniPath());
    for (const std::string& box : c.boxes) testsupport::ExpectBox(box);

    forms::frmVX& vx = frmVX();

    EXPECT_EQ(BoxTexts(), c.boxes);
    for (const auto& box : boxes_) {
        EXPECT_EQ(box.title, "Brindlewood");
        EXPECT_EQ(box.buttons, pf::Buttons::Ok);
    }
    EXPECT_EQ(Gui(), c.storedAfter);
    QImage window = pf::FormPicture(vx);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(Near(window.pixelColor(0, 0), c.window));
    for (pf::PictureBox* panel : {&vx.Skeleton, &vx.FixItems, &vx.CharStats, &vx.ShopPicture,
                                  &vx.showskills, &vx.picPlayerSpells, &vx.VisInventory}) {
        ASSERT_EQ(panel->HasPicture(), c.panels.has_value()) << panel->Name();
        if (c.panels) {
            EXPECT_TRUE(Near(panel->Picture().pixelColor(0, 0), *c.panels));
        }
    }
    QImage forge = pf::FormPicture(frmRuneForge());
    ASSERT_EQ(!forge.isNull(), c.panels.has_value());
    if (c.panels) {
        EXPECT_TRUE(Near(forge.pixelColor(0, 0), *c.panels));
    }
}

const std::string kInvalidGui = "Trying to load an invalid GUI.";
const std::string kInvalidBar = "Trying to load an invalid GUI Bar.";

INSTANTIATE_TEST_SUITE_P(
    Skins, SkinTest,
    ::testing::Values(
        SkinCase{"BothPicturesPresent", "2", {}, "2", kGui2, kBar2},
        SkinCase{"GuiMissingBarPresent", "3", {kInvalidGui}, "1", kGui1, kBar3},
        SkinCase{"GuiPresentBarMissing", "4", {kInvalidBar}, "1", kGui1, std::nullopt},
        // The second check already tests skin 1, so only the first box shows.
        SkinCase{"BothMissing", "5", {kInvalidGui}, "1", kGui1, std::nullopt},
        // The setting is read as a number: blanks and a leading zero name the same skin.
        SkinCase{"NumberWithBlanksAndLeadingZero", " 02 ", {}, "02", kGui2, kBar2},
        // Text that is not a number names no file at all, so it cannot reach outside graphics.
        SkinCase{"PathInTheSetting", "..\\graphics\\GUI2", {kInvalidGui}, "1", kGui1, std::nullopt},
        SkinCase{"Empty", "", {kInvalidGui}, "1", kGui1, std::nullopt}),
    [](const ::testing::TestParamInfo<SkinCase>& info) { return info.param.name; });

TEST_F(GameWindowTest, LoadPreparesTheWindowAndFillsTheSheets) {
    Picture("GUI1.jpg", kGui1);
    Picture("GUIBar1.jpg", kBar1);
    Picture("skeleton.jpg", Qt::white);
    Picture("Close.jpg", Qt::gray);
    QImage items(32, 96, QImage::Format_RGB32);
    items.fill(QColor(10, 20, 30));
    ASSERT_TRUE(
        items.save(QString::fromStdString((folder_.Path() / "graphics/items.bmp").string())));
    WriteIniValue("SETUP", "GUI", "1", SetupIniPath());

    forms::frmVX& vx = frmVX();

    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(vx.Visible());
    EXPECT_EQ(vx.Caption().rfind("Brindlewood 2D RPG : ", 0), 0u);
    EXPECT_TRUE(vx.imgSkeleton.HasPicture());
    EXPECT_FALSE(vx.imgSpellBook.HasPicture()) << "a missing picture leaves the control empty";
    for (long k = 0; k <= 6; ++k) EXPECT_TRUE(vx.lblCancel(k).HasPicture());
    // The sheet holder keeps each sheet whole, at the sheet's own size; a missing one stays empty.
    EXPECT_TRUE(pf::IsLoaded<forms::frmChat>());
    EXPECT_FALSE(frmChat().Visible());
    EXPECT_EQ(frmChat().picItems.size(), QSize(32, 96));
    EXPECT_EQ(frmChat().picItems.Picture().pixelColor(0, 95), QColor(10, 20, 30));
    EXPECT_FALSE(frmChat().picSprites.HasPicture());
    EXPECT_FALSE(frmRuneForge().Visible());

    EXPECT_EQ(vx.cmbStat.ListIndex(), 0);
    EXPECT_EQ(vx.cmbStat.List(0), "Barter");
    EXPECT_EQ(vx.cmbStat2.ListIndex(), 0);
    EXPECT_EQ(vx.cmbStat2.List(0), "Strength");
    EXPECT_TRUE(vx.treeUsers.VisibleFlag());
    EXPECT_EQ(vx.treeUsers.BackColor(), QColor(Qt::black));
    EXPECT_EQ(vx.treeUsers.LineColor(), QColor(Qt::black));
    EXPECT_EQ(vx.txtPmChat.Text(), "\r\n Personal messege pager.");
    EXPECT_EQ(MasteryNames(0), "");
    EXPECT_EQ(MasteryNames(1), "Sword");
    EXPECT_EQ(MasteryNames(9), "Armor");
    EXPECT_FALSE(vx.bwBrowser.LocationURL().empty());
    EXPECT_FALSE(vx.bwBrowser.Busy()) << "the hidden advertisement page is never fetched";
    EXPECT_FALSE(vx.GameData.Enabled());
    EXPECT_EQ(vx.GameData.Interval(), 4200);
    EXPECT_EQ(vx.VisInvTimer.Interval(), 350);
    EXPECT_EQ(vx.tmrSleep.Interval(), 15000);
    EXPECT_EQ(vx.txtGetSpecial.Text(), "0");
    EXPECT_EQ(vx.txtSayMsg.MaxLength(), 199);
}

TEST_F(GameWindowTest, TheControlsStandWhereTheWindowPlacesThem) {
    WriteIniValue("SETUP", "GUI", "1", SetupIniPath());
    forms::frmVX& vx = frmVX();
    struct Place {
        const char* name;
        QRect rect;
        bool shown;
    } places[] = {
        {"picScreen", {268, 32, 704, 385}, true},
        {"picLogout", {184, 112, 337, 113}, false},
        {"txtSayMsg", {275, 432, 690, 21}, true},
        {"txtDefault", {275, 472, 412, 231}, true},
        {"picChatBar", {687, 472, 20, 231}, true},
        {"txtFight", {707, 472, 265, 231}, true},
        {"treeUsers", {24, 480, 217, 105}, true},
        {"txtPmChat", {24, 592, 217, 70}, true},
        {"VisInventory", {0, 0, 257, 409}, false},
        {"showskills", {0, 0, 257, 409}, false},
        {"Training", {24, 480, 217, 183}, false},
        {"SkillList", {24, 480, 217, 183}, false},
        {"picChatScript", {720, 480, 241, 217}, false},
        {"lblGoldOnHand", {432, 20, 361, 17}, true},
        {"txtFPS", {904, 20, 72, 17}, true},
        {"bwBrowser", {280, 624, 689, 73}, false},
        {"picTopButtons(8)", {936, 2, 25, 19}, true},
        {"lblCancel(3)", {200, 360, 35, 36}, true},
    };
    for (const Place& place : places) {
        auto* control = vx.findChild<QWidget*>(place.name);
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.rect) << place.name;
        EXPECT_EQ(!control->isHidden(), place.shown) << place.name;
    }
    EXPECT_EQ(vx.picTopButtons(0).Caption(), "Inventory");
    EXPECT_EQ(vx.picTopButtons(8).Caption(), "X");
    EXPECT_EQ(vx.picTopButtons(8).toolTip(), "Close Brindlewood");
    EXPECT_EQ(vx.lblLocation.Caption(), "loading...");
    EXPECT_EQ(vx.txtFPS.toolTip(), "Displays current frames per second.");
    EXPECT_EQ(vx.chkSpecial.toolTip(), "Enable/Disable special attack.");
    EXPECT_EQ(vx.chkSpecial2.toolTip(), "Show last scan image.");
    EXPECT_EQ(vx.Label57.Caption(), "Are you sure you want to leave Brindlewood?");
}

// Maximised at its first showing; restored, it stands at its design size in the middle of the
// screen.
TEST_F(GameWindowTest, OpensMaximisedOverItsPlaceInTheMiddleOfTheScreen) {
    WriteIniValue("SETUP", "GUI", "1", SetupIniPath());
    forms::frmVX& vx = frmVX();
    vx.Show();
    EXPECT_TRUE(vx.isMaximized());
    QRect normal = vx.normalGeometry();
    EXPECT_EQ(normal.size(), QSize(990, 717));
    QPoint off = normal.center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(std::abs(off.x()), 1);
    EXPECT_LE(std::abs(off.y()), 1);
}

// The skin is laid out at the design size: on a screen larger than that, the maximised window shows
// it once at its top left and its back colour beyond, never copies of the panels' frames.
TEST_F(GameWindowTest, MaximisedTheWindowShowsItsSkinOnceAndItsBackColourBeyond) {
    Picture("GUI1.jpg", kGui1, 990, 717);
    Picture("GUIBar1.jpg", kBar1);
    WriteIniValue("SETUP", "GUI", "1", SetupIniPath());
    forms::frmVX& vx = frmVX();
    vx.Show();
    ASSERT_TRUE(vx.isMaximized());
    // The room the window manager of a large screen gives the maximised window.
    vx.resize(1400, 1000);
    ASSERT_EQ(vx.size(), QSize(1400, 1000));
    const QColor back(0, 0, 128);
    for (QRect beyond : {QRect(995, 5, 20, 20), QRect(5, 720, 20, 20), QRect(1300, 900, 20, 20)}) {
        QImage shown = vx.grab(beyond).toImage();
        EXPECT_EQ(shown.pixelColor(10, 10), back) << beyond.x() << "," << beyond.y();
    }
}

// Restored, it keeps the design size its fixed border gives it: the window manager is told that
// the player's resizing reaches no other size.
TEST_F(GameWindowTest, RestoredTheWindowKeepsItsDesignSize) {
    WriteIniValue("SETUP", "GUI", "1", SetupIniPath());
    forms::frmVX& vx = frmVX();
    vx.Show();
    ASSERT_TRUE(vx.isMaximized());
    vx.showNormal();
    EXPECT_TRUE(PumpUntil([&] { return vx.size() == QSize(990, 717); }));
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_EQ(vx.minimumSize(), QSize(990, 717));
    EXPECT_EQ(vx.baseSize(), QSize(990, 717));
    EXPECT_GT(vx.sizeIncrement().width(), screen.width());
    EXPECT_GT(vx.sizeIncrement().height(), screen.height());
}

// A refusal or a kick sent just before the server closes was never shown: the arrival came while
// the link already counted as closed, and the window reads only while connected.
TEST_F(GameWindowTest, AnAlertSentJustBeforeTheServerClosesIsShown) {
    testsupport::ExpectBox("Wrong password.");
    testsupport::ScriptedServer server;
    ASSERT_TRUE(testsupport::ConnectToScriptedServer(frmVX().Socket, server));
    ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(2)));
    frmSendGetData().Show();
    boxes_.clear();

    ASSERT_TRUE(server.Send(testsupport::ScriptedServer::Frame("alertmsg", {"Wrong password."})));
    server.CloseClient();
    ASSERT_TRUE(PumpUntil([&] { return !boxes_.empty() && !IsConnected(); }));

    EXPECT_EQ(boxes_[0].text, "Wrong password.");
    EXPECT_FALSE(frmSendGetData().Visible());
    EXPECT_TRUE(ReceiveBuffer.empty());
}

TEST_F(GameWindowTest, TheDataTimerOfAHiddenWindowSwitchesItselfOff) {
    forms::frmVX& vx = frmVX();
    vx.GameData.SetEnabled(true);
    vx.GameData_Timer();
    EXPECT_FALSE(vx.GameData.Enabled());
    EXPECT_EQ(vx.txtFPS.Caption(), "Loading.......");
}

// For the tests in which the game must go on: ending the program would otherwise look like a pass.
// The action stays registered after its test; in a later test it does nothing.
void FailIfTheProgramEnds() {
    pf::AtProgramEnd([test = testsupport::TestNumber()] {
        if (testsupport::TestNumber() != test) return;
        std::fputs("the program ended\n", stderr);
        std::_Exit(1);
    });
}

class LogoutBoxTest : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        WriteIniValue("SETUP", "GUI", "1", SetupIniPath());
        frmVX().Show();
        frmVX().picLogout.SetVisible(true);
    }
};

TEST_F(LogoutBoxTest, NoHidesTheBoxAndTheGameGoesOn) {
    FailIfTheProgramEnds();
    forms::frmVX& vx = frmVX();
    QTest::mouseClick(&vx.Label60, Qt::LeftButton);
    EXPECT_FALSE(vx.picLogout.VisibleFlag());
    EXPECT_TRUE(vx.Visible());
    std::string text = vx.txtDefault.Text();
    EXPECT_EQ(text.substr(text.size() - 14), "\r\nGood choice.");
}

// Regression: a click on a label inside the box also reached the box itself, which confirms.
TEST_F(LogoutBoxTest, AClickOnTheQuestionDoesNothing) {
    FailIfTheProgramEnds();
    forms::frmVX& vx = frmVX();
    QTest::mouseClick(&vx.Label57, Qt::LeftButton);
    EXPECT_TRUE(vx.picLogout.VisibleFlag());
    EXPECT_TRUE(vx.Visible());
}

TEST_F(LogoutBoxTest, YesEndsTheProgram) {
    EXPECT_EXIT(QTest::mouseClick(&frmVX().Label59, Qt::LeftButton), ::testing::ExitedWithCode(0),
                "");
}

TEST_F(LogoutBoxTest, AClickOnTheBoxItselfEndsTheProgram) {
    EXPECT_EXIT(QTest::mouseClick(&frmVX().picLogout, Qt::LeftButton, {}, QPoint(5, 100)),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(GameWindowTest, ClosingTheWindowEndsTheProgram) {
    frmVX().Show();
    EXPECT_EXIT(frmVX().close(), ::testing::ExitedWithCode(0), "");
}

TEST_F(GameWindowTest, ClickOnTheFrameRateSaysItInTheChatBox) {
    FramesPerSecond = 31;
    QTest::mouseClick(&frmVX().txtFPS, Qt::LeftButton);
    EXPECT_EQ(frmVX().txtDefault.Text(), "\r\nCurrently running @ 31 frames per second.");
}

// A standard MIDI file with one short note.
void WriteShortMidi(const fs::path& file) {
    const unsigned char bytes[] = {
        'M', 'T', 'h', 'd', 0,  0,    0,    6,  0,   0,    0,    1,  0, 96,   'M',  'T',  'r',
        'k', 0,   0,   0,   12, 0x00, 0x90, 60, 100, 0x08, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class MusicLoopTest : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        WriteIniValue("SETUP", "GUI", "1", SetupIniPath());
        fs::create_directories(folder_.Path() / "music");
        WriteShortMidi(folder_.Path() / "music" / "music3.mid");
        CurrentMap.Music = 3;
        pf::SetSoundListener([this](const pf::SoundRequest& request) {
            if (request.kind == pf::SoundRequest::Kind::MusicOpen) opened_.push_back(request.file);
        });
    }
    void TearDown() override { pf::SetSoundListener(nullptr); }
    std::vector<std::string> opened_;
};

TEST_F(MusicLoopTest, WhileHiddenTheStatusEventDoesNothing) {
    frmVX().MidiPlayer_StatusUpdate();
    EXPECT_TRUE(opened_.empty());
}

// A standard MIDI file with one note held for three seconds at the default tempo.
void WriteLongMidi(const fs::path& file) {
    const unsigned char bytes[] = {'M', 'T', 'h',  'd',  0,    0,   0, 6,    0,    0,    0,    1,
                                   0,   96,  'M',  'T',  'r',  'k', 0, 0,    0,    13,   0x00, 0x90,
                                   60,  100, 0x84, 0x40, 0x80, 60,  0, 0x00, 0xFF, 0x2F, 0x00};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// With a piece playing, not yet at its end, the status event leaves it alone.
TEST_F(MusicLoopTest, BeforeTheEndOfThePieceNothingRestarts) {
    forms::frmVX& vx = frmVX();
    vx.Show();
    WriteLongMidi(folder_.Path() / "music" / "music4.mid");
    vx.MidiPlayer.SetFileName((folder_.Path() / "music" / "music4.mid").string());
    vx.MidiPlayer.SetCommand("Open");
    if (!vx.MidiPlayer.IsOpen()) GTEST_SKIP() << "no sound device or MIDI synthesiser here";
    vx.MidiPlayer.SetCommand("Play");
    ASSERT_TRUE(vx.MidiPlayer.Playing());
    opened_.clear();
    vx.MidiPlayer_StatusUpdate();
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(vx.MidiPlayer.Playing());
    EXPECT_EQ(vx.MidiPlayer.FileName(), (folder_.Path() / "music" / "music4.mid").string());
}

TEST_F(MusicLoopTest, AtTheEndOfThePieceTheMapMusicStartsAgain) {
    forms::frmVX& vx = frmVX();
    vx.Show();
    vx.MidiPlayer.SetFileName((folder_.Path() / "music" / "music3.mid").string());
    vx.MidiPlayer.SetCommand("Open");
    if (!vx.MidiPlayer.IsOpen()) GTEST_SKIP() << "no sound device or MIDI synthesiser here";
    vx.MidiPlayer.SetCommand("Play");
    opened_.clear();
    ASSERT_TRUE(PumpUntil([&] { return !opened_.empty(); }, 5000));
    EXPECT_EQ(fs::path(opened_.front()).filename(), "music3.mid");
    EXPECT_TRUE(vx.MidiPlayer.Playing());
}

}  // namespace
