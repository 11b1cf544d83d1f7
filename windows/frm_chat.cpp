// The hidden holder of the picture sheets.
#include "windows/frm_chat.h"

namespace forms {

// Keeps whole picture sheets in hidden boxes that start at 1 by 1 and take the size of the picture
// they receive; a failed load leaves the size alone.
bool SheetBox::LoadPicture(std::string_view relativePath) {
    bool loaded = pf::PictureBox::LoadPicture(relativePath);
    if (loaded) resize(Picture().size());
    return loaded;
}

void SheetBox::SetPicture(const QImage& picture) {
    pf::PictureBox::SetPicture(picture);
    // A null picture has no size to take, so the box keeps its last one.
    if (!picture.isNull()) resize(picture.size());
}

frmChat::frmChat(pf::FormKey)
    : pf::Form("frmChat"),
      picItems(this, "picItems", 0, 0, 1, 1),
      picSpells(this, "picSpells", 0, 0, 1, 1),
      picSprites(this, "picSprites", 0, 0, 1, 1) {
    SetCaption("Chat");
    SetClientSize(8, 8);
    setWindowFlags(Qt::FramelessWindowHint);
    for (SheetBox* sheet : {&picItems, &picSpells, &picSprites}) sheet->SetVisible(false);
}

}  // namespace forms

forms::frmChat& frmChat() {
    return pf::Use<forms::frmChat>();
}
