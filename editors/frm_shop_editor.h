// The shop editor: one NPC shop's texts, repair flag and eight trades, sent back whole.
#pragma once

#include <cstdint>

#include "editors/editor_cycle.h"
#include "editors/editor_fields.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"

namespace forms {

class frmShopEditor : public pf::Form, public RecordEditorWindow {
public:
    explicit frmShopEditor(pf::FormKey);

    pf::Label lblName;
    pf::TextBox txtName;
    pf::Label lblJoinSay;
    pf::TextBox txtJoinSay;
    pf::Label lblLeaveSay;
    pf::TextBox txtLeaveSay;
    pf::CommandButton cmdUpdate;
    pf::CheckBox chkFixesItems;
    pf::Label lblItemGive;
    pf::ComboBox cmbItemGive;
    pf::Label lblItemGiveValue;
    pf::TextBox txtItemGiveValue;
    pf::Label lblItemGet;
    pf::ComboBox cmbItemGet;
    pf::Label lblItemGetValue;
    pf::TextBox txtItemGetValue;
    pf::ListBox lstTradeItem;
    pf::CommandButton cmdOk;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }

    void FillFromRecord() override;
    void ListShopTrades();
    void SaveShopEditor();
    void CloseShopEditor();
    void cmdUpdate_Click();

private:
    // The shop the window shows: Save and Update write this row even if a later choice moved
    // EditRecordNum.
    std::int16_t shopNum_ = 0;
    // A flag the check box cannot show is shown clamped and kept unless the user changes the box.
    std::int16_t openedFixesItems_ = 0;
    editors::UserChanges changes_;
};

}  // namespace forms

forms::frmShopEditor& frmShopEditor();
