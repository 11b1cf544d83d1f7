// The item information window: a small borderless, see-through window describing an item, a
// player or an NPC. Several can be open at once: each description opens a copy of its own, and the
// one shared copy holds the worn equipment's values and is never shown.
#pragma once

#include <QPoint>
#include <cstdint>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"

namespace forms {

class frmItemInfo : public pf::Form {
public:
    explicit frmItemInfo(pf::FormKey);

    pf::PictureBox picBack;
    pf::PictureBox lblMove;
    pf::Label lblClose;
    // The text lines, top to bottom; the message handling writes what they say.
    pf::Label IName;
    pf::Label IType;
    pf::Label IClass;
    // The durability bar: 0 the red background, 1 the yellow part drawn over it.
    pf::ControlArray<pf::Shape, 0, 1> shpDur;
    pf::Label IDurability;
    pf::Label IStrength;
    pf::Label ISTRBonus;
    pf::Label IDEFBonus;
    pf::Label IMAGIBonus;
    pf::Label IDEXBonus;
    pf::Label IINTBonus;
    pf::Label IELEMENT;
    pf::Label IREQ;
    pf::Label IProc;

    void lblClose_Click();
    void lblMove_MouseDown(int button, int shift, int x, int y);
    void lblMove_MouseMove(int button, int shift, int x, int y);
    void lblMove_MouseUp(int button, int shift, int x, int y);

protected:
    void Form_Load() override;

private:
    // While the drag bar is held: where in the bar it was pressed.
    bool dragging_ = false;
    QPoint pressedAt_;
};

}  // namespace forms

// The one shared copy, created hidden on first use; the equipment values are written into it.
forms::frmItemInfo& frmItemInfo();

// A further, independent copy for one description, created hidden (its load run); it lives until
// its "X" is clicked.
forms::frmItemInfo& NewItemInfoWindow();

// Makes the window see-through: level 0..255 is its opacity out of 255 (result 0); any other
// level changes nothing (result 1); a failure on the way is passed over (result 2).
long SetWindowTransparency(QWidget& window, std::int16_t level);
