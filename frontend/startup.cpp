// The start-up procedure.
#include "frontend/startup.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/scrambler.h"
#include "core/settings.h"
#include "dispatch/dispatcher.h"
#include "editors/map_editing.h"
#include "engine/game_loop.h"
#include "engine/movement.h"
#include "engine/sound.h"
#include "engine/weather.h"
#include "frontend/frm_agreement.h"
#include "frontend/frm_main_menu.h"
#include "frontend/frm_send_get_data.h"
#include "frontend/menu_request.h"
#include "frontend/socket_settings.h"
#include "frontend/status.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

rt::Table<std::string, 0, 1> DayNightNames;
rt::Table<std::string, 0, 8> RankNames;
rt::Table<std::string, 0, 6> ElementNames;
bool ItemEditing = false;
bool NpcEditing = false;
bool ShopEditing = false;
bool SignEditing = false;
bool SpellEditing = false;
std::int16_t EditRecordNum = 0;

namespace {

// The sheets in the order they are unmasked (and masked again at the end).
constexpr const char* kSheets[] = {"graphics\\Sprites.bmp", "graphics\\Tiles.bmp",
                                   "graphics\\Items.bmp", "graphics\\Weather.bmp",
                                   "graphics\\Spells.bmp"};

// The highest skin number; a stored number above it, or 0, names no skin.
constexpr double kLastSkin = 150;
// [SETUP] AGREEMENT holds this once the player accepted the terms for good.
constexpr double kLongTermAgreement = 6;

// A setting read as a number; missing, empty or not a number reads as 0.
double SettingNumber(std::string_view key) {
    std::string value = ReadIniValue("SETUP", key, SetupIniPath());
    try {
        return rt::StrictNumber(value);
    } catch (const rt::Error&) {
        return 0;
    }
}

void FillNameTables() {
    const char* dayNight[] = {"Day", "Night"};
    for (long i = 0; i <= 1; ++i) DayNightNames(i) = dayNight[i];
    const char* ranks[] = {"Newbie", "Fighter", "Warrior", "Knight", "Master",
                           "Hero",   "Lord",    "Warlord", "WarGod"};
    for (long i = 0; i <= 8; ++i) RankNames(i) = ranks[i];
    for (long i = 0; i <= 6; ++i) ElementNames(i) = kElementCaptions(i);
}

void RepairSkinSetting() {
    if (SettingNumber("GUI") == 0) WriteIniValue("SETUP", "GUI", "1", SetupIniPath());
    if (SettingNumber("GUI") > kLastSkin) WriteIniValue("SETUP", "GUI", "1", SetupIniPath());
}

// The map cache folder, found under any spelling of its name.
bool MapsFolderExists() {
    std::error_code error;
    std::filesystem::directory_iterator entry(pf::ProgramFolder(), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code kindError;
        if (rt::EqualsNoCase(entry->path().filename().string(), "maps") &&
            entry->is_directory(kindError))
            return true;
    }
    return false;
}

void MakeMapsFolder() {
    if (MapsFolderExists()) return;
    std::error_code error;
    std::filesystem::create_directory(pf::ProgramFolder() / "maps", error);
    // Without it the map cache cannot be written; play goes on with maps from the server.
    if (error) WriteDebugLog("The maps folder could not be created: " + error.message());
}

}  // namespace

void ResetPlayData() {
    GameActive = 0;
    AwaitingMap = true;
    MapEditing = false;
    ItemEditing = false;
    NpcEditing = false;
    ShopEditing = false;
    SignEditing = false;
    SpellEditing = false;
    CloudDir = 1;
    for (long i = 1; i <= PlayerSlots; ++i) ClearPlayer(i);
    ClearOpenDoors();
}

void ConnectLinkToGame() {
    LinkSocket().DataArrival = [](std::size_t bytesTotal) {
        frmVX().Socket_DataArrival(bytesTotal);
    };
    LinkSocket().CloseEvent = MenuRequestLinkClosed;
    SetReceivedMessageHandler(HandleServerMessage);
}

void Main() {
    // A second copy would unmask the sheets the first copy is using and mask them under it when
    // it ends: it leaves before touching any file.
    if (pf::AnotherInstanceRunning()) pf::EndProgram();

    SetStatusCaption("Starting Randomizer...");
    pf::Randomize();

    SetStatusCaption("Setting ingame data...");
    FillNameTables();
    SleepText = "Z";
    CurrentMap.Tile = {};
    StagingMap.Tile = {};
    OpenDoors = {};

    // The game window loads the sheets when it is created below, so they are made readable first.
    SetStatusCaption("Reconfiquring graphics...");
    for (const char* sheet : kSheets) UnmaskGraphicFile(pf::ResolvePath(sheet).string());

    SetStatusCaption("Checking GUI settings...");
    RepairSkinSetting();

    SetStatusCaption("Checking maps...");
    MakeMapsFolder();

    SetStatusCaption("Generating base game data...");
    ResetPlayData();
    SetStatusCaption("Clearing temp data...");
    frmSendGetData().Show();

    ConnectLinkToGame();
    // Creates the game window, hidden, whose data-arrival handler reads the link.
    InitSocketSettings();
    SetStatusCaption("TCP Loaded...");

    if (SettingNumber("AGREEMENT") == kLongTermAgreement) {
        frmMainMenu().Show();
    } else {
        SetStatusCaption("Loading Terms of Use...");
        frmAgreement().Show();
    }

    StopMidi();
    SetStatusCaption("Loading sound engine...");
    // The options window holds the "Allow Sounds" flag the music asks for; creating it loads the
    // player's options.
    frmOptions();
    PlayMidi("MusicIntro.mid");

    SetStatusCaption("Finalizing...");
    frmSendGetData().Hide();
}
