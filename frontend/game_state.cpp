// The game's part of the return to the program's start.
#include "frontend/game_state.h"

#include <utility>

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
#include "frontend/menu_request.h"
#include "frontend/startup.h"
#include "platform/form.h"
#include "windows/buddy_list.h"
#include "windows/frm_vx.h"
#include "windows/inventory_panel.h"

// Enters the game's variables into the list that governs a return to the program's start, each
// with its treatment: Reset with an action to run, Leave with a reason for not touching it, or
// Keep with the variable itself. Whether the windows are discarded decides what happens to the
// drawing objects. The entries that release those objects and stop the music come before
// AddCoreState, which receives the handling of the windows, because both depend on the game window
// still being there.
void AddProgramState(StartingState& state, WindowsReturn windows) {
    // Both branches use this one list, so the five names are entered whether the objects are
    // released or left.
    const std::vector<std::string> drawn = {"DirectDrawObject", "Surfaces", "Clipper", "TextDC",
                                            "GameFont"};
    if (windows.discards) {
        // The surfaces and the font point into the game window; they go before it.
        state.Reset(drawn, [] {
            ReleaseDirectDraw();
            Clipper.reset();
            TextDC = nullptr;
            GameFont.reset();
        });
    } else {
        // No action is given here: windows that stay still need what they draw with, and releasing
        // it would take that away from them.
        state.Leave(drawn, "drawn into the windows that stay, made before the first input");
    }
    // The music the game window plays stops before the window goes.
    state.Reset({}, [] {
        // The empty name list makes this an action without a variable of its own. The window is
        // looked for when the action runs, not when it is entered, so the music is stopped only if
        // the game window is loaded at that moment.
        if (pf::IsLoaded<forms::frmVX>()) StopMidi();
    });
    // The windows argument is moved away here, so its discards flag has to be read above this line
    // and not after it.
    AddCoreState(state, std::move(windows));

    // A request the last start left waiting waits no more.
    state.Reset({"menu_request.cpp/awaitingAnswer"}, MenuRequestAnswered);
    // Each name is plain text that the compiler does not compare with the variable beside it, so
    // renaming or adding a variable means changing both by hand.
    state.Keep("Buddies", Buddies);
    state.Keep("BuddyListRead", BuddyListRead);
    state.Keep("GameActive", GameActive);
    state.Keep("CurrentProcName", CurrentProcName);
    state.Keep("FramesPerSecond", FramesPerSecond);
    state.Keep("FilterWords", FilterWords);
    state.Keep("CurrentMusic", CurrentMusic);
    state.Keep("LastSaid", LastSaid);
    state.Keep("DirUpHeld", DirUpHeld);
    state.Keep("DirDownHeld", DirDownHeld);
    state.Keep("DirLeftHeld", DirLeftHeld);
    state.Keep("DirRightHeld", DirRightHeld);
    state.Keep("ShiftHeld", ShiftHeld);
    state.Keep("ControlHeld", ControlHeld);
    state.Keep("AfkCount", AfkCount);
    state.Keep("NpcTalkActive", NpcTalkActive);
    state.Keep("NpcTalkNum", NpcTalkNum);
    state.Keep("AwaitingMap", AwaitingMap);
    state.Keep("TileAnimFrame", TileAnimFrame);
    state.Keep("TileAnimTick", TileAnimTick);
    state.Keep("Swimming", Swimming);
    state.Keep("WeatherKind", WeatherKind);
    state.Keep("CloudDir", CloudDir);
    state.Keep("WeatherParticles", WeatherParticles);
    state.Keep("WeatherDropCount", WeatherDropCount);
    state.Keep("CloudX", CloudX);
    state.Keep("CloudY", CloudY);
    state.Keep("DayNight", DayNight);
    state.Keep("NightLayerTile", NightLayerTile);
    state.Keep("NightMaskTile", NightMaskTile);
    state.Keep("SleepText", SleepText);
    state.Keep("NpcTalkTicks", NpcTalkTicks);
    state.Keep("ChatResetTicks", ChatResetTicks);
    state.Keep("SrcRect", SrcRect);
    state.Keep("DestRect", DestRect);
    state.Keep("DayNightNames", DayNightNames);
    state.Keep("RankNames", RankNames);
    state.Keep("ElementNames", ElementNames);
    state.Keep("ItemEditing", ItemEditing);
    state.Keep("NpcEditing", NpcEditing);
    state.Keep("ShopEditing", ShopEditing);
    state.Keep("SignEditing", SignEditing);
    state.Keep("SpellEditing", SpellEditing);
    state.Keep("EditRecordNum", EditRecordNum);
    state.Keep("SelectedInvIndex", SelectedInvIndex);
    state.Keep("MasteryNames", MasteryNames);
    state.Keep("Attr", Attr);
    state.Keep("PickedTileX", PickedTileX);
    state.Keep("PickedTileY", PickedTileY);
    state.Keep("MapEditing", MapEditing);
    state.Keep("EconomyGold", EconomyGold);

    // Leave takes only names and a reason, so it can also list variables that cannot be reached
    // from here. The part before the slash tells which source holds them.
    state.Leave(
        {"game_loop.cpp/gameLoopDepth"},
        "a game loop never returns: it runs until the end of the process it was entered in");
    state.Leave({"dispatcher.cpp/Handlers::table", "text_drawing.cpp/SmallFont::font",
                 "text_drawing.cpp/ItalicFont::font", "text_drawing.cpp/UpperSmallFont::font"},
                "made once and the same for every start: the dispatcher's table and the fonts of "
                "the information text");
}
