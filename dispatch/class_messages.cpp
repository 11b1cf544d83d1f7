// The class list messages.
#include "dispatch/class_messages.h"

#include <string>

#include "core/content.h"
#include "frontend/frm_new_char.h"
#include "frontend/menu_request.h"
#include "frontend/status.h"
#include "platform/runtime.h"

namespace {

// Fields of one class on the wire: the name, eleven values and twenty skills, and in the new
// character list the class's first sprite row.
constexpr long kClassFields = 32;
constexpr long kClassFieldsWithSprite = 33;

// The table is sized before any class is read: a count that does not fit leaves it as it was.
void RecreateClasses(const Fields& fields) {
    std::uint8_t highest = fields.Byte(1);
    ClassMax = highest;
    Classes.Redim(0, ClassMax);
}

// Stored field by field: a class cut short keeps what came before the missing field.
void ReadClass(const Fields& fields, long first, CharClass& charClass, bool withSprite) {
    charClass.Name = rt::FixedText(fields.Text(first), kNameLength);
    charClass.HP = fields.Long(first + 1);
    charClass.MP = fields.Long(first + 2);
    charClass.SP = fields.Long(first + 3);
    charClass.Str = fields.Long(first + 4);
    charClass.Def = fields.Long(first + 5);
    charClass.Speed = fields.Long(first + 6);
    charClass.Magi = fields.Long(first + 7);
    charClass.Dexterity = fields.Long(first + 8);
    charClass.Intelligence = fields.Long(first + 9);
    charClass.Endurance = fields.Long(first + 10);
    charClass.Charisma = fields.Long(first + 11);
    for (long skill = 1; skill <= 20; ++skill)
        charClass.Skill(skill) = fields.Long(first + 11 + skill);
    if (withSprite) charClass.Sprite = fields.Long(first + 32);
}

}  // namespace

// Every class is read before the window shows: a list the program cannot read is no answer, and
// the request goes on waiting.
Next HandleNewCharClasses(const Fields& fields) {
    RecreateClasses(fields);
    for (long i = 0; i <= ClassMax; ++i) {
        ReadClass(fields, 2 + kClassFieldsWithSprite * i, Classes(i), true);
    }
    forms::frmNewChar& window = frmNewChar();
    ShowRequestAnswer(window);
    window.cmbClass.Clear();
    for (long i = 0; i <= ClassMax; ++i) window.cmbClass.AddItem(rt::Trim(Classes(i).Name));
    RunStep([&] { window.cmbClass.SetListIndex(0); });
    const CharClass& first = Classes(0);
    window.lblHP.SetCaption(ClassValueText(first.HP));
    window.lblMP.SetCaption(ClassValueText(first.MP));
    window.lblSP.SetCaption(ClassValueText(first.SP));
    window.lblSTR.SetCaption(ClassValueText(first.Str));
    window.lblDEF.SetCaption(ClassValueText(first.Def));
    window.lblSPEED.SetCaption(ClassValueText(first.Speed));
    window.lblMAGI.SetCaption(ClassValueText(first.Magi));
    window.lblDEXTERITY.SetCaption(ClassValueText(first.Dexterity));
    window.lblINTELLIGENCE.SetCaption(ClassValueText(first.Intelligence));
    window.lblENDURANCE.SetCaption(ClassValueText(first.Endurance));
    window.lblCHARISMA.SetCaption(ClassValueText(first.Charisma));
    return Next::End;
}

Next HandleClassesData(const Fields& fields) {
    SetStatusCaption("Receiving game data... [8% Complete]");
    RecreateClasses(fields);
    SetStatusCaption("Receiving game data... [9% Complete]");
    for (long i = 0; i <= ClassMax; ++i) {
        ReadClass(fields, 2 + kClassFields * i, Classes(i), false);
    }
    SetStatusCaption("Receiving game data... [10% Complete]");
    return Next::End;
}
