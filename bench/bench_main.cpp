// The benchmarks' program: an application object on the offscreen platform and the silent audio
// driver, as the program and its tests run, then every benchmark asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "core/program_version.h"
#include "frontend/startup.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    pf::SetProductName(kProgramName);
    QApplication app(argc, argv);
    // What start-up does first: the game window reads the link, the dispatcher handles it.
    ConnectLinkToGame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
