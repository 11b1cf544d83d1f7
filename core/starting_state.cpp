// The return to the program's start: the registry, and the part of the platform layer and the core.
#include "core/starting_state.h"

#include <SDL_mixer.h>

#include <utility>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/settings.h"
#include "core/trade_state.h"
#include "platform/clock.h"
#include "platform/control.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/socket.h"
#include "platform/sound.h"
#include "platform/wait_watch.h"
#include "platform/web_browser.h"

void StartingState::Reset(std::vector<std::string> names, std::function<void()> reset) {
    Cover(std::move(names));
    resets_.push_back(std::move(reset));
}

void StartingState::Leave(std::vector<std::string> names, std::string_view) {
    Cover(std::move(names));
}

void StartingState::Return() const {
    for (const auto& reset : resets_) reset();
    for (const auto& put : kept_) put();
}

void StartingState::Cover(std::vector<std::string> names) {
    for (std::string& name : names) names_.push_back(std::move(name));
}

void AddCoreState(StartingState& state, WindowsReturn windows) {
    // Every window, and with them their timers, the music control that plays and the slots that
    // hold them.
    state.Reset({"pf::FormSlot::instance", "form.cpp/pf::LoadedForms::forms",
                 "form.cpp/pf::UnloadedForms::forms", "timer.cpp/pf::HeldTimers::timers",
                 "sound.cpp/pf::activeControl"},
                std::move(windows.run));
    // The link's socket lives as long as the process; no arrival of an earlier connection may
    // reach what comes next.
    state.Reset({"link.cpp/LinkSocket::socket"}, [] { LinkSocket().Close(); });
    state.Reset({"program.cpp/pf::TheClock::clock"}, [] {
        if (pf::ClockHeld()) pf::ReleaseClock();
    });
    state.Reset(
        {"desktop.cpp/pf::ScreenStandIn::standIn", "desktop.cpp/pf::NetworkStandIn::standIn",
         "controls.cpp/pf::Responder::responder", "random.cpp/pf::Source::source",
         "sound.cpp/pf::Listener::listener", "program.cpp/pf::Listener::listener",
         "program.cpp/pf::StuckHeard::listener", "web_browser.cpp/pf::Gate::gate",
         "socket.cpp/pf::Gate::gate", "settings.cpp/FallbackOrigin::origin"},
        [] {
            pf::SetScreenStandIn(nullptr);
            pf::SetFetchGate(nullptr);
            pf::SetConnectGate(nullptr);
            SetWebFallbackOrigin({});
            pf::SetNetworkStandIn(nullptr);
            pf::SetPopupResponder(nullptr);
            pf::SetRndSource(nullptr);
            pf::SetSoundListener(nullptr);
            pf::SetFaultListener(nullptr);
            pf::SetStuckWaitListener(nullptr);
        });
    // Who hears the handling come back to the event loop: a watch on the last window gives it
    // back when it goes, but no start may meet one that outlived its test.
    state.Reset({"program.cpp/pf::LoopHeard::listener"}, [] { pf::SetLoopListener(nullptr); });
    // Who decides whether a control's own menu may open, as who answers a popup menu.
    state.Reset({"control.cpp/pf::MenuCheck::check"}, [] { pf::SetControlMenuCheck(nullptr); });
    // A page asked for by a window that is gone would still arrive, and its connection stay open.
    state.Reset({}, pf::DropFetches);
    // The bound on the waits is the tests': they set it afresh after every return.
    state.Reset({"wait_watch.cpp/pf::Watch::watch"}, [] { pf::SetWaitWatch(nullptr); });
    state.Reset({"control.cpp/pf::HeldKeys::held"}, [] {
        for (int key = 0; key < 256; ++key) pf::SetKeyHeld(key, false);
    });
    // An effect still playing would make the next waited effect return at once. With no sound
    // device open there are no channels, and this does nothing.
    state.Reset({}, [] { Mix_HaltChannel(-1); });

    state.Keep("Players", Players);
    state.Keep("OwnIndex", OwnIndex);
    state.Keep("LoginIndex", LoginIndex);
    state.Keep("CurrentMap", CurrentMap);
    state.Keep("StagingMap", StagingMap);
    state.Keep("MapItems", MapItems);
    state.Keep("StagingMapItems", StagingMapItems);
    state.Keep("MapNpcs", MapNpcs);
    state.Keep("StagingMapNpcs", StagingMapNpcs);
    state.Keep("OpenDoors", OpenDoors);
    state.Keep("SEP", SEP);
    state.Keep("END", END);
    state.Keep("ReceiveBuffer", ReceiveBuffer);
    state.Keep("ServerAddress", ServerAddress);
    state.Keep("ServerPort", ServerPort);
    state.Keep("Classes", Classes);
    state.Keep("ClassMax", ClassMax);
    state.Keep("Items", Items);
    state.Keep("Npcs", Npcs);
    state.Keep("Spells", Spells);
    state.Keep("Shops", Shops);
    state.Keep("Signs", Signs);
    state.Keep("TradeOfferItems", TradeOfferItems);
    state.Keep("TradePartner", TradePartner);
    state.Keep("TradeWantItem", TradeWantItem);
    state.Keep("TradeGiveItem", TradeGiveItem);
    state.Keep("CombineSlot", CombineSlot);

    state.Leave({"link.cpp/searchedBytes", "link.cpp/consumedBytes"},
                "what is known of ReceiveBuffer's bytes: a buffer emptied from outside is noticed "
                "by its size");
    state.Leave({"link.cpp/receiveDepth"},
                "how many cuts of ReceiveBuffer run: back at 0 whenever no event runs, as at every "
                "return");
    state.Leave({"socket.cpp/pf::HeldCloses::sockets"},
                "the sockets whose lost connection waits to be seen: each leaves it as it closes "
                "or goes, and the link is closed at every return");
    state.Leave({"socket.cpp/pf::WaitingAtBound::sockets"},
                "the sockets whose reading waits for the handling to come back from the bound of "
                "nesting: each leaves it as it resumes, closes or goes");
    state.Leave({"link.cpp/Sink::sink", "link.cpp/installedHandler"},
                "where cut messages go is chosen by whoever runs the link: start-up's dispatcher, "
                "a test's or a fuzz run's listener");
    state.Leave({"msgbox.cpp/pf::Responder::responder", "msgbox.cpp/pf::InputResponder::responder"},
                "who answers boxes is whoever runs the program: a player, the tests' box check, "
                "the fuzz runs' answer to every box");
    state.Leave({"program.cpp/pf::Folder::folder"},
                "the program's folder, set by whoever starts the program: the tests give each test "
                "a fresh one");
    state.Leave(
        {"program.cpp/pf::Product::name", "program.cpp/pf::StartClock::clock",
         "program.cpp/pf::AnotherInstanceRunning::lockFile",
         "program.cpp/pf::AnotherInstanceRunning::lockedFolder",
         "program.cpp/pf::AnotherInstanceRunning::other", "protection.cpp/pf::SodiumReady::ready",
         "sound.cpp/pf::DeviceReady::state", "web_browser.cpp/pf::Manager::manager"},
        "set once in a run: the product's name, the time the tick count counts from, the "
        "lock on the folder, the libraries and devices opened");
    state.Leave({"program.cpp/pf::EndActions::actions"},
                "what the end of the run does, which comes once a process");
    state.Leave({"random.cpp/pf::Generator::generator"},
                "seeded from the time of day: no start can rely on its sequence, and a test that "
                "needs one sets a source");
    state.Leave(
        {"sound.cpp/pf::currentEffect", "sound.cpp/pf::halting", "sound.cpp/pf::playingGeneration"},
        "the sound device's own: the effect last loaded, freed by the next, and the "
        "generation that tells a finished piece from the one playing now");
    state.Leave({"runtime.cpp/rt::NumberLocale::locale"},
                "the fixed C locale the numbers are read with, the same for every start");
    state.Leave({"program.cpp/pf::Depth::depth", "program.cpp/pf::LoopDepth::depth",
                 "program.cpp/pf::Holds::holds", "program.cpp/pf::HoldsBeneathLoop::holds",
                 "program.cpp/pf::HoldDepth::depth"},
                "how deep the handling runs, where the loop that waits for events and the "
                "innermost hold stand, and how many holds run: back at 0 whenever no event runs, "
                "as at every return");
    state.Leave(
        {"surface.cpp/pf::FallbackFont::fallback", "fonts.cpp/pf::InstallFontStandIns::installed",
         "program.cpp/pf::FindInListing::guard", "program.cpp/pf::FindInListing::listings",
         "surface.cpp/pf::Font::StyledShapeOf::key", "form.cpp/pf::OwnerWatcher::watcher",
         "form.cpp/pf::UndoMinimisesOf::undo", "form_picture.cpp/pf::GrowthWatcher::watcher",
         "control.cpp/pf::InstallKeyRouter::router", "control.cpp/pf::WatchControlMenus::watch"},
        "made once and the same for every start: the fallback font and the fonts that "
        "stand in for the system's, the folder listings (read again when a folder "
        "changes), the shapes of styled text, and the watchers every window shares");
}
