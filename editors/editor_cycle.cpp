// The opening routines of the record editors and the end of their edits.
#include "editors/editor_cycle.h"

#include <QPointer>

#include "core/content.h"
#include "editors/frm_item_editor.h"
#include "editors/frm_npc_editor.h"
#include "editors/frm_shop_editor.h"
#include "editors/frm_sign_editor.h"
#include "editors/frm_spell_editor.h"
#include "frontend/startup.h"
#include "platform/runtime.h"

namespace {

// The record editors are modal: the message handler that opens one stays inside it until it
// closes, while timers and later messages are still handled.
template <typename Editor>
void OpenRecordEditor(Editor& editor, bool modal) {
    editor.FillFromRecord();
    if (modal) {
        editor.ShowModal();
    } else {
        editor.Show();
    }
}

// The editors show row EditRecordNum: one outside the table stops the opening before anything
// is shown.
template <typename Table>
void RequireRow(const Table& table) {
    if (!table.InRange(EditRecordNum)) rt::Raise(rt::kSubscript);
}

}  // namespace

namespace editors {

void CloseRecordEditor(pf::Form& window, bool& editing) {
    editing = false;
    pf::Unload(window);
}

void SaveRecordEditor(pf::Form& window, bool& editing, void (*send)(std::int32_t), long row) {
    QPointer<pf::Form> self(&window);
    send(static_cast<std::int32_t>(row));
    editing = false;
    if (self) pf::Unload(*self);
}

}  // namespace editors

void OpenItemEditor() {
    RequireRow(Items);
    OpenRecordEditor(frmItemEditor(), true);
}

void OpenNpcEditor() {
    RequireRow(Npcs);
    OpenRecordEditor(frmNpcEditor(), true);
}

void OpenShopEditor() {
    RequireRow(Shops);
    OpenRecordEditor(frmShopEditor(), true);
}

void OpenSpellEditor() {
    RequireRow(Spells);
    OpenRecordEditor(frmSpellEditor(), true);
}

void OpenSignEditor() {
    RequireRow(Signs);
    OpenRecordEditor(frmSignEditor(), false);
}
