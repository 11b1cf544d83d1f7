// The game loop and the teardown.
#include "engine/game_loop.h"

#include <QCursor>
#include <exception>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/scrambler.h"
#include "core/settings.h"
#include "editors/frm_editor.h"
#include "editors/map_editing.h"
#include "engine/arrows.h"
#include "engine/chat_output.h"
#include "engine/error_report.h"
#include "engine/figure_drawing.h"
#include "engine/map_drawing.h"
#include "engine/movement.h"
#include "engine/surfaces.h"
#include "engine/text_drawing.h"
#include "engine/weather.h"
#include "frontend/frm_send_get_data.h"
#include "frontend/status.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "windows/frm_debug.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

// Runs play as a loop that never returns to its caller: GameLoop prepares the state, repeats
// GameLoopPass while GameActive is nonzero, then tears down and ends the program. A pass draws the
// map and its figures from the bottom layer up into the back buffer, adds labels while TextDC is
// held, copies the result to the screen, and only then moves and animates, so those changes show
// in the next pass. The rest of its 32 ms goes to waiting for events. Steps run through Guard and
// tests through Check, so an error costs one step and not the pass.
std::int16_t GameActive = 0;
// Names the procedure in error reports; StartGameLoop sets it and ReportGameLoopError reads it.
std::string CurrentProcName;
// Holds the count of the last finished period, so it changes about once a second and is 0 until
// the first period ends.
std::int32_t FramesPerSecond = 0;

namespace {

// The shortest time a pass may take, which caps the loop at about 31 passes a second.
constexpr std::uint32_t kPassMs = 32;
constexpr std::int64_t kAnimationMs = 350;

// Game loops entered so far; each runs inside the waits of the one before it.
int gameLoopDepth = 0;

std::int64_t Now() {
    return pf::TickCount();
}

// A stored tick of 0 was never set (or was reset): what it times is long over.
bool Within(std::int32_t stamp, std::int64_t duration) {
    // True from the stamp up to, but not at, its end: stamp 10000 with 500 holds through tick
    // 10499.
    return stamp != 0 && Now() < static_cast<std::int64_t>(stamp) + duration;
}
// Not the exact opposite of Within: at tick 10500 in the same example both are false.
bool Past(std::int32_t stamp, std::int64_t duration) {
    return stamp == 0 || Now() > static_cast<std::int64_t>(stamp) + duration;
}

// Overflow, subscript and type mismatch errors reach the player; other numbers are passed over
// without a word.
void Report(const rt::Error& error) {
    const int number = error.Number();
    if (number != rt::kOverflow && number != rt::kSubscript && number != rt::kTypeMismatch) return;
    // An error raised without a text of its own gets the runtime's standard text for its number.
    std::string description =
        error.Description().empty() ? rt::DescribeError(number) : error.Description();
    ReportGameLoopError(number, description);
}

// Runs one step of the pass. Whatever it raises is reported or passed over, and the pass goes on
// with what follows it: the failed step is never tried again in this pass.
template <typename Step>
void Guard(Step&& step, const pf::CodePlace& where = pf::CodePlace::Current()) {
    pf::GuardErrors(step, Report, where);
}

// A test of the pass; a test that fails counts as not met, so what it guards is left out.
template <typename Test>
bool Check(Test&& test, const pf::CodePlace& where = pf::CodePlace::Current()) {
    bool met = false;
    // Handing on where gives Guard the place that Check received, not this line.
    Guard([&] { met = test(); }, where);
    return met;
}

bool Ticked(const pf::CheckBox& box) {
    return box.Value() == 1;
}

// IsPlaying comes first, so the map of an empty row is not asked for.
bool OnOwnMap(long player) {
    return IsPlaying(player) && GetPlayerMap(player) == GetPlayerMap(OwnIndex);
}

// Strictly inside the 32 by 32 square whose top-left corner is (left, top).
bool MouseInside(const GameLoopState& state, std::int64_t left, std::int64_t top) {
    // All four borders are left out: for a left of 160, mouseX counts from 161 to 191.
    return left < state.mouseX && state.mouseX < left + 32 && top < state.mouseY &&
           state.mouseY < top + 32;
}

// Flags are only cleared here, never set. Without this, a flag whose key is already up would go on
// counting as held.
void ReleaseHeldKeys() {
    struct HeldKey {
        int code;
        bool* flag;
    };
    const HeldKey keys[] = {{38, &DirUpHeld},    {40, &DirDownHeld}, {37, &DirLeftHeld},
                            {39, &DirRightHeld}, {17, &ControlHeld}, {16, &ShiftHeld}};
    for (const HeldKey& key : keys) {
        if (!pf::KeyHeld(key.code) && *key.flag) *key.flag = false;
    }
}

void DrawLowerLayers() {
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            // Each tile has its own Guard, so one bad tile leaves a gap and the rest of the map is
            // still drawn.
            Guard([&] { DrawTile(x, y); });
            // The marks 36 and 66 last one animation period; other marks stay.
            if (Check([&] {
                    // Depends on running before AnimationTick in the pass, which resets
                    // TileAnimTick under the same time test. After that reset the test could not
                    // be met here.
                    std::int16_t mark = CurrentMap.Tile(x, y).Mask2;
                    return (mark == 36 || mark == 66) && Now() > TileAnimTick + kAnimationMs;
                })) {
                // The last drawing needs the mark still in place, so the clearing follows it,
                // under its own Guard so that a failed drawing does not keep the mark.
                Guard([&] { DrawTile(x, y); });
                Guard([&] { CurrentMap.Tile(x, y).Mask2 = 0; });
            }
        }
    }
}

