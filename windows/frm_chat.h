// The hidden holder of the item, spell and sprite sheets, from which the windows copy their
// 32 by 32 pictures.
#pragma once

#include <string_view>

#include "platform/form.h"
#include "platform/picture.h"

namespace forms {

// A picture box that takes the size of the picture it is given, so the whole sheet is kept
// whatever is later drawn into it.
class SheetBox : public pf::PictureBox {
public:
    using pf::PictureBox::PictureBox;
    bool LoadPicture(std::string_view relativePath);
    void SetPicture(const QImage& picture);
};

class frmChat : public pf::Form {
public:
    explicit frmChat(pf::FormKey);

    SheetBox picItems;
    SheetBox picSpells;
    SheetBox picSprites;
};

}  // namespace forms

forms::frmChat& frmChat();
