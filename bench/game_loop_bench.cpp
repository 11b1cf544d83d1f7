// Timings of the game loop's pass on a busy map, against its 32 ms budget: the whole pass without
// its wait, the label phase alone, and the share of a core the loop takes standing idle on the
// busy map and on a plain one.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/settings.h"
#include "engine/game_loop.h"
#include "engine/surfaces.h"
#include "engine/weather.h"
#include "frontend/socket_settings.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

namespace {

QImage Sheet(int columns, int rows) {
    QImage sheet(columns * 32, rows * 32, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            // A hole in every cell, so the keyed copies skip pixels as real sheets do.
            painter.fillRect(column * 32 + 4, row * 32 + 4, 24, 24,
                             QColor(20 + column * 15 % 200, 20 + row * 7 % 200, 90));
    return sheet;
}

void WriteSheets(const std::filesystem::path& folder) {
    std::filesystem::path graphics = folder / "graphics";
    std::filesystem::create_directories(graphics);
    auto save = [&](const QImage& image, const char* name) {
        image.save(QString::fromStdString((graphics / name).string()), "BMP");
    };
    save(Sheet(12, 40), "sprites.bmp");
    save(Sheet(7, 20), "tiles.bmp");
    save(Sheet(1, 60), "items.bmp");
    save(Sheet(2, 30), "Spells.bmp");
    save(Sheet(3, 3), "Weather.bmp");
}

// A listener on loopback that the link connects to, so the pass sees the link up.
int Listen() {
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 4);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// All layers set, 20 NPCs (two tall ones), 80 players with names, guilds, titles and bars, rain,
// clouds and night, every label option on and the mouse over an NPC.
void SetUpBusyMap() {
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            Tile& tile = CurrentMap.Tile(x, y);
            tile.Ground = 1;
            tile.Mask = 2;
            tile.Anim = 3;
            tile.Mask2 = 4;
            tile.M2Anim = 5;
            tile.Fringe = 8;
            tile.FAnim = 9;
            tile.Fringe2 = 7;
            tile.F2Anim = 10;
        }
    }
    CurrentMap.Moral = kMoralNone;
    for (long n = 1; n <= 800; ++n) {
        Npcs(n).Name = rt::FixedText("Forest Wolf", kNameLength);
        Npcs(n).Sprite = static_cast<std::int32_t>(n % 30);
        Npcs(n).Behavior = static_cast<std::uint8_t>(n % 15);
    }
    for (long slot = 1; slot <= MapNpcSlots; ++slot) {
        MapNpc& npc = MapNpcs(slot);
        npc.NpcNum = static_cast<std::int16_t>(slot <= 2 ? 700 + slot : slot);
        npc.X = static_cast<std::uint8_t>(slot);
        npc.Y = static_cast<std::uint8_t>(2 + slot % 8);
        npc.Dir = static_cast<std::uint8_t>(slot % 4);
        CurrentMap.Npc(slot) = npc.NpcNum;
    }
    for (long item = 1; item <= MapItemSlots; ++item) {
        Items(item).Pic = static_cast<std::int16_t>(item);
        Items(item).Name = rt::FixedText("Gold Piece", kNameLength);
        MapItems(item) =
            MapItem{static_cast<std::int16_t>(item), 100, 0, static_cast<std::uint8_t>(item),
                    static_cast<std::uint8_t>(1 + item % 10)};
    }
    for (long row = 1; row <= PlayerSlots; ++row) {
        SetPlayerName(row, "Player" + std::to_string(row));
        SetPlayerGuild(row, "Guild of Oaks");
        SetPlayerTitle(row, "the Brave");
        SetPlayerMap(row, 1);
        Player& player = Players(row);
        player.X = static_cast<std::uint8_t>(row % 22);
        player.Y = static_cast<std::uint8_t>(row % 12);
        player.Sprite = static_cast<std::int32_t>(row % 30);
        player.Access = static_cast<std::uint8_t>(row % 7);
        player.GuildAccess = static_cast<std::uint8_t>(row % 8);
        player.MaxHP = player.MaxMP = player.MaxSP = 100;
        player.HP = player.MP = player.SP = 60;
        player.AFK = row % 5 == 0;
        player.Protection = row % 7 == 0;
    }
    OwnIndex = 1;
    WeatherKind = 2;
    SetGameTime(1);
    frmOptions().chkOption1.SetValue(1);
    frmOptions().chkOption2.SetValue(1);
    frmOptions().chkOption3.SetValue(1);
    frmOptions().chkOption4.SetValue(1);
    frmOptions().chkOption8.SetValue(1);
    frmOptions().optClouds.SetValue(true);
    QCursor::setPos(frmVX().picScreen.mapToGlobal(QPoint(3 * 32 + 10, 5 * 32 + 10)));
}

