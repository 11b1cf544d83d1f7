// The game window's input: every key previewed for the held-key flags and the hotkeys, clicks on
// the play area for the searches and the action menu, and the focus kept on the chat line.
#include <QEvent>
#include <QObject>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "core/content.h"
#include "core/players.h"
#include "core/settings.h"
#include "core/world_messages.h"
#include "editors/map_editing.h"
#include "engine/chat_line.h"
#include "engine/chat_output.h"
#include "engine/game_loop.h"
#include "engine/movement.h"
#include "engine/play_clock.h"
#include "engine/spell_casting.h"
#include "engine/world_actions.h"
#include "platform/controls.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "windows/frm_debug.h"
#include "windows/frm_vx.h"
#include "windows/item_pictures.h"

namespace forms {

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyF1 = 112;
constexpr int kKeyF2 = 113;
constexpr int kKeyF3 = 114;
constexpr int kKeyF4 = 115;
constexpr int kKeyF5 = 116;
constexpr int kKeyF8 = 119;
constexpr int kKeyF9 = 120;
constexpr int kKeyF11 = 122;

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
// The action menu opens at the click moved by these, in the window's coordinates.
constexpr int kMenuOffsetX = 256;
constexpr int kMenuOffsetY = 32;

constexpr long kDebugAccess = 6;

// Drinks the first potion of the kind in the inventory; without one nothing happens.
void DrinkPotion(std::uint8_t type, const char* line) {
    const Player& own = Players(OwnIndex);
    for (long slot = 1; slot <= InventorySlots; ++slot) {
        long item = own.Inventory(slot).ItemNum;
        if (item < 1 || item > 1500 || Items(item).Type != type) continue;
        SendUseItem(static_cast<std::int32_t>(slot));
        AddFightText(line, 14);
        forms::frmVX& vx = ::frmVX();
        for (long i = 0; i <= 24; ++i) vx.InvPic(i).ClearPicture();
        DrawItemPictures();
        return;
    }
}

// The spell slot memorised for F5..F8 (n 1..4); 0 when the setting is missing, not a number or
// outside the spell book, which the cast answers as an empty slot.
long MemorisedSpellSlot(int n) {
    std::string text = ReadIniValue("CHARDATA", "Spell" + std::to_string(n), SetupIniPath());
    double value = 0;
    try {
        value = rt::RoundHalfEven(rt::StrictNumber(text));
    } catch (const rt::Error&) {
        return 0;
    }
    if (value < 1 || value > SpellSlots) return 0;
    return static_cast<long>(value);
}

// F1 repeats these entries of the action menu; "Bind" is recorded but not repeated.
void RepeatLastAction(forms::frmVX& vx) {
    const std::string hotkey = rt::Trim(ReadIniValue("SETUP", "Hotkey", SetupIniPath()));
    const std::pair<const char*, pf::Menu*> entries[] = {
        {"Gamble", &vx.mnuGamble}, {"Scan", &vx.mnuScan},   {"Pickpocket", &vx.mnuPickPock},
        {"Smith", &vx.mnuSmith},   {"Sleep", &vx.mnuSleep}, {"Mine", &vx.mnuMine},
        {"Fish", &vx.mnuFish}};
    for (const auto& [name, entry] : entries) {
        if (hotkey == name) {
            entry->PerformClick();
            return;
        }
    }
}

// Passes the events of one widget to a handler and lets them go on as usual.
class BoxWatcher : public QObject {
public:
    BoxWatcher(QObject* owner, std::function<void(QEvent::Type)> handler)
        : QObject(owner), handler_(std::move(handler)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        handler_(event->type());
        return false;
    }

private:
    std::function<void(QEvent::Type)> handler_;
};

}  // namespace

void frmVX::WireInputEvents() {
    txtSayMsg.KeyPress = [this](int& keyAscii) { txtSayMsg_KeyPress(keyAscii); };
    picScreen.MouseDown = [this](int button, int shift, int x, int y) {
        picScreen_MouseDown(button, shift, x, y);
    };
    picScreen.MouseMove = [this](int button, int shift, int x, int y) {
        picScreen_MouseMove(button, shift, x, y);
    };
    picScreen.GotFocus = [this] { picScreen_GotFocus(); };
    // The rich text boxes carry no control events of their own: their focus and clicks are
    // watched here.
    txtDefault.installEventFilter(new BoxWatcher(this, [this](QEvent::Type type) {
        if (type == QEvent::FocusIn) pf::RunHandler(this, [this] { txtDefault_GotFocus(); });
    }));
    txtPmChat.viewport()->installEventFilter(new BoxWatcher(this, [this](QEvent::Type type) {
        if (type == QEvent::MouseButtonRelease) pf::RunHandler(this, [this] { txtPmChat_Click(); });
    }));
}