void DrawMapItems() {
    for (long slot = 1; slot <= MapItemSlots; ++slot) {
        if (Check([&] { return MapItems(slot).ItemNum > 0; })) Guard([&] { DrawMapItem(slot); });
    }
}

void DrawNpcs() {
    for (long slot = 1; slot <= MapNpcSlots; ++slot) {
        // Drawn before the timer is read below, since DrawNpc resets an AttackTimer that is more
        // than a second old.
        Guard([&] { DrawNpc(slot); });
        if (!Check([&] {
                const MapNpc& npc = MapNpcs(slot);
                return Within(npc.AttackTimer, 500) && npc.NpcNum >= 1;
            }))
            continue;
        Guard([&] {
            const MapNpc& npc = MapNpcs(slot);
            // An NPC or spell number outside its table draws no effect.
            if (!Npcs.InRange(npc.NpcNum)) return;
            const Npc& record = Npcs(npc.NpcNum);
            // Behavior 7 attacks with the spell in Magi; others show a swing. A Magi of 0 draws
            // nothing here, while DrawTallNpcs falls back to picture 1.
            if (record.Behavior == 7) {
                if (record.Magi > 0 && Spells.InRange(record.Magi))
                    DrawNpcSpell(slot, Spells(record.Magi).Pic);
            } else {
                DrawNpcAttack(slot, npc.X, npc.Y);
            }
        });
    }
}

void DrawPlayers() {
    for (long i = 1; i <= PlayerSlots; ++i) {
        if (!Check([&] { return OnOwnMap(i); })) continue;
        // While swimming, the own player gets no sleep sprite, arrow, shot line or lightning.
        // Spell effects and swings lie outside this branch and still apply.
        if (i == OwnIndex && Swimming) {
            Guard([&] { DrawPlayerTopHalf(i); });
        } else {
            Guard([&] { DrawPlayer(i); });
            if (Check([&] { return Players(i).Sleeping > 0; }))
                Guard([&] { DrawSleepSprite(i, Players(i).X, Players(i).Y); });
            if (i == OwnIndex) {
                // Arrow and shot line share one stamp: the line goes after 225 ms, the arrow stays
                // for 5000.
                if (Check([&] { return Within(Players(i).ArrowTime, 5000); }))
                    Guard([&] { DrawArrow(i, Players(i).ArrowX, Players(i).ArrowY); });
                if (Check([&] { return Within(Players(i).ArrowTime, 225); }))
                    Guard([&] { DrawShotLine(i, Players(i).ArrowX, Players(i).ArrowY); });
            }
            if (Check([&] { return Players(i).Lightning != 0; }))
                Guard([&] { DrawLightning(Players(i).X, Players(i).Y); });
        }
        if (Check([&] { return Players(i).Casting == 1 && Players(i).LastCastSpell > 0; })) {
            Guard([&] {
                long spell = Players(i).LastCastSpell;
                if (!Spells.InRange(spell)) return;
                // A nonzero Style selects the wider spread of up to 64 pixels instead of 32.
                if (Spells(spell).Style != 0) {
                    DrawPlayerSpellLarge(i, spell);
                } else {
                    DrawPlayerSpell(i, spell);
                }
            });
        }
        // Ends the cast after the effect is drawn, so a new cast shows at least once even when
        // AttackTimer is 0, which Past takes as over.
        Guard([&] {
            Player& row = Players(i);
            if (Past(row.AttackTimer, 1000)) row.Casting = 0;
        });
        if (Check([&] { return Within(Players(i).AttackTimer, 500); }))
            Guard([&] { DrawPlayerAttack(i); });
    }
}

