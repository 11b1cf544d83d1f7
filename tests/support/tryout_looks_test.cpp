// The try-out world's looks: a right-click on the own figure, a wolf, an item on the meadow or an
// inventory item, answered as the client's popups read them.
#include "tryout/tryout_looks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>

#include "core/players.h"
#include "dispatch/dispatcher.h"
#include "support/temp_folder.h"
#include "tryout/scripted_server.h"
#include "windows/frm_item_info.h"

namespace testsupport {
namespace {

// The frames handed to the dispatcher one by one, as the link cuts them.
void Dispatch(const std::string& frames) {
    // Collects characters up to each terminator; text after the last terminator is never handed
    // over.
    std::string message;
    for (char c : frames) {
        if (c == ScriptedServer::kEnd) {
            HandleServerMessage(message);
            message.clear();
        } else {
            message += c;
        }
    }
}

// Hidden popups are skipped, so only windows on screen count. Qt promises no order for its
// top-level windows, which is why the caller sorts the names.
std::vector<std::string> PopupNames() {
    std::vector<std::string> names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* popup = dynamic_cast<forms::frmItemInfo*>(window);
        if (popup && popup->Visible()) names.push_back(popup->IName.Caption());
    }
    return names;
}

TEST(TryoutLooks, RightClicksAnswerWithThePopupsOfWhatIsThere) {
    TempFolder folder;
    folder.UseAsProgramFolder();
    OwnIndex = TryoutWorld::kOwnRow;
    TryoutWorld world;
    // The gold popup must show this amount further down, as "Currency (300)".
    world.gold = 300;
    const int x = TryoutWorld::kStartX;
    const int y = TryoutWorld::kStartY;
    // Holds the world by reference and asks from the start position, so every look is answered
    // from the same state.
    auto look = [&](const std::string& name, std::vector<std::string> fields) {
        return TryoutLooks::Answer(name, fields, world, x, y);
    };
    EXPECT_TRUE(TryoutLooks::Handles("search_right"));
    EXPECT_TRUE(TryoutLooks::Handles("requestitemstat"));
    EXPECT_FALSE(TryoutLooks::Handles("search"));

    // Nothing to see on bare grass or in an empty slot.
    EXPECT_EQ(look("search_right", {"11", "7"}), "");
    // An empty answer means no frame at all, so no popup would open for slot 3 or slot 26.
    EXPECT_EQ(look("requestitemstat", {"3", "1"}), "");
    EXPECT_EQ(look("requestitemstat", {"26", "1"}), "");
    EXPECT_NE(look("search_right", {"15", "8"}).find("You see Meadow Herb."), std::string::npos);

    // Class and worn-equipment data go in ahead of the looks, since the popups are expected to say
    // "Human" and "Weapon (worn)".
    Dispatch(TryoutWorld::ClassesData() + world.belongings.WornEq());
    // Four looks follow: the own figure on its start tile, the wolf at (6, 9), then inventory
    // slots 1 and 5, the staff and the gold.
    Dispatch(look("search_right", {std::to_string(x), std::to_string(y)}));
    Dispatch(look("search_right", {"6", "9"}));
    Dispatch(look("requestitemstat", {"1", "1"}));
    Dispatch(look("requestitemstat", {"5", "1"}));
    std::vector<std::string> names = PopupNames();
    std::sort(names.begin(), names.end());
    // Comparing the full sorted list also catches a missing popup, a second one of the same name
    // or one left open from elsewhere.
    EXPECT_EQ(names, (std::vector<std::string>{"Gold", "Meadow Wolf", "Oak Staff", "Wren"}));
    // Checks only the popups it finds; a missing one is caught by the name list above, not here.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* popup = dynamic_cast<forms::frmItemInfo*>(window);
        if (!popup || !popup->Visible()) continue;
        std::string name = popup->IName.Caption();
        if (name == "Wren") {
            EXPECT_EQ(popup->IType.Caption(), "Human");
        }
        if (name == "Meadow Wolf") {
            EXPECT_EQ(popup->IType.Caption(), "Aggressive");
        }
        if (name == "Oak Staff") {
            EXPECT_EQ(popup->IType.Caption(), "Weapon (worn)");
            EXPECT_EQ(popup->IClass.Caption(), "Staff");
            EXPECT_EQ(popup->IDurability.Caption(), "Dur: 20 / 30");
        }
        if (name == "Gold") {
            EXPECT_EQ(popup->IType.Caption(), "Currency (300)");
        }
    }
}

}  // namespace
}  // namespace testsupport