void frmVX::Form_KeyDown(int& keyCode, int shift) {
    UpdateKeyState(true, keyCode, shift);
    RunHotkey(keyCode);
}

void frmVX::Form_KeyUp(int& keyCode, int shift) {
    UpdateKeyState(false, keyCode, shift);
    if (keyCode != kKeyF11 || !Players.InRange(OwnIndex)) return;
    if (StaffAccess() == kDebugAccess) {
        if (!::frmDebug().Visible()) ::frmDebug().Show();
    } else {
        ::frmDebug().Hide();
    }
}

// Every character goes to the chat line's handler first: Enter sends the chat line, Escape opens
// the logout box wherever the focus is.
void frmVX::Form_KeyPress(int& keyAscii) {
    HandleKeyPress(keyAscii);
}

// The single-line box would beep at Enter; the line itself is sent by the window's key press.
void frmVX::txtSayMsg_KeyPress(int& keyAscii) {
    if (keyAscii == kKeyEnter) keyAscii = 0;
}

void frmVX::RunHotkey(int keyCode) {
    // Before play there is no own row for the hotkeys to act on.
    if (!Players.InRange(OwnIndex)) return;
    if (keyCode == kKeyF9) {
        if (StaffAccess() != 0) {
            ShowAdminPanel();
            AddChatText("You are viewing Adminpanel.", 3);
        }
        CharStats.SetVisible(false);
        picPlayerSpells.SetVisible(false);
        Training.SetVisible(false);
        SkillList.SetVisible(false);
    }
    if (keyCode == kKeyF2) DrinkPotion(kItemPotionAddHp, "You drink a healing potion...");
    if (keyCode == kKeyF3) DrinkPotion(kItemPotionAddMp, "You drink a magic potion...");
    if (keyCode == kKeyF4) DrinkPotion(kItemPotionAddSp, "You drink a stamina potion...");
    if (keyCode >= kKeyF5 && keyCode <= kKeyF8) {
        CastFromSpellSlot(MemorisedSpellSlot(keyCode - kKeyF5 + 1));
    }
    if (keyCode == kKeyF1) RepeatLastAction(*this);
}

// While the map editor is open a click paints and searches nothing.
void frmVX::picScreen_MouseDown(int button, int shift, int x, int y) {
    EditMapTile(button, shift, static_cast<float>(x), static_cast<float>(y));
    if (MapEditing) return;
    if (button == kRightButton) {
        SendSearchRight(button, shift, static_cast<float>(x), static_cast<float>(y));
        pf::PopupMenu(mnuActionMenu, *this, x + kMenuOffsetX, y + kMenuOffsetY);
    } else if (button == kLeftButton) {
        SendSearch(button, shift, static_cast<float>(x), static_cast<float>(y));
    }
}

// Dragging with a button held paints every cell the pointer crosses.
void frmVX::picScreen_MouseMove(int button, int shift, int x, int y) {
    EditMapTile(button, shift, static_cast<float>(x), static_cast<float>(y));
}

// The chat line keeps the focus through play.
void frmVX::picScreen_GotFocus() {
    txtSayMsg.SetFocus();
}

void frmVX::txtDefault_GotFocus() {
    if (txtSayMsg.Enabled()) txtSayMsg.SetFocus();
}

void frmVX::txtPmChat_Click() {
    txtSayMsg.SetFocus();
}

}  // namespace forms

void CastFromSpellSlot(long Slot) {
    Player& own = Players(OwnIndex);
    if (GetPlayerSP(OwnIndex) < 2) {
        AddFightText("Cannot Cast Spells while Exhausted!", 12);
        return;
    }
    if (Slot < 1 || Slot > SpellSlots || own.SpellSlot(Slot) < 1) {
        AddFightText("No spell here.", 12);
        return;
    }
    if (!MorePassedThan(own.AttackTimer, 1000)) return;
    if (own.Moving != 0) {
        AddFightText("Cannot cast while walking!", 12);
        return;
    }
    own.LastCastSpell = own.SpellSlot(Slot);
    CastSpell(OwnIndex, Slot);
    // A refused cast holds the player all the same.
    own.Attacking = 1;
    own.AttackTimer = StampNow();
    own.Casting = 1;
}