// A second run over the slots after DrawPlayers, so that the upper part of a tall NPC covers
// players standing behind it.
void DrawTallNpcs() {
    for (long slot = 1; slot <= MapNpcSlots; ++slot) {
        if (!Check([&] {
                std::int16_t number = MapNpcs(slot).NpcNum;
                // The range test here is what lets the steps below read Npcs without testing
                // again.
                return number >= 700 && Npcs.InRange(number);
            }))
            continue;
        Guard([&] { DrawTallNpc(slot); });
        Guard([&] {
            const MapNpc& npc = MapNpcs(slot);
            const Npc& record = Npcs(npc.NpcNum);
            // The spell of a tall NPC stays for a full second here, against half a second in
            // DrawNpcs.
            bool recent =
                npc.AttackTimer != 0 && Now() <= static_cast<std::int64_t>(npc.AttackTimer) + 1000;
            if (!recent || record.Behavior != 7) return;
            if (record.Magi < 1) {
                DrawNpcSpell(slot, 1);
            } else if (Spells.InRange(record.Magi)) {
                DrawNpcSpell(slot, Spells(record.Magi).Pic);
            }
        });
    }
}

void DrawUpperLayers() {
    // Read once before the loops, so the whole map gets the same shade in a pass. A failed read
    // counts as day.
    const bool night = Check([] { return Ticked(frmOptions().chkOption8); });
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            Guard([&] { DrawFringeTile(x, y); });
            // Drawn from the next pass on.
            Guard([&] {
                // A reference into the map itself: by night the Fringe2 of each cell is
                // overwritten, and by day any other value is set to 0.
                std::int16_t& shade = CurrentMap.Tile(x, y).Fringe2;
                if (night) {
                    shade = NightLayerTile;
                } else if (shade != 0) {
                    shade = 0;
                }
            });
        }
    }
}

void DrawSky() {
    Guard([] {
        const std::uint8_t moral = CurrentMap.Moral;
        // Maps of the inside kind get neither weather, clouds nor overlay; combat maps get the
        // overlay alone.
        if (moral != kMoralInside && moral != kMoralCombat) {
            // The inner Guard lets the clouds be drawn even when the weather fails.
            if (WeatherKind > 0) Guard([] { DrawWeather(); });
            if (Check([] { return frmOptions().optClouds.Value(); }))
                Guard([] { DrawClouds(CloudDir); });
        } else if (moral == kMoralCombat) {
            DrawMapOverlay();
        }
    });
}

// Turns the desktop position into pixels of the play area: a cursor at 500 with the picture
// starting at 340 gives 160. It has to run before DrawLabels, which compares these values with
// tiles.
void TakeMousePosition(GameLoopState& state) {
    QPoint origin = frmVX().picScreen.mapToGlobal(QPoint(0, 0));
    QPoint cursor = QCursor::pos();
    state.mouseX = cursor.x() - origin.x();
    state.mouseY = cursor.y() - origin.y();
}

