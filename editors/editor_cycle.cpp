// The editor windows by name and the opening routines of the record editors.
#include "editors/editor_cycle.h"

#include <map>
#include <string>

#include "core/content.h"
#include "core/maps.h"
#include "editors/frm_item_editor.h"
#include "editors/frm_map_editor.h"
#include "editors/frm_npc_editor.h"
#include "editors/frm_quest_editor.h"
#include "editors/frm_shop_editor.h"
#include "editors/frm_sign_editor.h"
#include "editors/frm_spell_editor.h"
#include "editors/map_editing.h"
#include "frontend/startup.h"
#include "platform/picture.h"
#include "platform/runtime.h"

namespace {

std::map<std::string, EditorAccessor, std::less<>>& Accessors() {
    // The editors built into the program add their row here: {"frmItemEditor", ...}.
    static std::map<std::string, EditorAccessor, std::less<>> accessors = {
        {"frmItemEditor", []() -> pf::Form& { return frmItemEditor(); }},
        {"frmNpcEditor", []() -> pf::Form& { return frmNpcEditor(); }},
        {"frmShopEditor", []() -> pf::Form& { return frmShopEditor(); }},
        {"frmSignEditor", []() -> pf::Form& { return frmSignEditor(); }},
        {"frmSpellEditor", []() -> pf::Form& { return frmSpellEditor(); }},
        {"frmQuestEditor", []() -> pf::Form& { return frmQuestEditor(); }},
        {"frmMapEditor", []() -> pf::Form& { return frmMapEditor(); }},
    };
    return accessors;
}

// The record editors are modal: the message handler that opens one stays inside it until it
// closes, while timers and later messages are still handled.
void OpenRecordEditor(std::string_view name, bool modal) {
    pf::Form* window = EditorWindow(name);
    if (!window) return;
    if (auto* editor = dynamic_cast<RecordEditorWindow*>(window)) editor->FillFromRecord();
    if (modal) {
        window->ShowModal();
    } else {
        window->Show();
    }
}

// The editors show row EditRecordNum: one outside the table stops the opening before anything
// is shown.
template <typename Table>
void RequireRow(const Table& table) {
    if (!table.InRange(EditRecordNum)) rt::Raise(rt::kSubscript);
}

}  // namespace

void RegisterEditorWindow(std::string_view name, EditorAccessor accessor) {
    Accessors()[std::string(name)] = accessor;
}

pf::Form* EditorWindow(std::string_view name) {
    auto found = Accessors().find(name);
    if (found == Accessors().end() || !found->second) return nullptr;
    return &found->second();
}

void OpenItemEditor() {
    RequireRow(Items);
    OpenRecordEditor("frmItemEditor", true);
}

void OpenNpcEditor() {
    RequireRow(Npcs);
    OpenRecordEditor("frmNpcEditor", true);
}

void OpenShopEditor() {
    RequireRow(Shops);
    OpenRecordEditor("frmShopEditor", true);
}

void OpenSpellEditor() {
    RequireRow(Spells);
    OpenRecordEditor("frmSpellEditor", true);
}

void OpenSignEditor() {
    RequireRow(Signs);
    OpenRecordEditor("frmSignEditor", false);
}
