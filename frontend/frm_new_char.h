// The new character window: name, sex, race and look of a character to create, with a preview of
// its sprite, the race's base values and a description of the race.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"

namespace forms {

class frmNewChar : public pf::Form {
public:
    explicit frmNewChar(pf::FormKey);

    // The window's title, drawn with the window.
    pf::Image imgTitle;
    pf::Label lblNotice;
    pf::TextBox txtName;
    // The preview of the sprite that Add sends.
    pf::PictureBox picSprite;
    // The look: 0 to 2.
    pf::ScrollBar scrlPic;
    pf::OptionButton optMale;
    pf::OptionButton optFemale;
    // The class names of Classes in index order: the list index is the class index.
    pf::ComboBox cmbClass;
    pf::Label lblSKILL20;
    pf::MultiLineTextBox txtDescript;

    // The chosen class's base values.
    pf::Label lblDEF;
    pf::Label lblDEXTERITY;
    pf::Label lblINTELLIGENCE;
    pf::Label lblCHARISMA;
    pf::Label lblSPEED;
    pf::Label lblSTR;
    pf::Label lblENDURANCE;
    pf::Label lblMAGI;
    pf::Label lblHP;
    pf::Label lblMP;
    // Written by the server's class list with the first class's stamina; not part of the window's
    // face, so it stays hidden.
    pf::Label lblSP;

    pf::PictureBox picAddChar;
    pf::PictureBox picCancel;

    void cmbClass_Click();
    void optMale_Click();
    void optFemale_Click();
    void scrlPic_Change();
    void picAddChar_Click();
    void picCancel_Click();

    // Draws the sprite of the chosen class, look and sex: `SexOffset` is 0 for male, 3 for female.
    void DrawSpritePreview(std::uint8_t SexOffset);

protected:
    void Form_Load() override;

private:
    void RedrawPreview();

    std::vector<std::unique_ptr<pf::Label>> captions_;
};

}  // namespace forms

forms::frmNewChar& frmNewChar();

// A class value as the window shows it: a blank before values of 0 and above, the minus sign in
// that place otherwise.
std::string ClassValueText(std::int32_t value);

// The description of a race by its class name (exact match); empty for a name the game does not
// describe.
std::string RaceDescription(const std::string& className);

// Whether the window takes a character name as typed: not a number, and only characters 32 to 126.
bool CharacterNameValid(const std::string& trimmedName);