// Needs TextDC and a fresh mouse position, so DrawLabelPhase is the place to call it from.
void DrawLabels(const GameLoopState& state) {
    if (Check([&] {
            if (!Ticked(frmOptions().chkOption4)) return false;
            if (!IsPlaying(OwnIndex) || GetPlayerMap(OwnIndex) <= 0) return false;
            const Player& own = Players(OwnIndex);
            return MouseInside(state, own.X * 32 + own.XOffset, own.Y * 32 + own.YOffset);
        }))
        Guard([] { DrawPlayerHealthState(OwnIndex); });

    if (Check([] { return Ticked(frmOptions().chkOption1); })) {
        for (long i = 1; i <= PlayerSlots; ++i) {
            if (!Check([&] { return OnOwnMap(i); })) continue;
            Guard([&] { DrawPlayerName(i); });
            Guard([&] { DrawPlayerGuild(i); });
            Guard([&] { DrawPlayerTitle(i); });
            if (Check([&] { return Players(i).AFK > 0; })) Guard([&] { DrawPlayerAfk(i); });
            if (Check([&] { return GetPlayerProtection(i) > 0; }))
                Guard([&] { DrawPlayerSparkles(i); });
            if (Check([&] { return Players(i).Sleeping > 0; })) Guard([&] { DrawSleepText(i); });
            // The flag is cleared in the first pass that finds the stamp at 0 or at least 9500 ms
            // old.
            if (Check([&] { return Players(i).LevelUp != 0; })) {
                Guard([&] {
                    if (Within(Players(i).AttackTimer, 9500)) {
                        DrawPlayerLevelUp(i);
                    } else {
                        Players(i).LevelUp = 0;
                    }
                });
            }
        }
    }

    if (Check([] { return Ticked(frmOptions().chkOption2); })) {
        // NPC labels appear only under the mouse, and the square follows the walking offset, so a
        // moving NPC is hit where it is drawn.
        for (long slot = 1; slot <= MapNpcSlots; ++slot) {
            if (!Check([&] {
                    const MapNpc& npc = MapNpcs(slot);
                    return npc.NpcNum > 0 &&
                           MouseInside(state, npc.X * 32 + npc.XOffset, npc.Y * 32 + npc.YOffset);
                }))
                continue;
            Guard([&] { DrawNpcName(slot); });
            if (Check([&] { return MapNpcs(slot).NpcNum != 500; }))
                Guard([&] { DrawNpcBehaviour(slot); });
        }
    }

    for (long slot = 1; slot <= MapItemSlots; ++slot) {
        // The shifted square would reach one pixel into the next tile, so the last two tests cut
        // it back: for an item in column 5, mouseX counts from 162 to 191.
        if (Check([&] {
                const MapItem& item = MapItems(slot);
                return IsPlaying(OwnIndex) && GetPlayerMap(OwnIndex) >= 0 && item.ItemNum > 0 &&
                       MouseInside(state, item.X * 32 + 1, item.Y * 32 + 1) &&
                       state.mouseX < item.X * 32 + 32 && state.mouseY < item.Y * 32 + 32;
            }))
            Guard([&] { DrawMapItemName(slot); });
    }

    if (MapEditing) {
        for (long y = 0; y < MapHeight; ++y) {
            for (long x = 0; x < MapWidth; ++x) {
                Guard([&] {
                    const Tile& tile = CurrentMap.Tile(x, y);
                    // Type 0 has no label, and a type past the table must not be used as an index
                    // into it.
                    if (tile.Type == 0 || tile.Type > kTileTypes.Last()) return;
                    const TileTypeInfo& info = kTileTypes(tile.Type);
                    if (info.overlay.empty()) return;
                    std::string text(info.overlay);
                    // A scripted cell also shows the name of its script, found through Data1.
                    if (tile.Type == kTileScripted) text += GetScriptTileName(tile.Data1);
                    DrawTextOutlined(TextDC, static_cast<int>(x * 32 + 8),
                                     static_cast<int>(y * 32 + 8), text,
                                     ConsoleDrawColour(info.colour));
                });
            }
        }
    }
}

void PresentBackBuffer() {
    SrcRect = {0, 0, kBackBufferWidth, kBackBufferHeight};
    // The target is in desktop coordinates and worked out anew in each pass, so the picture
    // follows the window when it is moved.
    QPoint origin = frmVX().picScreen.mapToGlobal(QPoint(0, 0));
    DestRect = {origin.x(), origin.y(), origin.x() + kBackBufferWidth,
                origin.y() + kBackBufferHeight};
    pf::Surface* screen = Surfaces(kScreenSurface).get();
    pf::Surface* buffer = Surfaces(kBackBuffer).get();
    if (screen && buffer) screen->Blt(DestRect, *buffer, SrcRect);
}

