// The character list window.
#include "frontend/frm_chars.h"

#include <array>
#include <string>
#include <utility>

#include "core/link.h"
#include "engine/sound.h"
#include "frontend/frm_login.h"
#include "frontend/front_window.h"
#include "frontend/menu_request.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/frm_chat.h"

namespace forms {

namespace {

// Shows the account's character slots and the details of the one selected. The details sit in
// hidden lists that run in parallel, one list per detail and one row per slot, and a click on the
// visible list copies one row of them into the labels and picks the portrait. The buttons empty
// those lists before they send a request or go back to the login window. A timer meanwhile reads
// the selected row's sprite number and draws two walking frames in turn.
constexpr const char* kTitle = "Brindlewood";
constexpr long kSlots = 3;
// Both the side of the drawn square and the height of a row in the sprite sheet.
constexpr int kSpriteCell = 32;
// The two walking frames of a sprite row, by their left edge in the sheet.
constexpr int kFirstWalkFrameX = 96;
// Counted from 0, the frames are cells 3 and 5 of the row: 3 * 32 = 96 and 5 * 32 = 160.
constexpr int kSecondWalkFrameX = 160;
constexpr int kEnterKey = 13;

// Race portraits by class name; the match is exact, as the server spells its classes.
constexpr std::array<std::pair<const char*, const char*>, 12> kPortraits = {{
    {"Human", "orvane.gif"},
    {"Elf", "Lirreth.gif"},
    {"Dwarf", "dwarf.gif"},
    {"Halfling", "halfling.gif"},
    {"Faerie", "human1.gif"},
    {"Undead", "Priest.gif"},
    {"Orc", "orc.gif"},
    {"Troll", "troll2.gif"},
    {"Vampire", "magecolor.gif"},
    {"Ogre", "Grummok.gif"},
    {"Angel", "angel.gif"},
    {"Shapeshifter", "preistcolor.gif"},
}};

// Returns null for a class without a portrait, which the caller takes as the sign of an unknown or
// empty slot.
const char* PortraitOf(const std::string& className) {
    for (const auto& [name, file] : kPortraits) {
        if (className == name) return file;
    }
    return nullptr;
}

// Layout: the portrait panel and the value column on the left, the sprite, the list and the
// buttons on the right.
constexpr int kValueTop = 232;
constexpr int kValueRow = 20;
constexpr int kCaptionLeft = 24;
constexpr int kValueLeft = 136;
// Values span 136 to 216 and are right aligned, so they end 8 pixels inside the portrait frame's
// right edge at 16 + 208 = 224.
constexpr int kValueWidth = 80;

// Shared by the values and their captions so that both stay on one line. Row 0 lies at 232 and row
// 11 at 232 + 11 * 20 = 452, which still fits the client height of 497.
int ValueTop(int row) {
    return kValueTop + row * kValueRow;
}

void StyleValue(pf::Label& label) {
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.SetForeColor(Qt::white);
    label.SetFont("Verdana", 8.25, true);
}

}  // namespace

frmChars::frmChars(pf::FormKey)
    : pf::Form("frmChars"),
      fraAvatar(this, "fraAvatar", 16, 16, 208, 208),
      picAvatar(&fraAvatar, "picAvatar", 8, 8, 192, 192),
      fraCharacter(this, "fraCharacter", 352, 16, 64, 64),
      picCharacter(&fraCharacter, "picCharacter", 16, 16, 32, 32),
      lstChars(this, "lstChars", 256, 96, 264, 64),
      picUseChar(this, "picUseChar", 312, 176, 152, 48),
      picNewChar(this, "picNewChar", 312, 232, 152, 48),
      picDelChar(this, "picDelChar", 312, 288, 152, 48),
      picCancel(this, "picCancel", 312, 344, 152, 48),
      lblClass(this, "lblClass", kValueLeft, 0, kValueWidth, 17, "0"),
      lblSex(this, "lblSex", kValueLeft, ValueTop(0), kValueWidth, 17, "Sex"),
      lblSKILL20(this, "lblSKILL20", kValueLeft, ValueTop(1), kValueWidth, 17, "0"),
      lblSTR(this, "lblSTR", kValueLeft, ValueTop(2), kValueWidth, 17, "0"),
      lblDEF(this, "lblDEF", kValueLeft, ValueTop(3), kValueWidth, 17, "0"),
      lblDEXTERITY(this, "lblDEXTERITY", kValueLeft, ValueTop(4), kValueWidth, 17, "0"),
      lblSPEED(this, "lblSPEED", kValueLeft, ValueTop(5), kValueWidth, 17, "0"),
      lblENDURANCE(this, "lblENDURANCE", kValueLeft, ValueTop(6), kValueWidth, 17, "0"),
      lblCHARISMA(this, "lblCHARISMA", kValueLeft, ValueTop(7), kValueWidth, 17, "0"),
      lblMAGI(this, "lblMAGI", kValueLeft, ValueTop(8), kValueWidth, 17, "0"),
      lblINTELLIGENCE(this, "lblINTELLIGENCE", kValueLeft, ValueTop(9), kValueWidth, 17, "0"),
      lblHP(this, "lblHP", kValueLeft, ValueTop(10), kValueWidth, 17, "0"),
      lblMP(this, "lblMP", kValueLeft, ValueTop(11), kValueWidth, 17, "0"),
      lstName(this, "lstName", 0, 0, 1, 1),
      lstClass(this, "lstClass", 0, 0, 1, 1),
      lstLevel(this, "lstLevel", 0, 0, 1, 1),
      lstSex(this, "lstSex", 0, 0, 1, 1),
      lstAlign(this, "lstAlign", 0, 0, 1, 1),
      lstSTR(this, "lstSTR", 0, 0, 1, 1),
      lstDef(this, "lstDef", 0, 0, 1, 1),
      lstDex(this, "lstDex", 0, 0, 1, 1),
      lstSpe(this, "lstSpe", 0, 0, 1, 1),
      lstEnd(this, "lstEnd", 0, 0, 1, 1),
      lstCha(this, "lstCha", 0, 0, 1, 1),
      lstMAG(this, "lstMAG", 0, 0, 1, 1),
      lstInt(this, "lstInt", 0, 0, 1, 1),
      lstHP(this, "lstHP", 0, 0, 1, 1),
      lstMP(this, "lstMP", 0, 0, 1, 1),
      lstSprite(this, "lstSprite", 0, 0, 1, 1),
      tmrSprite(this, "tmrSprite", 400, true) {
    SetCaption("Brindlewood 2D RPG (Characters)");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, false);
    SetBlackBackground(*this);

