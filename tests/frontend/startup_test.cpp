// The start-up procedure, run against a temporary program folder.
#include "frontend/startup.h"

#include <gtest/gtest.h>
#include <sys/file.h>

#include <QObject>
#include <filesystem>
#include <string>
#include <vector>

#include "core/link.h"
#include "core/players.h"
#include "core/settings.h"
#include "frontend/frm_agreement.h"
#include "frontend/frm_main_menu.h"
#include "frontend/frm_send_get_data.h"
#include "frontend/sheet_files.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/sound.h"
#include "support/lone_thread.h"
#include "support/message_boxes.h"
#include "support/other_copy.h"
#include "support/temp_folder.h"
#include "windows/frm_vx.h"

namespace {

namespace fs = std::filesystem;

// The list is taken by value, so the caller's captions stay as they are and the changed copy is
// returned. There is no space before the dash: "Finalizing..." becomes "Finalizing...-
// Brindlewood", the form the tests below also spell out by hand.
std::vector<std::string> WithProductName(std::vector<std::string> captions) {
    for (std::string& caption : captions) caption += "- Brindlewood";
    return captions;
}

// Gives each test its own program folder with sheets and a Setup.ini. A test changes the settings
// it cares about, calls RunMain once, then judges the start by the files left behind, the windows
// loaded, the captions recorded and the message boxes shown.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to become the program folder before the settings are written, or they
        // would not land in the Setup.ini that Main reads.
        folder_.UseAsProgramFolder();
        testsupport::WriteSheets(folder_.Path(), true);
        Set("ServerIP", "127.0.0.1");
        // Zero is outside the accepted skin numbers, so a plain start has a repair to make, which
        // shows as "1" afterwards.
        Set("GUI", "0");
    }

    static void Set(const char* key, const char* value) {
        WriteIniValue("SETUP", key, value, SetupIniPath());
    }
    static std::string Get(const char* key) { return ReadIniValue("SETUP", key, SetupIniPath()); }

    // Runs Main, recording every status caption as it is set; `atCaption` runs at each one.
    void RunMain(std::function<void(const std::string&)> atCaption = nullptr) {
        // Connected before Main runs, or the first captions would be missed. Qt emits this signal
        // when the title changes, so setting the same caption twice in a row records it once.
        QObject::connect(&frmSendGetData(), &QWidget::windowTitleChanged,
                         [this, atCaption](const QString& title) {
                             // Stored before `atCaption` runs, which is handed the stored entry.
                             // The call happens inside Main's own caption change, so the callback
                             // sees the files as they are between two steps.
                             captions_.push_back(title.toStdString());
                             if (atCaption) atCaption(captions_.back());
                         });
        Main();
    }

    // Returns the names as spelled on disk, so a test can tell "Maps" from "maps" and notice a
    // second folder. A plain file of that name is not counted.
    std::vector<std::string> MapsFolders() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_.Path())) {
            std::string name = entry.path().filename().string();
            if (rt::EqualsNoCase(name, "maps") && entry.is_directory()) found.push_back(name);
        }
        return found;
    }

    testsupport::TempFolder folder_;
    std::vector<std::string> captions_;
    // A reference to the support code's own list, not a copy, so boxes shown during Main appear
    // here.
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

TEST_F(StartupTest, PreparesFilesRecordsAndWindowsAndOpensTheTerms) {
    // Puts a name in the record first; otherwise finding it empty after the start would not show
    // that the start clears it.
    SetPlayerName(80, "Leftover");
    RunMain();

    // Compares the whole list, so a step that is missing, added or out of order fails, as does any
    // change in spelling.
    EXPECT_EQ(captions_,
              WithProductName(
                  {"Starting Randomizer...", "Setting ingame data...", "Reconfiquring graphics...",
                   "Checking GUI settings...", "Checking maps...", "Generating base game data...",
                   "Clearing temp data...", "Initializing TCP settings...", "TCP Loaded...",
                   "Loading Terms of Use...", "Loading sound engine...", "Finalizing..."}));
    for (const char* sheet : testsupport::kSheetFiles)
        EXPECT_TRUE(testsupport::SheetUnmasked(folder_.Path() / "graphics" / sheet)) << sheet;
    EXPECT_EQ(Get("GUI"), "1");
    EXPECT_EQ(MapsFolders(), std::vector<std::string>{"maps"});
    EXPECT_EQ(GetPlayerName(80), "");

    EXPECT_EQ(DayNightNames(1), "Night");
    EXPECT_EQ(RankNames(0), "Newbie");
    EXPECT_EQ(RankNames(8), "WarGod");
    EXPECT_EQ(ElementNames(6), "Light");

    ASSERT_TRUE(pf::IsLoaded<forms::frmAgreement>());
    EXPECT_TRUE(frmAgreement().Visible());
    EXPECT_FALSE(pf::IsLoaded<forms::frmMainMenu>());
    ASSERT_TRUE(pf::IsLoaded<forms::frmVX>());
    EXPECT_FALSE(frmVX().Visible());
    // Looks the window up by name among those already loaded, and gives null if the start did not
    // load it.
    pf::Form* options = pf::FindLoadedForm("frmOptions");
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->Visible());
    EXPECT_FALSE(frmSendGetData().Visible());
    EXPECT_EQ(frmSendGetData().Caption(), "Finalizing...- Brindlewood");
    EXPECT_FALSE(frmSendGetData().tmrLoad.Enabled());
    EXPECT_FALSE(IsConnected());
}

