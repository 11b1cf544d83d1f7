// The character list: the account's three character slots, from which the player plays one,
// creates one or deletes one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/picture.h"
#include "platform/timer.h"

// The entry of a slot without a character, as the server's list is turned into entries.
inline constexpr const char* kEmptyCharacterSlot = "  <  Empty Character Slot  >  ";

namespace forms {

class frmChars : public pf::Form {
public:
    explicit frmChars(pf::FormKey);

    // The portrait panel and the sprite's frame.
    pf::Frame fraAvatar;
    pf::PictureBox picAvatar;
    pf::Frame fraCharacter;
    pf::PictureBox picCharacter;

    // One entry per slot, in slot order: entry 0 is slot 1.
    pf::ListBox lstChars;

    pf::PictureBox picUseChar;
    pf::PictureBox picNewChar;
    pf::PictureBox picDelChar;
    pf::PictureBox picCancel;

    // The selected slot's details. lblClass stays hidden: it only chooses the portrait.
    pf::Label lblClass;
    pf::Label lblSex;
    pf::Label lblSKILL20;
    pf::Label lblSTR;
    pf::Label lblDEF;
    pf::Label lblDEXTERITY;
    pf::Label lblSPEED;
    pf::Label lblENDURANCE;
    pf::Label lblCHARISMA;
    pf::Label lblMAGI;
    pf::Label lblINTELLIGENCE;
    pf::Label lblHP;
    pf::Label lblMP;

    // The details of the three slots, one value per slot at the slot's entry index, filled by the
    // server's character list. Never shown.
    pf::ListBox lstName;
    pf::ListBox lstClass;
    pf::ListBox lstLevel;
    pf::ListBox lstSex;
    pf::ListBox lstAlign;
    pf::ListBox lstSTR;
    pf::ListBox lstDef;
    pf::ListBox lstDex;
    pf::ListBox lstSpe;
    pf::ListBox lstEnd;
    pf::ListBox lstCha;
    pf::ListBox lstMAG;
    pf::ListBox lstInt;
    pf::ListBox lstHP;
    pf::ListBox lstMP;
    pf::ListBox lstSprite;

    // Walks the selected slot's sprite, from the window's creation to the end of the program.
    pf::Timer tmrSprite;

    void lstChars_Click();
    void lstChars_DblClick();
    void lstChars_KeyDown(int& keyCode, int shift);
    void picUseChar_Click();
    void picNewChar_Click();
    void picDelChar_Click();
    void picCancel_Click();
    void tmrSprite_Timer();

protected:
    void Form_Load() override;

private:
    // Empties the sixteen detail lists: the next character list appends to them.
    void EmptyDetails();
    // Number of the entries 0 to 2 that are empty slots.
    long EmptySlots() const;

    std::vector<std::unique_ptr<pf::Label>> captions_;
    // Which of the two walking frames the timer draws next.
    std::int32_t SpriteTick = 0;
};

}  // namespace forms

forms::frmChars& frmChars();