    // Never shown, but still needed: lstChars_Click puts the class name here and reads it back to
    // look up the portrait.
    lblClass.SetVisible(false);
    for (pf::Label* label :
         {&lblSex, &lblSKILL20, &lblSTR, &lblDEF, &lblDEXTERITY, &lblSPEED, &lblENDURANCE,
          &lblCHARISMA, &lblMAGI, &lblINTELLIGENCE, &lblHP, &lblMP})
        StyleValue(*label);
    // The order has to match the ValueTop rows given to the labels above: row 1, Alignment,
    // belongs to lblSKILL20, and row 11, Mana Points, to lblMP. A new row needs an entry here, a
    // label and a higher loop limit.
    const char* const captions[] = {"Sex",       "Alignment",    "Strength",  "Defense",
                                    "Dexterity", "Speed",        "Endurance", "Charisma",
                                    "Magic",     "Intelligence", "Hitpoints", "Mana Points"};
    for (int row = 0; row < 12; ++row) {
        std::string name = "lblCaption(" + std::to_string(row) + ")";
        auto caption = std::make_unique<pf::Label>(this, name.c_str(), kCaptionLeft, ValueTop(row),
                                                   kValueLeft - kCaptionLeft, 17, captions[row]);
        caption->SetForeColor(Qt::white);
        caption->SetFont("Verdana", 8.25, true);
        // captions_ takes ownership; without it each caption would be destroyed at the end of its
        // loop pass.
        captions_.push_back(std::move(caption));
    }