struct AgreementCase {
    const char* name;
    const char* stored;
    bool mainMenuFirst;
};

// GoogleTest finds this overload through the type's namespace and uses it to show the parameter in
// its messages.
void PrintTo(const AgreementCase& value, std::ostream* out) {
    *out << '"' << value.stored << '"';
}

class StartupAgreementTest : public StartupTest,
                             public ::testing::WithParamInterface<AgreementCase> {};

TEST_P(StartupAgreementTest, LongTermAgreementOpensTheMainMenuAndAnythingElseTheTerms) {
    Set("AGREEMENT", GetParam().stored);
    RunMain();
    bool termsCaption = std::find(captions_.begin(), captions_.end(),
                                  "Loading Terms of Use...- Brindlewood") != captions_.end();
    // The terms caption belongs to one branch: with "6" stored it must be absent, with the other
    // values present.
    EXPECT_EQ(termsCaption, !GetParam().mainMenuFirst);
    // IsLoaded is asked first, so the window is not reached for unless the start has loaded it.
    EXPECT_EQ(pf::IsLoaded<forms::frmMainMenu>() && frmMainMenu().Visible(),
              GetParam().mainMenuFirst);
    EXPECT_EQ(pf::IsLoaded<forms::frmAgreement>() && frmAgreement().Visible(),
              !GetParam().mainMenuFirst);
    // The start reads this setting without rewriting it, even when it is no number, as with "six".
    EXPECT_EQ(Get("AGREEMENT"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Values, StartupAgreementTest,
                         ::testing::Values(AgreementCase{"LongTerm", "6", true},
                                           AgreementCase{"ThisRunOnly", "7", false},
                                           AgreementCase{"Missing", "", false},
                                           AgreementCase{"NotANumber", "six", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SkinCase {
    const char* name;
    const char* stored;
    const char* repaired;
};

void PrintTo(const SkinCase& value, std::ostream* out) {
    *out << '"' << value.stored << '"';
}

class StartupSkinTest : public StartupTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(StartupSkinTest, SkinNumberZeroOrAbove150BecomesOne) {
    Set("GUI", GetParam().stored);
    // A number left as it is names a skin without pictures: the game window says so.
    if (std::string(GetParam().repaired) != "1")
        testsupport::ExpectBox("Trying to load an invalid GUI.");
    // Read as the step after the repair begins: the game window's own skin check comes later.
    std::string afterRepair = "unread";
    RunMain([&](const std::string& caption) {
        // This caption follows "Checking GUI settings...", so the repair is done by now. Should it
        // never come, `afterRepair` keeps "unread" and the comparison fails.
        if (caption == "Checking maps...- Brindlewood") afterRepair = Get("GUI");
    });
    EXPECT_EQ(afterRepair, GetParam().repaired);
}

// 150 and 151 sit on either side of the upper limit. There is no lower limit besides zero: -2 is
// kept, while "blue" becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Values, StartupSkinTest,
    ::testing::Values(SkinCase{"Zero", "0", "1"}, SkinCase{"Above150", "151", "1"},
                      SkinCase{"FarAbove", "9999", "1"}, SkinCase{"Highest", "150", "150"},
                      SkinCase{"First", "1", "1"}, SkinCase{"Negative", "-2", "-2"},
                      SkinCase{"Missing", "", "1"}, SkinCase{"NotANumber", "blue", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MusicCase {
    const char* name;
    const char* allowSounds;
    std::vector<pf::SoundRequest::Kind> requests;
};

void PrintTo(const MusicCase& value, std::ostream* out) {
    *out << value.name;
}

class StartupMusicTest : public StartupTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(StartupMusicTest, IntroMusicFollowsTheStoredAllowSoundsOption) {
    WriteIniValue("OPTIONS", "Option7", GetParam().allowSounds, SetupIniPath());
    std::vector<pf::SoundRequest> requests;
    // The listener holds a reference to the local `requests`, so it is taken off again right after
    // Main, before that list goes out of scope.
    pf::SetSoundListener([&](const pf::SoundRequest& request) { requests.push_back(request); });
    RunMain();
    pf::SetSoundListener(nullptr);

    std::vector<pf::SoundRequest::Kind> kinds;
    for (const auto& request : requests) kinds.push_back(request.kind);
    EXPECT_EQ(kinds, GetParam().requests);
    for (const auto& request : requests) {
        if (request.kind == pf::SoundRequest::Kind::MusicOpen) {
            EXPECT_EQ(fs::path(request.file), folder_.Path() / "music" / "MusicIntro.mid");
        }
    }
}

using Kind = pf::SoundRequest::Kind;
// A close request is expected in both cases; the option decides whether open and play follow it.
INSTANTIATE_TEST_SUITE_P(Values, StartupMusicTest,
                         ::testing::Values(MusicCase{"Allowed",
                                                     "1",
                                                     {Kind::MusicClose, Kind::MusicOpen,
                                                      Kind::MusicPlay}},
                                           MusicCase{"NotAllowed", "0", {Kind::MusicClose}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, MapsFolderUnderAnotherSpellingCountsAsPresent) {
    fs::create_directory(folder_.Path() / "Maps");
    RunMain();
    EXPECT_EQ(MapsFolders(), std::vector<std::string>{"Maps"});
}

TEST_F(StartupTest, MapsFolderThatCannotBeMadeDoesNotStopTheStart) {
    // A regular file takes the name, so the folder cannot be created, yet the start must still
    // reach its last caption.
    std::ofstream(folder_.Path() / "maps") << "not a folder";
    RunMain();
    EXPECT_TRUE(MapsFolders().empty());
    EXPECT_TRUE(frmAgreement().Visible());
    EXPECT_EQ(frmSendGetData().Caption(), "Finalizing...- Brindlewood");
}

TEST_F(StartupTest, MissingSheetIsReportedAndTheOthersAreStillUnmasked) {
    testsupport::ExpectBox("File Error!");
    fs::remove(folder_.Path() / "graphics" / "Tiles.bmp");
    RunMain();
    // Stops the test here if no box was shown, since the next lines index the list.
    ASSERT_FALSE(boxes_.empty());
    EXPECT_EQ(boxes_[0].text, "File Error!");
    EXPECT_EQ(boxes_[0].title, "ERROR!");
    for (const char* sheet : {"Sprites.bmp", "Items.bmp", "Weather.bmp", "Spells.bmp"})
        EXPECT_TRUE(testsupport::SheetUnmasked(folder_.Path() / "graphics" / sheet)) << sheet;
    EXPECT_TRUE(frmAgreement().Visible());
}

TEST_F(StartupTest, SecondCopyEndsWithoutTouchingTheFirstCopysFiles) {
    // The first copy has unmasked its sheets and repaired its settings.
    testsupport::WriteSheets(folder_.Path(), false);
    // A start that went on would turn this 0 into 1, so unchanged settings show that the second
    // copy stopped before the repair.
    Set("GUI", "0");
    std::string sprites = testsupport::ReadFileBytes(folder_.Path() / "graphics" / "Sprites.bmp");
    std::string settings = testsupport::ReadFileBytes(folder_.Path() / "Setup.ini");
    testsupport::OtherCopy first;
    // Without the other copy in place, Main would carry on as the only one instead of ending.
    ASSERT_TRUE(first.Holding());

    testsupport::ForkTheNextDeathTest();
    // Main runs in a child process, whose exit leaves the test alive. Changes to its memory would
    // not be seen here, but changes to files would, hence the checks on disk below.
    EXPECT_EXIT(Main(), ::testing::ExitedWithCode(0), "");

    EXPECT_EQ(testsupport::ReadFileBytes(folder_.Path() / "graphics" / "Sprites.bmp"), sprites);
    EXPECT_EQ(testsupport::ReadFileBytes(folder_.Path() / "Setup.ini"), settings);
    EXPECT_TRUE(MapsFolders().empty());
}

}  // namespace