// An ordinary map like the try-out meadow: grass on every tile, a path along one row, walls on
// the border (a mask with a few fringe tiles over it), 2 NPCs, 1 other player, no weather, day,
// the label options as a fresh setup has them and the mouse over empty grass. Every table the
// busy map fills is written here too, so either map can follow the other.
void SetUpPlainMap() {
    constexpr std::int16_t kGrass = 8, kPath = 16, kWall = 30;
    constexpr long kPathRow = 6;
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            const bool border = x == 0 || y == 0 || x == MapWidth - 1 || y == MapHeight - 1;
            Tile& tile = CurrentMap.Tile(x, y);
            tile = Tile{};
            tile.Ground = y == kPathRow ? kPath : kGrass;
            if (border) tile.Mask = kWall;
            if (border && x % 4 == 0) tile.Fringe = kWall + 1;
        }
    }
    CurrentMap.Moral = kMoralNone;
    for (long slot = 1; slot <= MapNpcSlots; ++slot) {
        MapNpc& npc = MapNpcs(slot);
        npc = MapNpc{};
        if (slot <= 2) {
            npc.NpcNum = static_cast<std::int16_t>(slot + 10);
            npc.X = static_cast<std::uint8_t>(4 + slot * 5);
            npc.Y = static_cast<std::uint8_t>(3 + slot * 2);
            npc.Dir = static_cast<std::uint8_t>(slot % 4);
        }
        CurrentMap.Npc(slot) = npc.NpcNum;
    }
    for (long item = 1; item <= MapItemSlots; ++item) MapItems(item) = MapItem{};
    for (long row = 1; row <= PlayerSlots; ++row) {
        Player& player = Players(row);
        if (row > 2) {
            ClearPlayer(row);
            SetPlayerMap(row, 0);
            player.AFK = false;
            player.Protection = false;
            continue;
        }
        SetPlayerName(row, row == 1 ? "Wren" : "Bram");
        SetPlayerGuild(row, "");
        SetPlayerTitle(row, "");
        SetPlayerMap(row, 1);
        player.X = static_cast<std::uint8_t>(row == 1 ? 10 : 13);
        player.Y = static_cast<std::uint8_t>(kPathRow);
        player.Access = 0;
        player.GuildAccess = 0;
        player.AFK = false;
        player.Protection = false;
    }
    OwnIndex = 1;
    WeatherKind = 0;
    SetGameTime(0);
    frmOptions().chkOption1.SetValue(0);
    frmOptions().chkOption2.SetValue(0);
    frmOptions().chkOption3.SetValue(0);
    frmOptions().chkOption4.SetValue(0);
    frmOptions().chkOption8.SetValue(0);
    frmOptions().optClouds.SetValue(true);
    QCursor::setPos(frmVX().picScreen.mapToGlobal(QPoint(16 * 32 + 10, 9 * 32 + 10)));
}

void PrepareGame() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlewood-bench-XXXXXX");
    std::filesystem::path folder = ::mkdtemp(pattern.data());
    pf::SetProgramFolder(folder);
    pf::SetMsgBoxResponder([](const pf::MsgBoxCall&) { return pf::Answer::Ok; });
    WriteSheets(folder);
    WriteIniValue("SETUP", "ServerIP", "127.0.0.1", SetupIniPath());
    InitSocketSettings();
    frmVX().Socket.SetRemotePort(Listen());
    ConnectToServer();
    InitDirectDraw();
    SetUpBusyMap();
}

void BM_FullPassBusyMap(benchmark::State& benchState) {
    PrepareGame();
    GameLoopState state;
    StartGameLoop(state);
    for (auto _ : benchState) {
        GameActive = 1;
        RunPassSteps(state);
    }
    benchState.counters["budget_ms"] = 32;
}
BENCHMARK(BM_FullPassBusyMap)->Unit(benchmark::kMillisecond);

void BM_LabelPhase(benchmark::State& benchState) {
    PrepareGame();
    GameLoopState state;
    StartGameLoop(state);
    for (auto _ : benchState) DrawLabelPhase(state);
}
BENCHMARK(BM_LabelPhase)->Unit(benchmark::kMillisecond);

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// The process's time in its own code and in the kernel's on its behalf.
std::pair<double, double> UserAndSystemSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return {Seconds(usage.ru_utime), Seconds(usage.ru_stime)};
}

double Seconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The loop as the player has it, its waits included, with nothing arriving and no key held, for
// a few seconds: the process's CPU time over the time that passed, in percent of one core.
void IdleInGame(benchmark::State& benchState, void (*setUpMap)()) {
    PrepareGame();
    setUpMap();
    GameLoopState state;
    StartGameLoop(state);
    constexpr double kSeconds = 3.0;
    double cpu = 0, wall = 0, user = 0, system = 0;
    long passes = 0;
    for (auto _ : benchState) {
        const auto [userStart, systemStart] = UserAndSystemSeconds();
        const double cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wallStart = Seconds(CLOCK_MONOTONIC);
        while (Seconds(CLOCK_MONOTONIC) - wallStart < kSeconds) {
            GameActive = 1;
            GameLoopPass(state);
            ++passes;
        }
        cpu += Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
        wall += Seconds(CLOCK_MONOTONIC) - wallStart;
        const auto [userEnd, systemEnd] = UserAndSystemSeconds();
        user += userEnd - userStart;
        system += systemEnd - systemStart;
    }
    benchState.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
    benchState.counters["user_percent"] = wall > 0 ? 100.0 * user / wall : 0;
    benchState.counters["system_percent"] = wall > 0 ? 100.0 * system / wall : 0;
    benchState.counters["passes_per_s"] = wall > 0 ? static_cast<double>(passes) / wall : 0;
    // The other benchmarks time the busy map.
    SetUpBusyMap();
}

void BM_IdleInGame(benchmark::State& benchState) {
    IdleInGame(benchState, SetUpBusyMap);
}
BENCHMARK(BM_IdleInGame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(IdleInGame, plain, SetUpPlainMap)
    ->Name("BM_IdleInGame/plain")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