    // An empty portrait or sprite shows the box's ground, not a missing-picture caption.
    picAvatar.SetBackColor(Qt::black);
    picAvatar.SetOutlineText(" ");
    picCharacter.SetBackColor(Qt::black);
    picCharacter.SetOutlineText(" ");
    picUseChar.SetOutlineText("Use");
    picNewChar.SetOutlineText("New");
    picDelChar.SetOutlineText("Delete");
    picCancel.SetOutlineText("Cancel");

    // The same sixteen lists appear in EmptyDetails. A detail list added to only one of the two
    // places would either show up in the window or keep old rows.
    for (pf::ListBox* list :
         {&lstName, &lstClass, &lstLevel, &lstSex, &lstAlign, &lstSTR, &lstDef, &lstDex, &lstSpe,
          &lstEnd, &lstCha, &lstMAG, &lstInt, &lstHP, &lstMP, &lstSprite})
        list->SetVisible(false);

    lstChars.Click = [this] { lstChars_Click(); };
    lstChars.DblClick = [this] { lstChars_DblClick(); };
    lstChars.KeyDown = [this](int& keyCode, int shift) { lstChars_KeyDown(keyCode, shift); };
    picUseChar.Click = [this] { picUseChar_Click(); };
    picNewChar.Click = [this] { picNewChar_Click(); };
    picDelChar.Click = [this] { picDelChar_Click(); };
    picCancel.Click = [this] { picCancel_Click(); };
    tmrSprite.Tick = [this] { tmrSprite_Timer(); };
    CentreOnScreen(*this);
}

void frmChars::Form_Load() {
    pf::LoadFormPicture(*this, "graphics\\bg.jpg");
    picUseChar.LoadPicture("graphics\\Use.gif");
    picNewChar.LoadPicture("graphics\\NewChar.gif");
    picDelChar.LoadPicture("graphics\\DelChar.gif");
    picCancel.LoadPicture("graphics\\Cancel.gif");
}

// Clears the hidden lists only. lstChars keeps its rows and its selection, and the labels keep
// their text until the next click on the list.
void frmChars::EmptyDetails() {
    for (pf::ListBox* list :
         {&lstName, &lstClass, &lstLevel, &lstSex, &lstAlign, &lstSTR, &lstDef, &lstDex, &lstSpe,
          &lstEnd, &lstCha, &lstMAG, &lstInt, &lstHP, &lstMP, &lstSprite})
        list->Clear();
}

// Recognises an empty slot by its text in the visible list, so that text has to equal
// kEmptyCharacterSlot exactly. A result of 0 means no room for a new character, and kSlots means
// none to delete.
long frmChars::EmptySlots() const {
    long empty = 0;
    for (long i = 0; i < kSlots; ++i) {
        if (lstChars.List(i) == kEmptyCharacterSlot) ++empty;
    }
    return empty;
}

void frmChars::lstChars_Click() {
    // Is negative when nothing is selected; the search is then skipped and the same index goes on
    // to the detail lists.
    long selected = lstChars.ListIndex();
    // Two empty slots read alike and hold alike details, so the first equal entry stands for both.
    long slot = selected;
    if (selected >= 0) {
        std::string text = lstChars.List(selected);
        // Stops at the shorter of the slot count and the rows present. With one character followed
        // by two empty slots, selecting row 2 matches at row 1, and the details of row 1 are
        // shown.
        for (long i = 0; i < kSlots && i < lstChars.ListCount(); ++i) {
            if (lstChars.List(i) == text) {
                slot = i;
                break;
            }
        }
    }

    lblClass.SetCaption(lstClass.List(slot));
    lblSKILL20.SetCaption(lstAlign.List(slot));
    lblSTR.SetCaption(lstSTR.List(slot));
    lblDEF.SetCaption(lstDef.List(slot));
    lblDEXTERITY.SetCaption(lstDex.List(slot));
    lblSPEED.SetCaption(lstSpe.List(slot));
    lblENDURANCE.SetCaption(lstEnd.List(slot));
    lblCHARISMA.SetCaption(lstCha.List(slot));
    lblMAGI.SetCaption(lstMAG.List(slot));
    lblINTELLIGENCE.SetCaption(lstInt.List(slot));
    lblHP.SetCaption(lstHP.List(slot));
    lblMP.SetCaption(lstMP.List(slot));

    std::string sex = lstSex.List(slot);
    // Any other value leaves the caption as it was.
    if (sex == "0") lblSex.SetCaption("Male");
    if (sex == "1") lblSex.SetCaption("Female");

    if (const char* portrait = PortraitOf(lblClass.Caption())) {
        picAvatar.LoadPicture(std::string("avatars\\pictures\\") + portrait);
    } else {
        // Overrides the sex set just above, so this test has to come after it: an empty slot reads
        // Unknown even if its sex is stored as "0".
        lblSex.SetCaption("Unknown");
        picAvatar.ClearPicture();
    }
}

