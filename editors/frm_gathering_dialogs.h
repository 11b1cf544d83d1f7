// The four gathering dialogs of the map editor (mine, fish, smith, farm): one design that chooses
// the three items a gathering tile gives, made once per kind.
#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class GatheringDialog : public pf::Form {
public:
    pf::Label Label1, lblName;
    pf::Label Label2, lblName2;
    pf::Label Label3, lblName3;
    pf::Label infotext;
    pf::Label Label4;
    pf::ScrollBar scrlItem;
    pf::Label lblItem;
    pf::Label Label5;
    pf::ScrollBar scrlItem2;
    pf::Label lblItem2;
    pf::Label Label6;
    pf::ScrollBar scrlItem3;
    pf::Label lblItem3;
    pf::CommandButton cmdOk;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }

    void cmdOk_Click();

protected:
    // `given` is the kind's three attribute values, which OK writes.
    GatheringDialog(const char* name, const char* caption, const QColor& background,
                    std::int32_t (&given)[3]);
    void Form_Load() override;

private:
    std::int32_t (&given_)[3];
};

class frmMapMine : public GatheringDialog {
public:
    explicit frmMapMine(pf::FormKey);
};

class frmMapFish : public GatheringDialog {
public:
    explicit frmMapFish(pf::FormKey);
};

class frmMapSmith : public GatheringDialog {
public:
    explicit frmMapSmith(pf::FormKey);
};

class frmMapFarm : public GatheringDialog {
public:
    explicit frmMapFarm(pf::FormKey);
};

}  // namespace forms

forms::frmMapMine& frmMapMine();
forms::frmMapFish& frmMapFish();
forms::frmMapSmith& frmMapSmith();
forms::frmMapFarm& frmMapFarm();
