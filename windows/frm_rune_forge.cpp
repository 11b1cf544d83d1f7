// The item combine window.
#include "windows/frm_rune_forge.h"

#include "platform/form_picture.h"
#include "windows/skin.h"

namespace forms {

frmRuneForge::frmRuneForge()
    : pf::Form("frmRuneForge"),
      Label2(this, "Label2", 16, 16, 227, 17, "Failed combinations are forever lost."),
      lblCombine(this, "lblCombine", 16, 280, 227, 33),
      cmdCombine(this, "cmdCombine", 64, 320, 131, 33, "Combine"),
      Label1(this, "Label1", 16, 360, 227, 41,
             "To add an item select it in your inventory then click the \"Place Item\" button."),
      tmrPic(this, "tmrPic", 100, false) {
    SetCaption("Item Combine");
    SetClientSize(259, 417);
    setWindowFlags(Qt::Tool);
    for (long i = 0; i <= 3; ++i) {
        int top = 48 + 56 * static_cast<int>(i);
        picItem.Create(i, this, "picItem", 24, top, 32, 32).SetBackColor(Qt::black);
        cmdPlace.Create(i, this, "cmdPlace", 72, top + 4, 97, 25, "Place Item");
        cmdClear.Create(i, this, "cmdClear", 176, top + 4, 57, 25, "Clear");
    }
    lblCombine.SetFont("Arial", 9, true);
    lblCombine.SetForeColor(QColor(255, 255, 0));
    lblCombine.setAlignment(Qt::AlignCenter);
    QFont large("Arial", 12);
    large.setBold(true);
    cmdCombine.setFont(large);
}

// The background is the skin's bar picture, the same as the game window's side panels.
void frmRuneForge::Form_Load() {
    pf::LoadFormPicture(*this, SkinFile("GUIBar"));
}

}  // namespace forms

forms::frmRuneForge& frmRuneForge() {
    return pf::Use<forms::frmRuneForge>();
}
