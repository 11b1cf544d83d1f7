// The editors' record lists, the short record updates and the map list.
#pragma once

#include "dispatch/fields.h"

// Each fills the record chooser with every record of its table and sets its editing flag.
Next HandleItemEditor(const Fields& fields);
Next HandleNpcEditor(const Fields& fields);
Next HandleShopEditor(const Fields& fields);
Next HandleSignEditor(const Fields& fields);
Next HandleSpellEditor(const Fields& fields);

// Overwrite one record from its short form; items and NPCs lose the fields it does not carry.
Next HandleUpdateItem(const Fields& fields);
Next HandleUpdateNpc(const Fields& fields);
Next HandleUpdateShop(const Fields& fields);
Next HandleUpdateSign(const Fields& fields);
Next HandleUpdateSpell(const Fields& fields);

Next HandleMapListClear(const Fields& fields);
Next HandleMapListAdd(const Fields& fields);
Next HandleMapListEnd(const Fields& fields);
