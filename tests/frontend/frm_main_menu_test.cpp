// The main menu: its load, its picture buttons and the windows they open.
#include "frontend/frm_main_menu.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "engine/chat_output.h"
#include "frontend/frm_credits.h"
#include "frontend/frm_delete_account.h"
#include "frontend/frm_gui.h"
#include "frontend/frm_guide.h"
#include "frontend/frm_intro.h"
#include "frontend/frm_login.h"
#include "frontend/frm_new_account.h"
#include "frontend/sheet_files.h"
#include "frontend/user_home.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "support/lone_thread.h"
#include "support/message_boxes.h"
#include "support/other_copy.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Fixture shared by every menu test below. Each test starts in a bare temporary program folder
// with an empty graphics directory, and the menu's readings of screen and network come from
// members here. The order matters: set screen_, network_, pictures and settings first, then call
// frmMainMenu(), because the first call loads the form and runs the checks made at load. Message
// boxes are answered through ExpectBox and read back through boxes_.
class frmMainMenuTest : public ::testing::Test {
protected:
    // The menu's own skin checks are tested here: the folder starts without one.
    void SetUp() override {
        folder_.UseAsBareProgramFolder();
        fs::create_directory(folder_.Path() / "graphics");
        pf::SetScreenStandIn([this] { return screen_; });
        pf::SetNetworkStandIn([this] { return network_; });
    }
    void TearDown() override {
        pf::SetScreenStandIn(nullptr);
        pf::SetNetworkStandIn(nullptr);
    }

    // Fills the whole picture with one colour, so reading a single pixel tells which picture is
    // showing. The data is PNG whatever extension the name has, so "New.gif" holds PNG data too.
    // The ASSERT ends only this helper; the calling test goes on after a failed save.
    void WritePicture(const std::string& name, QColor colour) {
        QImage picture(32, 16, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(
            QString::fromStdString((folder_.Path() / "graphics" / name).string()), "PNG"));
    }
    // The first line of the status text, before "Created by".
    static std::string StatusFirstLine() {
        // Loads the menu if it is not loaded yet. Without a line break, find gives npos and the
        // whole text is returned.
        std::string text = frmMainMenu().lblResolution.Caption();
        return text.substr(0, text.find("\r\n"));
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes_) texts.push_back(box.text);
        return texts;
    }

    // Members are destroyed in reverse order, so folder_ is still there while home_ is torn down.
    testsupport::TempFolder folder_;
    frontendtest::UserHome home_;
    // Larger than the required 1024 x 768, so a test that leaves it alone gets no resolution
    // question at load.
    pf::ScreenSize screen_{1280, 1024};
    // Going by the cases below, the flags are online, LAN and modem, in that order. An empty
    // optional is a reading that failed.
    std::optional<pf::NetworkConnection> network_ = pf::NetworkConnection{true, true, false};
    // A reference to the list kept by testsupport, not a copy: clearing it here clears the shared
    // list.
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

TEST_F(frmMainMenuTest, LoadSetsTheVersionAndTheStatusText) {
    forms::frmMainMenu& menu = frmMainMenu();
    EXPECT_EQ(menu.lblVersion.Caption(), "[Client Version: 3.0i]");
    std::string text = menu.lblResolution.Caption();
    std::string first = "You are currently running on " + GetComputerNameString() +
                        " with an active LAN/CABLE/DSL connection and a current resolution of "
                        "1280 x 1024.\r\nCreated by Quillmere.\r\n";
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" test. It is an ASSERT because the subtractions below need a text longer than the date;
    // a shorter one would wrap around.
    ASSERT_EQ(text.rfind(first, 0), 0u) << text;
    // The format pads with zeros and is always ten characters long, so the last ten characters
    // must be the date and the one before them the end of the previous line.
    std::string date = QDate::currentDate().toString("MM-dd-yyyy").toStdString();
    EXPECT_EQ(text.substr(text.size() - date.size()), date);
    EXPECT_EQ(text[text.size() - date.size() - 1], '\n');
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(menu.Caption(), "Brindlewood 2D RPG");
}

