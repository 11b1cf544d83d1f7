// The editor cycle: the routines the server's record messages call to open the record editors,
// and the end every record editor's Save and Cancel share.
#pragma once

#include <cstdint>

#include "platform/form.h"

namespace editors {

// The end of every record editor's edit, by its Cancel: clears the editor's flag (ItemEditing,
// ...) and unloads its window.
void CloseRecordEditor(pf::Form& window, bool& editing);
// The end of an edit by Save: sends row `row` of the table with `send`, then ends the edit as
// Cancel does. Sending yields, so the window may have been closed meanwhile.
void SaveRecordEditor(pf::Form& window, bool& editing, void (*send)(std::int32_t), long row);

}  // namespace editors

// Fill the editor from row EditRecordNum and show it modal; they return when it has closed. A row
// outside the table raises the subscript error before anything is shown.
void OpenItemEditor();
void OpenNpcEditor();
void OpenShopEditor();
void OpenSpellEditor();
// The same for signs, but modeless: returns at once.
void OpenSignEditor();
// Keeps CurrentMap in StagingMap as the backup the map editor's Cancel restores, enters map
// editing and opens the editing panel with its tile chooser. Shows no window; without its tile
// sheet it says so and enters no editing, so the play area is never left in an editing mode
// nothing can end.
void OpenMapEditor();
