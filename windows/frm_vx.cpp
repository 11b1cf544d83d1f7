// The main game window: its set-up from the skin settings, its timers, socket and music events,
// the logout box, and the end of the game when it closes.
#include "windows/frm_vx.h"

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/settings.h"
#include "engine/chat_filter.h"
#include "engine/chat_output.h"
#include "engine/game_loop.h"
#include "engine/sound.h"
#include "engine/status_tick.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/frm_chat.h"
#include "windows/frm_rune_forge.h"
#include "windows/skin.h"

rt::Table<std::string, 0, 9> MasteryNames;

namespace forms {

namespace {

constexpr const char* kSubtitle = "The Everwood Realms";
constexpr const char* kDefaultAdvertPage = "https://brindlewood.example/ads/";
constexpr const char* kProductName = "Brindlewood";

// The advertisement page's address is a setting, with a default for a fresh installation.
std::string AdvertPageAddress() {
    return WebAddressSetting("AdvertPageAddress", kDefaultAdvertPage);
}

void RepairSkin(const char* message) {
    pf::MsgBox(message, pf::Buttons::Ok, pf::Icon::None, kProductName);
    WriteIniValue("SETUP", "GUI", "1", SetupIniPath());
}

}  // namespace

void frmVX::WireEvents() {
    GameData.Tick = [this] { GameData_Timer(); };
    MidiPlayer.StatusUpdate = [this] { MidiPlayer_StatusUpdate(); };
    picLogout.Click = [this] { picLogout_Click(); };
    Label59.Click = [this] { Label59_Click(); };
    Label60.Click = [this] { Label60_Click(); };
    txtFPS.Click = [this] { txtFPS_Click(); };
    WireInputEvents();
    WireActionEvents();
    WireChatEvents();
    WirePanelEvents();
    WireInventoryEvents();
    WireSpellBookEvents();
}

void frmVX::Form_Load() {
    SetCaption("Loading Graphical User Intersurface...........");

    std::string bar = SkinFile("GUIBar");
    for (pf::PictureBox* panel : {&Skeleton, &FixItems, &CharStats, &ShopPicture, &showskills,
                                  &picPlayerSpells, &VisInventory}) {
        panel->LoadPicture(bar);
    }
    pf::LoadFormPicture(::frmRuneForge(), bar);

    imgSkeleton.LoadPicture("graphics\\skeleton.jpg");
    imgSpellBook.LoadPicture("graphics\\spellbook.jpg");
    for (long k = 0; k <= 6; ++k) lblCancel(k).LoadPicture("graphics\\Close.jpg");

    forms::frmChat& sheets = ::frmChat();
    sheets.picItems.LoadPicture("graphics\\Items.bmp");
    sheets.picSpells.LoadPicture("graphics\\Spells.bmp");
    sheets.picSprites.LoadPicture("graphics\\Sprites.bmp");

    // The second check reads the number afresh, so after the first repair it tests skin 1.
    if (!FileExists(SkinFile("GUI"))) RepairSkin("Trying to load an invalid GUI.");
    if (!FileExists(SkinFile("GUIBar"))) RepairSkin("Trying to load an invalid GUI Bar.");
    pf::LoadFormPicture(*this, SkinFile("GUI"));

    cmbStat.SetListIndex(0);
    cmbStat2.SetListIndex(0);
    treeUsers.SetVisible(true);

    SetCaption(std::string("Brindlewood 2D RPG : ") + kSubtitle);

    txtPmChat.SetSelStart(txtPmChat.TextLength());
    pf::TextFormat pagerLine;
    pagerLine.color = ConsoleColour(0);
    txtPmChat.AppendText("\r\n Personal messege pager.", pagerLine);
    txtPmChat.SetSelStart(std::max(0L, txtPmChat.TextLength() - 1));

    LoadFilterWords();

    for (long i = 1; i <= 9; ++i) MasteryNames(i) = kItemClassCaptions(i);

    treeUsers.SetBackColor(Qt::black);
    treeUsers.SetLineColor(Qt::black);

    // The advertisement browser is hidden, so its page is never fetched.
    bwBrowser.KeepAddress(AdvertPageAddress());
}

// Closing the game window ends the game; ShutdownGame never returns.
void frmVX::Form_Unload(bool& cancel) {
    ShutdownGame();
}

// The link outlives the window; its connection closes with the window, as it did when the window
// held the socket.
frmVX::~frmVX() {
    Socket.Close();
}

// Nothing is read while the link is down; what waits is dropped with the closed connection.
void frmVX::Socket_DataArrival(std::size_t bytesTotal) {
    if (IsConnected()) ReceiveSocketData(static_cast<long>(bytesTotal));
}

// The tick belongs to play: once the window is hidden the timer stops itself, and entering the
// game switches it on again.
void frmVX::GameData_Timer() {
    if (!Visible()) {
        GameData.SetEnabled(false);
        return;
    }
    GameDataTick(OwnIndex);
}

// The piece has ended when its position reaches its length: the map's music starts over.
void frmVX::MidiPlayer_StatusUpdate() {
    if (!Visible()) return;
    if (MidiPlayer.Position() != MidiPlayer.Length()) return;
    StopMidi();
    PlayMidi("Music" + rt::NumberText(static_cast<long long>(CurrentMap.Music)) + ".mid");
}

void frmVX::picLogout_Click() {
    ShutdownGame();
}

void frmVX::Label59_Click() {
    ShutdownGame();
}

void frmVX::Label60_Click() {
    picLogout.SetVisible(false);
    AddChatText("Good choice.", 11);
}

void frmVX::txtFPS_Click() {
    AddChatText("Currently running @ " + rt::NumberText(static_cast<long long>(FramesPerSecond)) +
                    " frames per second.",
                15);
}

}  // namespace forms

forms::frmVX& frmVX() {
    return pf::Use<forms::frmVX>();
}