// One network reading and the part of the status sentence it should give, which sits between the
// computer name and the resolution.
struct ConnectionCase {
    const char* name;
    std::optional<pf::NetworkConnection> network;
    const char* text;  // null: the status text starts with its "Created by" line
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct. Without it a failure would print the raw bytes of the case.
void PrintTo(const ConnectionCase& value, std::ostream* out) {
    *out << value.name;
}

class frmMainMenuConnectionTest : public frmMainMenuTest,
                                  public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(frmMainMenuConnectionTest, StatusTextNamesTheKindOfConnection) {
    // Set before the first frmMainMenu() call, since the status text is made at load.
    network_ = GetParam().network;
    // In this case the sentence about the computer is missing altogether and the text opens with
    // the line break, so there is no first line to compare.
    if (!GetParam().text) {
        EXPECT_EQ(frmMainMenu().lblResolution.Caption().rfind("\r\nCreated by Quillmere.", 0), 0u);
        return;
    }
    EXPECT_EQ(StatusFirstLine(), "You are currently running on " + GetComputerNameString() +
                                     GetParam().text + "1280 x 1024.");
}

// LAN wins when both LAN and modem are set. Offline and a failed reading give the same words.
// Being online with neither flag gives no sentence at all. The names returned by the last argument
// become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, frmMainMenuConnectionTest,
    ::testing::Values(
        ConnectionCase{"Lan", pf::NetworkConnection{true, true, false},
                       " with an active LAN/CABLE/DSL connection and a current resolution of "},
        ConnectionCase{"LanAndModem", pf::NetworkConnection{true, true, true},
                       " with an active LAN/CABLE/DSL connection and a current resolution of "},
        ConnectionCase{"Modem", pf::NetworkConnection{true, false, true},
                       " with an active Dial-up connection and a current resolution of "},
        ConnectionCase{"OnlineOtherwise", pf::NetworkConnection{true, false, false}, nullptr},
        ConnectionCase{"Offline", pf::NetworkConnection{false, false, false},
                       " with no active connection and a current resolution of "},
        ConnectionCase{"Unreadable", std::nullopt,
                       " with no active connection and a current resolution of "}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs through both answers: even after Yes the status text still reports 800 x 600.
TEST_F(frmMainMenuTest, SmallScreenIsAskedAboutButTheModeNeverChanges) {
    for (pf::Answer answer : {pf::Answer::No, pf::Answer::Yes}) {
        screen_ = {800, 600};
        // Boxes from the first pass would otherwise make the count below 2.
        boxes_.clear();
        // Queued before the load because the question comes up while the form is loading.
        testsupport::ExpectBox(
            "You are using the wrong Resolution required, Set to required 1024 x 768?", answer);
        // The question belongs to the load, so the second pass has to unload the form first.
        // IsLoaded is asked beforehand because frmMainMenu() would itself load the form, and use
        // up the queued answer, just to have something to unload.
        if (pf::IsLoaded<forms::frmMainMenu>()) pf::Unload(frmMainMenu());
        frmMainMenu();
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text,
                  "You are using the wrong Resolution required, Set to required 1024 x 768?");
        EXPECT_EQ(boxes_[0].buttons, pf::Buttons::YesNo);
        EXPECT_EQ(boxes_[0].icon, pf::Icon::None);
        EXPECT_EQ(boxes_[0].title, "Brindlewood");
        EXPECT_NE(StatusFirstLine().find("800 x 600."), std::string::npos);
    }
}

TEST_F(frmMainMenuTest, ScreenNarrowerOrLowerThanNeededAlsoAsks) {
    // Each size falls short in one direction only: 1000 is under 1024 with height to spare, and
    // 767 is one under 768 with width to spare. Either one is enough to bring up the question.
    for (pf::ScreenSize size : {pf::ScreenSize{1000, 1024}, pf::ScreenSize{1280, 767}}) {
        screen_ = size;
        boxes_.clear();
        testsupport::ExpectBox(
            "You are using the wrong Resolution required, Set to required 1024 x 768?",
            pf::Answer::Yes);
        if (pf::IsLoaded<forms::frmMainMenu>()) pf::Unload(frmMainMenu());
        frmMainMenu();
        EXPECT_EQ(boxes_.size(), 1u) << size.width << "x" << size.height;
    }
}

// One picture button, its two picture files and the check that its window opened.
struct ButtonCase {
    const char* name;
    // A function rather than a reference, because the table is built before any test runs and the
    // menu must not be loaded until its folder and pictures are ready.
    pf::PictureButton& (*button)();
    const char* normal;
    const char* pressed;
    std::function<bool()> opened;
};

void PrintTo(const ButtonCase& value, std::ostream* out) {
    *out << value.name;
}

class frmMainMenuButtonTest : public frmMainMenuTest,
                              public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(frmMainMenuButtonTest, PressedPictureOnMouseDownAndTheWindowOnMouseUp) {
    const ButtonCase& c = GetParam();
    // Only this button asks before opening its window. The name is turned into a std::string
    // because comparing two char pointers would compare addresses.
    if (std::string(c.name) == "DeleteAccount")
        testsupport::ExpectBox(
            "You are on the path for a character deletion, are you sure you want to go through "
            "with this?",
            pf::Answer::Yes);
    // Written before the menu loads, in two colours that cannot be confused: red means at rest,
    // blue means pressed.
    WritePicture(c.normal, Qt::red);
    WritePicture(c.pressed, Qt::blue);
    forms::frmMainMenu& menu = frmMainMenu();
    menu.Show();
    pf::PictureButton& button = c.button();
    EXPECT_EQ(QColor(button.Picture().pixel(0, 0)), QColor(Qt::red));

    // A right button, released off the button, acts as a left click on it would.
    QTest::mousePress(&button, Qt::RightButton, {}, QPoint(5, 5));
    // Pressing only swaps the picture. The menu is still up here, as the window opens on release.
    EXPECT_EQ(QColor(button.Picture().pixel(0, 0)), QColor(Qt::blue));
    EXPECT_TRUE(menu.Visible());
    QTest::mouseRelease(&button, Qt::RightButton, {}, QPoint(400, 300));
    EXPECT_EQ(QColor(button.Picture().pixel(0, 0)), QColor(Qt::red));
    EXPECT_TRUE(c.opened());
    EXPECT_FALSE(menu.Visible());
}

// The lambdas spell out the reference as their return type; a deduced one would be a copy of the
// button and would not convert to the function pointer in ButtonCase.
INSTANTIATE_TEST_SUITE_P(
    Buttons, frmMainMenuButtonTest,
    ::testing::Values(
        ButtonCase{"NewAccount", []() -> pf::PictureButton& { return frmMainMenu().picNewAccount; },
                   "New.gif", "New1.gif", [] { return frmNewAccount().Visible(); }},
        ButtonCase{"DeleteAccount",
                   []() -> pf::PictureButton& { return frmMainMenu().picDeleteAccount; },
                   "Delete.gif", "Delete1.gif", [] { return frmDeleteAccount().Visible(); }},
        ButtonCase{"Login", []() -> pf::PictureButton& { return frmMainMenu().picLogin; },
                   "Login.gif", "Login1.gif", [] { return frmLogin().Visible(); }},
        ButtonCase{"Credits", []() -> pf::PictureButton& { return frmMainMenu().picCredits; },
                   "Credits.gif", "Credits1.gif", [] { return frmCredits().Visible(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmMainMenuTest, DeleteAsksFirstAndNoKeepsTheMenu) {
    WritePicture("Delete.gif", Qt::red);
    WritePicture("Delete1.gif", Qt::blue);
    testsupport::ExpectBox(
        "You are on the path for a character deletion, are you sure you want to go through "
        "with this?",
        pf::Answer::No);
    forms::frmMainMenu& menu = frmMainMenu();
    menu.Show();
    QTest::mouseClick(&menu.picDeleteAccount, Qt::LeftButton, {}, QPoint(5, 5));
    // Stops the test here if no box came up, since boxes_[0] must not be read from an empty list.
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text,
              "You are on the path for a character deletion, are you sure you want to go through "
              "with this?");
    EXPECT_EQ(boxes_[0].buttons, pf::Buttons::YesNo);
    EXPECT_TRUE(menu.Visible());
    // Passes whether the window was never loaded or is loaded but hidden. IsLoaded must come
    // first, because frmDeleteAccount() would load the form by itself.
    EXPECT_FALSE(pf::IsLoaded<forms::frmDeleteAccount>() && frmDeleteAccount().Visible());
    EXPECT_EQ(QColor(menu.picDeleteAccount.Picture().pixel(0, 0)), QColor(Qt::red));
}

// The graphics directory is empty here, so the button has no picture, yet a click must still open
// its window.
TEST_F(frmMainMenuTest, ButtonsWithoutTheirPicturesStillWork) {
    forms::frmMainMenu& menu = frmMainMenu();
    menu.Show();
    EXPECT_FALSE(menu.picLogin.HasPicture());
    QTest::mouseClick(&menu.picLogin, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(frmLogin().Visible());
}

TEST_F(frmMainMenuTest, QuitEndsTheProgramWithTheSheetsMasked) {
    // Starts with unmasked sheets, so finding them masked at the end shows that quitting did it.
    testsupport::WriteSheets(folder_.Path(), false);
    forms::frmMainMenu& menu = frmMainMenu();
    menu.Show();
    // The menu's own copy ends, not a fresh one that would find it holding the folder.
    testsupport::ForkTheNextDeathTest();
    // The click runs in a child process, which is the one that exits with code 0. This process
    // carries on and can check the sheets, because the child changed them on disk.
    EXPECT_EXIT(QTest::mouseClick(&menu.picQuit, Qt::LeftButton, {}, QPoint(5, 5)),
                ::testing::ExitedWithCode(0), "");
    for (const char* sheet : testsupport::kSheetFiles)
        EXPECT_FALSE(testsupport::SheetUnmasked(folder_.Path() / "graphics" / sheet)) << sheet;
}

TEST_F(frmMainMenuTest, SecondCopyEndsAtLoadAndLeavesTheFirstCopysSheetsAlone) {
    testsupport::WriteSheets(folder_.Path(), false);
    {
        // The first copy holds the folder's instance lock until it goes.
        testsupport::OtherCopy first;
        // If the lock were not held, the load below would go through normally and the exit check
        // would fail for the wrong reason.
        ASSERT_TRUE(first.Holding());

        testsupport::ForkTheNextDeathTest();
        // Loading alone must end the process; nothing is shown or clicked.
        EXPECT_EXIT(frmMainMenu(), ::testing::ExitedWithCode(0), "");
    }
    // Quitting from the menu masks the sheets, but a second copy must end without doing so, as the
    // first copy still works with them.
    for (const char* sheet : testsupport::kSheetFiles)
        EXPECT_TRUE(testsupport::SheetUnmasked(folder_.Path() / "graphics" / sheet)) << sheet;
}

// A stored skin number, the picture files present, the error boxes expected in order, and the
// setting as it should read afterwards.
struct SkinCase {
    const char* name;
    const char* stored;
    std::vector<std::string> files;
    std::vector<std::string> boxes;
    const char* after;
};

void PrintTo(const SkinCase& value, std::ostream* out) {
    *out << value.name;
}

class frmMainMenuSkinTest : public frmMainMenuTest,
                            public ::testing::WithParamInterface<SkinCase> {};

const char* const kInvalidSkin = "Trying to load an invalid GUI, loading Default.";
const char* const kInvalidBar = "Trying to load an invalid GUI Side Bar, loading Default.";

TEST_P(frmMainMenuSkinTest, AnsweringNoChecksTheStoredSkin) {
    const SkinCase& c = GetParam();
    // Tests the first character: a case with no stored text leaves the setting unwritten rather
    // than writing an empty one.
    if (*c.stored) WriteIniValue("SETUP", "GUI", c.stored, SetupIniPath());
    for (const std::string& file : c.files) WritePicture(file, Qt::gray);
    forms::frmMainMenu& menu = frmMainMenu();
    menu.Show();
    testsupport::ExpectBox("Do you wish to change Brindlewood's Graphical User Intersurface?",
                           pf::Answer::No);
    // Queued in the order they should appear, after the question itself.
    for (const std::string& box : c.boxes) testsupport::ExpectBox(box);
    QTest::mouseClick(&menu.Label1, Qt::LeftButton, {}, QPoint(3, 3));

    std::vector<std::string> expected = {
        "Do you wish to change Brindlewood's Graphical User Intersurface?"};
    expected.insert(expected.end(), c.boxes.begin(), c.boxes.end());
    EXPECT_EQ(BoxTexts(), expected);
    // Starts at 1 because box 0 is the question; the rest are errors.
    for (std::size_t i = 1; i < boxes_.size(); ++i) EXPECT_EQ(boxes_[i].icon, pf::Icon::Critical);
    EXPECT_EQ(ReadIniValue("SETUP", "GUI", SetupIniPath()), c.after);
    EXPECT_TRUE(menu.Visible());
}

// With "3" stored and GUIBar3.jpg missing, only the side bar is reported and the setting becomes
// "1". With GUI3.jpg missing, only the picture is reported, as both side bars are there. With no
// files at all both are reported, and the setting still ends at "1". A valid "03" is matched to
// GUI3.jpg by its number and stays stored as written.
INSTANTIATE_TEST_SUITE_P(
    Skins, frmMainMenuSkinTest,
    ::testing::Values(
        SkinCase{"Complete", "3", {"GUI3.jpg", "GUIBar3.jpg"}, {}, "3"},
        // Read as the game window reads it: "03" was once taken as the text of a file name.
        SkinCase{"WrittenWithALeadingZero", "03", {"GUI3.jpg", "GUIBar3.jpg"}, {}, "03"},
        SkinCase{"WithoutItsSideBar", "3", {"GUI3.jpg", "GUIBar1.jpg"}, {kInvalidBar}, "1"},
        SkinCase{"WithoutItsPicture",
                 "3",
                 {"GUIBar3.jpg", "GUI1.jpg", "GUIBar1.jpg"},
                 {kInvalidSkin},
                 "1"},
        SkinCase{"NothingAtAll", "", {}, {kInvalidSkin, kInvalidBar}, "1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmMainMenuTest, AnsweringYesOpensTheSkinChooser) {
    testsupport::ExpectBox("Do you wish to change Brindlewood's Graphical User Intersurface?",
                           pf::Answer::Yes);
    forms::frmMainMenu& menu = frmMainMenu();
    menu.Show();
    QTest::mouseClick(&menu.Label1, Qt::LeftButton, {}, QPoint(3, 3));
    // Asked before frmGUI() is called, since that call would load the form and hide the fact that
    // the click had not.
    ASSERT_TRUE(pf::IsLoaded<forms::frmGUI>());
    EXPECT_TRUE(frmGUI().Visible());
}

TEST_F(frmMainMenuTest, IntroShowsTheMovieAddressAndStartsItsTimer) {
    forms::frmMainMenu& menu = frmMainMenu();
    menu.Show();
    QTest::mouseClick(&menu.Label2, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(pf::IsLoaded<forms::frmIntro>());
    EXPECT_TRUE(frmIntro().Visible());
    EXPECT_TRUE(frmIntro().Timer1.Enabled());
    EXPECT_EQ(frmIntro().ShockwaveFlash1.Movie(), IntroMovieAddress());
    // Unlike the picture buttons, the intro leaves the menu up beside it.
    EXPECT_TRUE(menu.Visible());
}

TEST_F(frmMainMenuTest, UpdatesOpenTheGuideAtTheUpdatesPage) {
    // Stored before the click, which must carry this address into the search box, the browser and
    // the caption alike.
    WriteIniValue("SETUP", "UpdatesPage", "http://127.0.0.2/news", SetupIniPath());
    forms::frmMainMenu& menu = frmMainMenu();
    menu.Show();
    QTest::mouseClick(&menu.lblViewUpdates, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(pf::IsLoaded<forms::frmGuide>());
    EXPECT_TRUE(frmGuide().Visible());
    EXPECT_EQ(frmGuide().txtWebSearch.Text(), "http://127.0.0.2/news");
    EXPECT_EQ(frmGuide().WebBrowser.LocationURL(), "http://127.0.0.2/news");
    EXPECT_EQ(frmGuide().txtNowSeeing.Caption(), "Now searching http://127.0.0.2/news");
}

// The defaults are checked first, while nothing is stored. The second IntroMovieAddress() call
// must then return the new value, so the address cannot be kept from an earlier call.
TEST_F(frmMainMenuTest, WebAddressesAreSettingsWithDefaults) {
    EXPECT_EQ(IntroMovieAddress().rfind("http", 0), 0u);
    EXPECT_NE(IntroMovieAddress().find("BrindlewoodMov.swf"), std::string::npos);
    EXPECT_EQ(UpdatesPageAddress().rfind("http", 0), 0u);
    WriteIniValue("SETUP", "IntroMovie", "http://movie.example/intro.swf", SetupIniPath());
    EXPECT_EQ(IntroMovieAddress(), "http://movie.example/intro.swf");
}

TEST_F(frmMainMenuTest, WindowManagersCloseLeavesTheMenuUp) {
    frmMainMenu().Show();
    frmMainMenu().close();
    // frmMainMenu() would quietly load a new menu if closing had unloaded this one, so IsLoaded
    // has to be asked first.
    ASSERT_TRUE(pf::IsLoaded<forms::frmMainMenu>());
    EXPECT_TRUE(frmMainMenu().Visible());
}

}  // namespace