void frmChars::lstChars_DblClick() {
    picUseChar_Click();
}

// Enter in the list does the same as the Use button and a double click.
void frmChars::lstChars_KeyDown(int& keyCode, int) {
    if (keyCode == kEnterKey) picUseChar_Click();
}

// The details are emptied and the music stopped at once, while the request itself is posted for
// later. The posted function captures nothing, so it does not depend on this window when it runs.
void frmChars::picUseChar_Click() {
    EmptyDetails();
    StopMidi();
    // The server's answer leads into the game, which runs for the rest of the program: the request
    // runs once the click or key that asked has returned.
    pf::PostEvent([] { RunMenuRequest(kRequestUseChar); });
}

void frmChars::picNewChar_Click() {
    // Tested before anything is cleared, so a refusal leaves the details in place.
    if (EmptySlots() == 0) {
        pf::MsgBox("You have no empty character slots!", pf::Buttons::Ok, pf::Icon::Information,
                   kTitle);
        return;
    }
    EmptyDetails();
    RunMenuRequest(kRequestClasses);
}

void frmChars::picDelChar_Click() {
    // Refuses only when all three slots are empty; with at least one character the question
    // follows.
    if (EmptySlots() == kSlots) {
        pf::MsgBox("You don't have any characters to delete!", pf::Buttons::Ok,
                   pf::Icon::Information, kTitle);
        return;
    }
    // Any answer but Yes returns before the details are emptied, so the window goes on as before.
    if (pf::MsgBox("Are you sure you wish to delete this character?", pf::Buttons::YesNo,
                   pf::Icon::None, kTitle) != pf::Answer::Yes)
        return;
    EmptyDetails();
    RunMenuRequest(kRequestDeleteChar);
}

// The window is hidden, not unloaded, so it has to be emptied here or the old account's details
// would still be in it.
void frmChars::picCancel_Click() {
    CloseConnection();
    EmptyDetails();
    ::frmLogin().Show();
    Hide();
}

void frmChars::tmrSprite_Timer() {
    ++SpriteTick;
    // An error inside skips only this frame's drawing. The counter is handled outside, so the two
    // frames keep alternating.
    pf::PassOverErrors([this] {
        // The selection is read at every tick, so a newly selected character's sprite appears at
        // the next tick without any call from lstChars_Click.
        std::string sprite = lstSprite.List(lstChars.ListIndex());
        if (sprite.empty()) {
            picCharacter.ClearPicture();
            // Leaves only the inner function; the counter below is still brought back.
            return;
        }
        // A sprite number that is no number, or whose row lies beyond any sheet, skips the frame.
        std::int32_t top = rt::ToInt32(rt::StrictNumber(sprite) * kSpriteCell);
        // The counter was raised before this, so it is 1 for the first frame and 2 for the second.
        // Sprite 4 in the first frame is copied from left 96, top 4 * 32 = 128.
        int left = SpriteTick == 1 ? kFirstWalkFrameX : kSecondWalkFrameX;
        picCharacter.BitBlt(0, 0, kSpriteCell, kSpriteCell, ::frmChat().picSprites.Picture(), left,
                            top);
    });
    // Going back to 0 after 2 makes the next tick 1 again, which closes the cycle of two frames.
    if (SpriteTick > 1) SpriteTick = 0;
}

}  // namespace forms

forms::frmChars& frmChars() {
    return pf::Use<forms::frmChars>();
}
