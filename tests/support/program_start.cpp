// Returning the program to its start between tests: the platform layer's and the core's part,
// with the game's part where the test program has one.
#include "support/program_start.h"

#include <SDL_mixer.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/settings.h"
#include "core/trade_state.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace testsupport {

namespace {

std::vector<std::function<void()>>& Restorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

void (*&GameReturn())() {
    static void (*returnGame)() = nullptr;
    return returnGame;
}

// The core's tables as the process starts.
void KeepCoreStartingValues() {
    KeepStartingValue(Players);
    KeepStartingValue(OwnIndex);
    KeepStartingValue(LoginIndex);
    KeepStartingValue(CurrentMap);
    KeepStartingValue(StagingMap);
    KeepStartingValue(MapItems);
    KeepStartingValue(StagingMapItems);
    KeepStartingValue(MapNpcs);
    KeepStartingValue(StagingMapNpcs);
    KeepStartingValue(OpenDoors);
    KeepStartingValue(ReceiveBuffer);
    KeepStartingValue(ServerAddress);
    KeepStartingValue(ServerPort);
    KeepStartingValue(Classes);
    KeepStartingValue(ClassMax);
    KeepStartingValue(Items);
    KeepStartingValue(Npcs);
    KeepStartingValue(Spells);
    KeepStartingValue(Shops);
    KeepStartingValue(Signs);
    KeepStartingValue(TradeOfferItems);
    KeepStartingValue(TradePartner);
    KeepStartingValue(TradeWantItem);
    KeepStartingValue(TradeGiveItem);
    KeepStartingValue(CombineSlot);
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

void SetGameReturn(void (*returnGame)()) {
    GameReturn() = returnGame;
}

void AddRestorer(std::function<void()> restore) {
    Restorers().push_back(std::move(restore));
}

void ReturnProgramToStart() {
    static const bool kept = (KeepCoreStartingValues(), true);
    (void)kept;

    ++Number();
    // What the last test left to run with its life (its timers, its connections) ends here.
    Life() = std::make_unique<QObject>();
    if (GameReturn()) GameReturn()();
    DiscardWindows();
    // The drawing of an earlier test may have started the threads of Qt's pool; a death test's
    // child, forked, would inherit the pool without its threads and wait for them for ever.
    QThreadPool::globalInstance()->waitForDone();
    // The link's socket closes, so no arrival of the last test's server reaches this one.
    LinkSocket().Close();
    for (const auto& restore : Restorers()) restore();

    if (pf::ClockHeld()) pf::ReleaseClock();
    pf::SetScreenStandIn([] { return pf::ScreenSize{1024, 768}; });
    pf::SetNetworkStandIn(nullptr);
    pf::SetPopupResponder(nullptr);
    pf::SetRndSource(nullptr);
    pf::SetSoundListener(nullptr);
    // An effect the last test left playing would make the next waited effect return at once. With
    // no sound device open there are no channels, and this does nothing.
    Mix_HaltChannel(-1);
    for (int key = 0; key < 256; ++key) pf::SetKeyHeld(key, false);

    RemoveStartFolder();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brindlewood-start-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) StartFolder() = made;
    pf::SetProgramFolder(StartFolder());
    WriteValidSkin(StartFolder());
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
