// Returning the program to its start between tests.
#include "support/program_start.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/buddy_list.h"
#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/settings.h"
#include "core/trade_state.h"
#include "dispatch/vital_messages.h"
#include "editors/map_editing.h"
#include "editors/map_edits.h"
#include "engine/chat_filter.h"
#include "engine/chat_line.h"
#include "engine/game_loop.h"
#include "engine/map_drawing.h"
#include "engine/movement.h"
#include "engine/sound.h"
#include "engine/status_tick.h"
#include "engine/surfaces.h"
#include "engine/text_drawing.h"
#include "engine/weather.h"
#include "frontend/startup.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "windows/frm_vx.h"
#include "windows/inventory_panel.h"

namespace testsupport {

namespace {

// Each global of the game with the value it had when the process started.
std::vector<std::function<void()>>& Restorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

template <typename T>
void Keep(T& global) {
    auto start = std::make_shared<const T>(global);
    Restorers().push_back([&global, start] { global = *start; });
}

void KeepStartingValues() {
    Keep(Players);
    Keep(OwnIndex);
    Keep(LoginIndex);
    Keep(CurrentMap);
    Keep(StagingMap);
    Keep(MapItems);
    Keep(StagingMapItems);
    Keep(MapNpcs);
    Keep(StagingMapNpcs);
    Keep(OpenDoors);
    Keep(ReceiveBuffer);
    Keep(ServerAddress);
    Keep(ServerPort);
    Keep(Classes);
    Keep(ClassMax);
    Keep(Items);
    Keep(Npcs);
    Keep(Spells);
    Keep(Shops);
    Keep(Signs);
    Keep(TradeOfferItems);
    Keep(TradePartner);
    Keep(TradeWantItem);
    Keep(TradeGiveItem);
    Keep(CombineSlot);
    Keep(Buddies);
    Keep(GameActive);
    Keep(CurrentProcName);
    Keep(FramesPerSecond);
    Keep(FilterWords);
    Keep(CurrentMusic);
    Keep(LastSaid);
    Keep(DirUpHeld);
    Keep(DirDownHeld);
    Keep(DirLeftHeld);
    Keep(DirRightHeld);
    Keep(ShiftHeld);
    Keep(ControlHeld);
    Keep(AfkCount);
    Keep(NpcTalkActive);
    Keep(NpcTalkNum);
    Keep(AwaitingMap);
    Keep(TileAnimFrame);
    Keep(TileAnimTick);
    Keep(Swimming);
    Keep(WeatherKind);
    Keep(CloudDir);
    Keep(WeatherParticles);
    Keep(WeatherDropCount);
    Keep(CloudX);
    Keep(CloudY);
    Keep(DayNight);
    Keep(NightLayerTile);
    Keep(NightMaskTile);
    Keep(SleepText);
    Keep(NpcTalkTicks);
    Keep(ChatResetTicks);
    Keep(SrcRect);
    Keep(DestRect);
    Keep(DayNightNames);
    Keep(RankNames);
    Keep(ElementNames);
    Keep(ItemEditing);
    Keep(NpcEditing);
    Keep(ShopEditing);
    Keep(SignEditing);
    Keep(SpellEditing);
    Keep(EditRecordNum);
    Keep(SelectedInvIndex);
    Keep(MasteryNames);
    Keep(Attr);
    Keep(PickedTileX);
    Keep(PickedTileY);
    Keep(MapEditing);
    Keep(EconomyGold);
}

std::filesystem::path& StartFolder() {
    static std::filesystem::path folder;
    return folder;
}

int& Number() {
    static int number = 0;
    return number;
}

std::unique_ptr<QObject>& Life() {
    static std::unique_ptr<QObject> life;
    return life;
}

// Every window, the copies made per use among them, goes; its deletion is run at once.
void DiscardWindows() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The game window's first name label stands on the status panel, which is declared after the
    // label's array and so destroyed first, taking the label with it before the array deletes it
    // again: the program never destroys that window (closing it ends the program), the tests do.
    if (pf::IsLoaded<forms::frmVX>()) frmVX().lblName(0).setParent(nullptr);
    // A window shown with an owner goes with its owner: each is deleted only if still there.
    std::vector<QPointer<pf::Form>> forms;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<pf::Form*>(widget)) forms.emplace_back(form);
    }
    for (QPointer<pf::Form>& form : forms) delete form.data();
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void ReturnProgramToStart() {
    static const bool kept = (KeepStartingValues(), true);
    (void)kept;

    // The surfaces and the font point into the game window; they go before it.
    ReleaseDirectDraw();
    Clipper.reset();
    TextDC = nullptr;
    GameFont.reset();
    if (pf::IsLoaded<forms::frmVX>()) StopMidi();
    ++Number();
    Life() = std::make_unique<QObject>();
    DiscardWindows();

    ResetPlayData();
    for (const auto& restore : Restorers()) restore();

    pf::SetScreenStandIn([] { return pf::ScreenSize{1024, 768}; });
    pf::SetNetworkStandIn(nullptr);
    pf::SetPopupResponder(nullptr);
    pf::SetRndSource(nullptr);
    pf::SetSoundListener(nullptr);
    for (int key = 0; key < 256; ++key) pf::SetKeyHeld(key, false);

    RemoveStartFolder();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brindlewood-start-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) StartFolder() = made;
    pf::SetProgramFolder(StartFolder());
}

int TestNumber() {
    return Number();
}

QObject& TestLife() {
    if (!Life()) Life() = std::make_unique<QObject>();
    return *Life();
}

void RemoveStartFolder() {
    if (StartFolder().empty()) return;
    std::error_code error;
    std::filesystem::remove_all(StartFolder(), error);
    StartFolder().clear();
}

void WriteValidSkin(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "graphics");
    for (const char* picture : {"GUI1.jpg", "GUIBar1.jpg"}) {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(QColor(40, 60, 90));
        image.save(QString::fromStdString((folder / "graphics" / picture).string()), "JPG");
    }
    WriteIniValue("SETUP", "GUI", "1", (folder / "Setup.ini").string());
}

}  // namespace testsupport
