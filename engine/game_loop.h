// The game loop: one pass after another composes the play area, starts steps and attacks and keeps
// the walking going, every other event of the game running inside its waits; and the teardown
// that ends the program.
#pragma once

#include <cstdint>
#include <string>

// Set by the start of play; cleared by the loop itself when the link is down.
extern std::int16_t GameActive;
// The running procedure named in error reports.
extern std::string CurrentProcName;
// The passes counted in the last full second.
extern std::int32_t FramesPerSecond;

// What one run of the loop keeps from pass to pass.
struct GameLoopState {
    std::uint32_t passStart = 0;
    std::uint32_t frameTick = 0;
    std::int32_t frameCounter = 0;
    // The mouse relative to the play area, taken once a pass.
    int mouseX = 0;
    int mouseY = 0;
};

// Runs passes while GameActive is set, then tears the game down; never returns.
[[noreturn]] void GameLoop();
// How many game loops are running now, one inside the waits of another.
int GameLoopDepth();
// The loop's entry, once: the procedure name, the debug trace, the focus, the game font, the
// frame count's start.
void StartGameLoop(GameLoopState& state);
// One whole pass, its pacing to 32 ms included. Each step is guarded: an overflow, subscript or
// type error is reported once and the pass goes on with what follows the failed step; any other
// error is passed over the same way.
void GameLoopPass(GameLoopState& state);
// The pass's work without its wait: held keys, link, surfaces, the whole picture and its copy
// to the screen, steps and attacks, walking and the animation tick.
void RunPassSteps(GameLoopState& state);
// The label phase: the back buffer's text context taken, the mouse position read, names and labels
// drawn, the context given back.
void DrawLabelPhase(GameLoopState& state);
// Hides the game window, shows the progress window and ends the program.
[[noreturn]] void LeaveGameLoop();

// The common end of the program: stops the game window's timers, releases the surfaces, masks the
// sheets again and ends the process.
[[noreturn]] void ShutdownGame();
// Shows the staff admin panel modeless; the callers test the access level.
void ShowAdminPanel();

// The report of a failed step: a line in debug.txt and the report box.
void ReportGameLoopError(int number, const std::string& description);
