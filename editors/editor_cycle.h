// The editor cycle's seam: the record editors and the map editor are reached by their window's
// name, and the routines the server's record messages call to open them.
#pragma once

#include <string_view>

#include "platform/form.h"

// What the cycle needs of a record editor window: to show the row EditRecordNum of its table in
// its controls. The window's Save and Cancel clear its editing flag and unload it.
class RecordEditorWindow {
public:
    virtual ~RecordEditorWindow() = default;
    virtual void FillFromRecord() = 0;
};

// The editor windows by name, each created on first use by the accessor registered for it. An
// editor's window registers itself in the table of editor_cycle.cpp once it is built into the
// program; a name with no accessor finds nothing, and whatever would open it does nothing.
using EditorAccessor = pf::Form& (*)();
void RegisterEditorWindow(std::string_view name, EditorAccessor accessor);
// The window, created (hidden, its load run) when it does not exist yet; null when no window of
// that name is built.
pf::Form* EditorWindow(std::string_view name);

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
