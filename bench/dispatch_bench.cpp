// Timings of the way in of server messages: a stream of small messages (steps of players and NPCs,
// chat lines) through the receive buffer and the dispatcher, with and without the loopback socket
// in front; and one whole map from the buffer into the staging map and its cache file.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/link.h"
#include "core/map_cache.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/settings.h"
#include "dispatch/dispatcher.h"
#include "engine/weather.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "tryout/map_data.h"
#include "windows/frm_chat_menu.h"
#include "windows/frm_vx.h"

namespace {

constexpr int kStepsPerKind = 100;

std::string Frame(const std::string& name, const std::vector<std::string>& fields) {
    return BuildMessage(name, fields);
}

void PrepareFolder() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlewood-dispatch-XXXXXX");
    pf::SetProgramFolder(::mkdtemp(pattern.data()));
    pf::SetMsgBoxResponder([](const pf::MsgBoxCall&) { return pf::Answer::Ok; });
    OwnIndex = 1;
    frmVX();
    frmChatMenu();
}

// 100 player steps, 100 NPC steps and, with `chat`, 100 chat lines, interleaved, then "playerswim"
// to mark the end of the batch.
std::string SmallMessageBatch(bool chat) {
    std::string batch;
    for (int i = 0; i < kStepsPerKind; ++i) {
        std::string n = std::to_string(i % 20 + 1);
        std::string x = std::to_string(i % 22);
        batch +=
            Frame("playermove", {std::to_string(i % 80 + 1), x, "5", std::to_string(i % 4), "1"});
        batch += Frame("npcmove", {n, x, "6", std::to_string(i % 4), "1"});
        if (chat) batch += Frame("saymsg", {"Player" + n + ": anyone selling arrows?", "7"});
    }
    return batch + Frame("playerswim", {});
}

std::int64_t BatchMessages(bool chat) {
    return (chat ? 3 : 2) * kStepsPerKind + 1;
}

void ClearChat(benchmark::State& state) {
    state.PauseTiming();
    frmVX().txtDefault.SetText("");
    state.ResumeTiming();
}

// The buffer cut into messages and each one dispatched; the socket delivers nothing here.
void BM_ReceiveBufferAndDispatch(benchmark::State& state, bool chat) {
    PrepareFolder();
    const std::string batch = SmallMessageBatch(chat);
    for (auto _ : state) {
        Swimming = false;
        ReceiveBuffer += batch;
        ReceiveSocketData(0);
        if (!Swimming) state.SkipWithError("the batch was not handled whole");
        ClearChat(state);
    }
    state.SetItemsProcessed(state.iterations() * BatchMessages(chat));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(batch.size()));
}
BENCHMARK_CAPTURE(BM_ReceiveBufferAndDispatch, steps, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReceiveBufferAndDispatch, steps_and_chat, true)->Unit(benchmark::kMicrosecond);

// The dispatcher alone, one message at a time, by kind.
void BM_DispatchOne(benchmark::State& state, std::string message) {
    PrepareFolder();
    for (auto _ : state) HandleServerMessage(message);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_DispatchOne, playermove,
                  std::string("playermove") + '\0' + "5" + '\0' + "10" + '\0' + "4" + '\0' + "3" +
                      '\0' + "1" + '\0');
BENCHMARK_CAPTURE(BM_DispatchOne, npcmove,
                  std::string("npcmove") + '\0' + "5" + '\0' + "10" + '\0' + "4" + '\0' + "3" +
                      '\0' + "1" + '\0');
BENCHMARK_CAPTURE(BM_DispatchOne, unknown, std::string("nosuchmessage") + '\0' + "1" + '\0');

// A loopback server the link is connected to; the bench writes the server's side itself.
int ServerSide() {
    static int peer = -1;
    if (peer >= 0) return peer;
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 1);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    frmVX().Socket.Close();
    frmVX().Socket.SetRemoteHost("127.0.0.1");
    frmVX().Socket.SetRemotePort(ntohs(address.sin_port));
    frmVX().Socket.Connect();
    peer = ::accept(listener, nullptr, nullptr);
    ::close(listener);
    std::uint32_t start = pf::TickCount();
    while (!IsConnected() && pf::TicksBetween(start, pf::TickCount()) < 2000) {
        pf::WaitForEvents(10);
    }
    return peer;
}

// From the server's write to the last handler: the socket's data event, the buffer, the cut and
// the dispatch of every message.
void BM_SocketToDispatch(benchmark::State& state, bool chat) {
    PrepareFolder();
    int peer = ServerSide();
    if (peer < 0 || !IsConnected()) {
        state.SkipWithError("no loopback link");
        return;
    }
    const std::string batch = SmallMessageBatch(chat);
    for (auto _ : state) {
        Swimming = false;
        std::size_t sent = 0;
        while (sent < batch.size()) {
            ssize_t n = ::send(peer, batch.data() + sent, batch.size() - sent, 0);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        std::uint32_t start = pf::TickCount();
        while (!Swimming && pf::TicksBetween(start, pf::TickCount()) < 2000) pf::WaitForEvents(5);
        if (!Swimming) state.SkipWithError("the batch did not arrive");
        ClearChat(state);
    }
    state.SetItemsProcessed(state.iterations() * BatchMessages(chat));
}
BENCHMARK_CAPTURE(BM_SocketToDispatch, steps, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SocketToDispatch, steps_and_chat, true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// One whole map: cut from the buffer, read into StagingMap field by field and written to its
// cache file.
void BM_MapDataToStagingAndCache(benchmark::State& state) {
    PrepareFolder();
    const std::string frame =
        BuildMessage("mapdata", dispatchtest::MapDataFields(7, dispatchtest::BusyMap(3)));
    for (auto _ : state) {
        ReceiveBuffer += frame;
        ReceiveSocketData(0);
    }
    if (!(StagingMap == dispatchtest::BusyMap(3)) || !GetMapVersion(7)) {
        state.SkipWithError("the map was not staged and cached");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frame.size()));
}
BENCHMARK(BM_MapDataToStagingAndCache)->Unit(benchmark::kMicrosecond);

// The same map under a number no cache file is kept for: the cut, the split and the reading into
// StagingMap alone, so that the cache file's share is the difference.
void BM_MapDataToStagingOnly(benchmark::State& state) {
    PrepareFolder();
    const std::string frame =
        BuildMessage("mapdata", dispatchtest::MapDataFields(0, dispatchtest::BusyMap(4)));
    for (auto _ : state) {
        ReceiveBuffer += frame;
        ReceiveSocketData(0);
    }
    if (!(StagingMap == dispatchtest::BusyMap(4))) state.SkipWithError("the map was not staged");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frame.size()));
}
BENCHMARK(BM_MapDataToStagingOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
