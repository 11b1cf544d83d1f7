// Returning the game to its start between tests: its windows, surfaces, play data and tables.
#include "support/game_start.h"

#include "dispatch/vital_messages.h"
#include "editors/editor_cycle.h"
#include "editors/frm_item_editor.h"
#include "editors/frm_map_editor.h"
#include "editors/frm_npc_editor.h"
#include "editors/frm_quest_editor.h"
#include "editors/frm_shop_editor.h"
#include "editors/frm_sign_editor.h"
#include "editors/frm_spell_editor.h"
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
#include "platform/form.h"
#include "support/program_start.h"
#include "windows/buddy_list.h"
#include "windows/frm_vx.h"
#include "windows/inventory_panel.h"

namespace testsupport {

namespace {

// The game's tables and flags as the process starts.
void KeepGameStartingValues() {
    // A global that tests change and that is neither listed here nor put back in some other way
    // carries its value into the next test, so a new one of that sort needs a line in this list.
    KeepStartingValue(Buddies);
    KeepStartingValue(GameActive);
    KeepStartingValue(CurrentProcName);
    KeepStartingValue(FramesPerSecond);
    KeepStartingValue(FilterWords);
    KeepStartingValue(CurrentMusic);
    KeepStartingValue(LastSaid);
    KeepStartingValue(DirUpHeld);
    KeepStartingValue(DirDownHeld);
    KeepStartingValue(DirLeftHeld);
    KeepStartingValue(DirRightHeld);
    KeepStartingValue(ShiftHeld);
    KeepStartingValue(ControlHeld);
    KeepStartingValue(AfkCount);
    KeepStartingValue(NpcTalkActive);
    KeepStartingValue(NpcTalkNum);
    KeepStartingValue(AwaitingMap);
    KeepStartingValue(TileAnimFrame);
    KeepStartingValue(TileAnimTick);
    KeepStartingValue(Swimming);
    KeepStartingValue(WeatherKind);
    KeepStartingValue(CloudDir);
    KeepStartingValue(WeatherParticles);
    KeepStartingValue(WeatherDropCount);
    KeepStartingValue(CloudX);
    KeepStartingValue(CloudY);
    KeepStartingValue(DayNight);
    KeepStartingValue(NightLayerTile);
    KeepStartingValue(NightMaskTile);
    KeepStartingValue(SleepText);
    KeepStartingValue(NpcTalkTicks);
    KeepStartingValue(ChatResetTicks);
    KeepStartingValue(SrcRect);
    KeepStartingValue(DestRect);
    KeepStartingValue(DayNightNames);
    KeepStartingValue(RankNames);
    KeepStartingValue(ElementNames);
    KeepStartingValue(ItemEditing);
    KeepStartingValue(NpcEditing);
    KeepStartingValue(ShopEditing);
    KeepStartingValue(SignEditing);
    KeepStartingValue(SpellEditing);
    KeepStartingValue(EditRecordNum);
    KeepStartingValue(SelectedInvIndex);
    KeepStartingValue(MasteryNames);
    KeepStartingValue(Attr);
    KeepStartingValue(PickedTileX);
    KeepStartingValue(PickedTileY);
    KeepStartingValue(MapEditing);
    KeepStartingValue(EconomyGold);
}

}  // namespace

// The steps run in a fixed order: the starting values are recorded before anything is touched,
// then the drawing objects go, then the music stops, and the play data is reset at the end.
void ReturnGameToStart() {
    // A static local is initialised once, so the values are recorded on the first call only and
    // later calls skip it. What counts as the start is therefore whatever the globals hold at that
    // first call, which has to come before a test changes them. The comma drops the call's result
    // and gives the flag its value.
    static const bool kept = (KeepGameStartingValues(), true);
    (void)kept;

    // The surfaces and the font point into the game window; they go before it.
    ReleaseDirectDraw();
    // These go along with the surfaces, so that the next test does not draw through a clipper,
    // context or font left from this one.
    Clipper.reset();
    TextDC = nullptr;
    GameFont.reset();
    // A test that never loaded the game window skips this, so StopMidi runs only while that window
    // is there.
    if (pf::IsLoaded<forms::frmVX>()) StopMidi();
    // Last, so that any play data the calls above change is reset as well.
    ResetPlayData();
}

}  // namespace testsupport
