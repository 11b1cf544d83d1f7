// The account and character list messages.
#include "dispatch/login_messages.h"

#include <array>
#include <string>

#include "core/players.h"
#include "engine/game_loop.h"
#include "frontend/frm_chars.h"
#include "frontend/frm_main_menu.h"
#include "frontend/frm_send_get_data.h"
#include "frontend/menu_request.h"
#include "frontend/status.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"

namespace {

constexpr const char* kTitle = "Brindlewood";

constexpr long kSlots = 3;
constexpr long kSlotFields = 16;

// Shown in front of the name from level 100 on, by the character's alignment.
constexpr long kTitleLevel = 100;
constexpr long kGoodAlignment = 50;

// The hidden lists, entry k of each belonging to entry k of the character list.
std::array<pf::ListBox*, 16> HiddenLists(forms::frmChars& window) {
    return {&window.lstSTR, &window.lstName,  &window.lstLevel, &window.lstDef,
            &window.lstDex, &window.lstCha,   &window.lstEnd,   &window.lstHP,
            &window.lstInt, &window.lstMAG,   &window.lstMP,    &window.lstSex,
            &window.lstSpe, &window.lstAlign, &window.lstClass, &window.lstSprite};
}

std::string Text(std::int32_t value) {
    return rt::NumberText(static_cast<long long>(value));
}

}  // namespace

// The player goes back to the main menu from wherever the request was made, the game included. The
// menu is the answer even when the reason cannot be read.
Next HandleAlertMsg(const Fields& fields) {
    if (frmVX().Visible()) frmVX().Hide();
    ShowRequestAnswer(frmMainMenu());
    pf::MsgBox(std::string(fields.Text(1)), pf::Buttons::Ok, pf::Icon::Information, kTitle);
    return Next::End;
}

// The hidden lists are emptied with the visible one, so that entry k of each always belongs to
// slot k of the list shown, however many lists the server sends in a row.
Next HandleAllChars(const Fields& fields) {
    forms::frmChars& window = frmChars();
    ShowRequestAnswer(window);
    window.lstChars.Clear();
    for (pf::ListBox* list : HiddenLists(window)) list->Clear();
    for (long slot = 1; slot <= kSlots; ++slot) {
        long n = kSlotFields * (slot - 1) + 1;
        std::string name(fields.Text(n));
        std::string className(fields.Text(n + 1));
        std::int32_t level = fields.Long(n + 2);
        std::int32_t def = fields.Long(n + 3);
        std::int32_t str = fields.Long(n + 4);
        std::int32_t cha = fields.Long(n + 5);
        std::int32_t dex = fields.Long(n + 6);
        std::int32_t end = fields.Long(n + 7);
        std::int32_t hp = fields.Long(n + 8);
        std::int32_t intelligence = fields.Long(n + 9);
        std::int32_t mag = fields.Long(n + 10);
        std::int32_t mp = fields.Long(n + 11);
        std::int32_t sex = fields.Long(n + 12);
        std::int32_t spe = fields.Long(n + 13);
        std::int32_t align = fields.Long(n + 14);
        std::int32_t sprite = fields.Long(n + 15);
        if (rt::Trim(name).empty()) {
            window.lstChars.AddItem(kEmptyCharacterSlot);
            for (pf::ListBox* list : HiddenLists(window)) list->AddItem("0");
            continue;
        }
        std::string title;
        if (level >= kTitleLevel) title = align < kGoodAlignment ? "DarKnight " : "Brindlewood ";
        window.lstChars.AddItem(title + name + " a level " + Text(level) + " " + className);
        window.lstSTR.AddItem(Text(str));
        window.lstName.AddItem(name);
        window.lstLevel.AddItem(Text(level));
        window.lstDef.AddItem(Text(def));
        window.lstDex.AddItem(Text(dex));
        window.lstCha.AddItem(Text(cha));
        window.lstEnd.AddItem(Text(end));
        window.lstHP.AddItem(Text(hp));
        window.lstInt.AddItem(Text(intelligence));
        window.lstMAG.AddItem(Text(mag));
        window.lstMP.AddItem(Text(mp));
        window.lstSex.AddItem(Text(sex));
        window.lstSpe.AddItem(Text(spe));
        window.lstAlign.AddItem(Text(align));
        window.lstClass.AddItem(className);
        window.lstSprite.AddItem(Text(sprite));
    }
    RunStep([&] { window.lstChars.SetListIndex(0); });
    RunStep([&] { window.lstChars.SetFocus(); });
    return Next::End;
}

// A row outside the player table is refused before anything changes: every pass of the game loop
// would otherwise report it again from each step that reads the own row. The acceptance does not
// end the request's wait: the game data and "ingame" follow, and a link lost before the game
// screen shows leaves the player nothing to wait for.
Next HandleLoginOk(const Fields& fields) {
    std::int32_t row = fields.Long(1);
    if (!Players.InRange(row)) rt::Raise(rt::kSubscript);
    OwnIndex = row;
    LoginIndex = OwnIndex;
    frmSendGetData().Show();
    frmChars().Hide();
    SetStatusCaption("Receiving game data...");
    return Next::End;
}

// Every later message is handled inside the game loop's waits. A new login after "alertmsg" in
// play enters the game screen again while the first loop still runs, and that loop serves the new
// play: nesting a loop for each repeated "ingame" would let a server exhaust the stack.
Next HandleInGame(const Fields&) {
    GameActive = -1;
    EnterGame();
    if (GameLoopDepth() == 0) GameLoop();
    GameLoopState entry;
    StartGameLoop(entry);
    return Next::End;
}