// Players are moved whatever map they are on, though only those on the own map are drawn. NPC
// slots are chosen by the map's own list, not by MapNpcs.
void AdvanceWalking() {
    for (long i = 1; i <= PlayerSlots; ++i) {
        if (Check([&] { return IsPlaying(i); })) Guard([&] { AdvancePlayerWalk(i); });
    }
    for (long slot = 1; slot <= MapNpcSlots; ++slot) {
        if (Check([&] { return CurrentMap.Npc(slot) > 0; })) Guard([&] { AdvanceNpcWalk(slot); });
    }
}

void AnimationTick() {
    if (!Check([] { return Now() > TileAnimTick + kAnimationMs; })) return;
    TileAnimFrame = TileAnimFrame == 0 ? 1 : 0;
    // On a scripted cell the swimming and the lightning are the script's to end.
    if (Check([] {
            return CurrentMap.Tile(GetPlayerX(OwnIndex), GetPlayerY(OwnIndex)).Type !=
                   kTileScripted;
        })) {
        Swimming = false;
        for (long i = 1; i <= PlayerSlots; ++i) {
            // Lightning is ended for all rows at once, so a flash lasts until the next tick and
            // not for a fixed time of its own.
            if (Players(i).Lightning != 0) Players(i).Lightning = 0;
        }
    }
    // Set last: if a step above raises an error, the stamp stays old and the next pass tries
    // again. It takes the present time, so a late tick is not made up for.
    TileAnimTick = static_cast<std::int32_t>(Now());
}

}  // namespace

void ReportGameLoopError(int number, const std::string& description) {
    // Logged before the box is shown, so the entry does not depend on the box.
    WriteDebugLog("Error in execution. " + std::string(kErrorSource) + " \r\n Procedure: " +
                  CurrentProcName + " \r\n Error Number: " + std::to_string(number) +
                  " \r\n Error Description: " + description + " 0, , 0 48");
    ShowExecutionErrorBox(CurrentProcName, number, description);
}

void StartGameLoop(GameLoopState& state) {
    CurrentProcName = "GameLoop";
    Guard([] {
        forms::frmDebug& debug = frmDebug();
        if (debug.Visible())
            AppendToTextBox(debug.txtDebug, "[GAME LOOP] (Processing Game Loop Done)", true);
    });
    Guard([] { frmVX().picScreen.SetFocus(); });
    Guard([] { SetGameFont("Verdana", 14); });
    // Starts the first counting period now; a leftover value would make the first frame rate
    // meaningless.
    state.frameTick = pf::TickCount();
    state.frameCounter = 0;
}

void DrawLabelPhase(GameLoopState& state) {
    // TextDC is valid only from here to the release below. The steps have separate Guards so that
    // an error while labelling cannot skip the release.
    Guard([] {
        if (pf::Surface* buffer = BackBuffer()) TextDC = buffer->GetDC();
    });
    Guard([&] { TakeMousePosition(state); });
    DrawLabels(state);
    Guard([] {
        if (pf::Surface* buffer = BackBuffer()) buffer->ReleaseDC(TextDC);
        // Cleared so that nothing drawn later uses a context that was already given back.
        TextDC = nullptr;
    });
}

void RunPassSteps(GameLoopState& state) {
    // Taken before any work, so the time spent drawing counts towards the 32 ms.
    state.passStart = pf::TickCount();
    Guard(ReleaseHeldKeys);
    Guard([] {
        // This does not break off the pass: the remaining steps still run, and GameLoop stops at
        // its next test.
        if (!IsConnected()) GameActive = 0;
    });
    Guard([] {
        if (SurfacesLost()) {
            // Restoring a lost DirectDraw surface brings back its memory but not its picture, so
            // the sheets have to be loaded again before anything is drawn.
            DirectDrawObject->RestoreAllSurfaces();
            LoadSurfaces();
        }
    });
    // The order is the stacking order: each step from here to DrawLabelPhase paints over the ones
    // before it.
    DrawLowerLayers();
    DrawMapItems();
    DrawNpcs();
    DrawPlayers();
    DrawTallNpcs();
    DrawUpperLayers();
    // Comes after the upper layers so that fringe tiles do not cover the bars.
    if (Check([] { return Ticked(frmOptions().chkOption3) && GameActive != 0; }))
        Guard(DrawPlayerBars);
    DrawSky();
    // Nothing is drawn for the admin panel's grid box, but reading it keeps the panel in being,
    // hidden, for the chat commands that read its reason box.
    Check([] { return frmEditor().chkGrid.Value() == 1; });
    DrawLabelPhase(state);
    // Comes after the labels, which are part of the picture that is copied.
    Guard(PresentBackBuffer);

    // Sleeping holds back TryMove alone; TryAttack is called either way.
    if (Check([] { return Players(OwnIndex).Sleeping == 0; })) Guard(TryMove);
    Guard(TryAttack);
    AdvanceWalking();
    Guard(AnimationTick);
}

