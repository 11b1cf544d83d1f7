// The editors' record loads: the whole record from the server, then its editor opened on it.
#pragma once

#include "dispatch/fields.h"

// The item, NPC, shop and spell editors are modal: these return only when the editor has closed,
// and later messages are handled inside them meanwhile.
Next HandleEditItem(const Fields& fields);
Next HandleEditNpc(const Fields& fields);
Next HandleEditShop(const Fields& fields);
Next HandleEditSpell(const Fields& fields);
// The sign editor, the map editor and the quest editor do not hold the dispatch.
Next HandleEditSign(const Fields& fields);
Next HandleEditMap(const Fields& fields);
Next HandleQuestEditor(const Fields& fields);