void GameLoopPass(GameLoopState& state) {
    RunPassSteps(state);
    // Waits without spinning: every event of the game runs in here or in the yield that ends the
    // pass. The handler that entered the loop never resumes, so these stand for the program's
    // event loop from now on.
    while (pf::TicksBetween(state.passStart, pf::TickCount()) < kPassMs) {
        pf::WaitForEventsAsLoop(kPassMs - pf::TicksBetween(state.passStart, pf::TickCount()));
    }
    std::uint32_t now = pf::TickCount();
    // The pass that finds more than 1000 ms gone publishes the count and starts a new period
    // without being counted itself.
    if (pf::TicksBetween(state.frameTick, now) > 1000) {
        FramesPerSecond = state.frameCounter;
        state.frameTick = now;
        state.frameCounter = 0;
    } else {
        ++state.frameCounter;
    }
    // Gives events a turn even when drawing took longer than 32 ms and the waiting above was
    // skipped.
    pf::DoEventsAsLoop();
}

// 0 means no loop was entered yet; more than 1 means that a loop was started from an event handled
// inside another.
int GameLoopDepth() {
    return gameLoopDepth;
}

void GameLoop() {
    // Never lowered: the loop does not return, it ends the program.
    ++gameLoopDepth;
    // Each loop has its own state, so a nested one does not disturb the timing of the loop beneath
    // it.
    GameLoopState state;
    StartGameLoop(state);
    // GameActive has to be nonzero before GameLoop is called; otherwise control goes straight to
    // the teardown and the program ends.
    while (GameActive != 0) {
        // Windows unloaded in play go here: nothing of the last pass runs any more, and the
        // handling beneath the loop never resumes, so the handling never returns to the event loop.
        pf::DestroyUnloadedForms();
        GameLoopPass(state);
    }
    // Play ends when the link drops; the player is told why before the program closes.
    if (!IsConnected()) {
        pf::PassOverErrors([] {
            pf::MsgBox("The connection to the server was lost.", pf::Buttons::Ok,
                       pf::Icon::Exclamation, "Brindlewood");
        });
    }
    LeaveGameLoop();
}

// Each step passes over its own errors, so a window that fails to hide or show cannot keep
// ShutdownGame from running.
void LeaveGameLoop() {
    pf::PassOverErrors([] { frmVX().Hide(); });
    pf::PassOverErrors([] { frmSendGetData().Show(); });
    pf::PassOverErrors([] { SetStatusCaption("Destroying game data..."); });
    ShutdownGame();
}

void ShutdownGame() {
    pf::PassOverErrors([] {
        // The timers are stopped before ReleaseDirectDraw, so that they are not still running when
        // the surfaces go.
        frmVX().tmrSleep.SetEnabled(false);
        frmVX().GameData.SetEnabled(false);
        frmVX().VisInvTimer.SetEnabled(false);
    });
    ReleaseDirectDraw();
    // The files are masked only after the surfaces are released, and before EndProgram, which has
    // to stay last.
    for (const char* sheet : {"graphics\\Sprites.bmp", "graphics\\Tiles.bmp", "graphics\\Items.bmp",
                              "graphics\\Weather.bmp", "graphics\\Spells.bmp"}) {
        MaskGraphicFile(pf::ResolvePath(sheet).string());
    }
    pf::EndProgram();
}

void ShowAdminPanel() {
    // Shows the same panel that the chkGrid read in RunPassSteps keeps in being during play.
    frmEditor().Show();
}
