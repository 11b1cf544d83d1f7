// The main game window: the play screen, and the holder of the server link and the output boxes.
#pragma once

#include "platform/form.h"
#include "platform/rich_text.h"
#include "platform/socket.h"

namespace forms {

class frmVX : public pf::Form {
public:
    frmVX();

    pf::RichTextBox txtDefault;
    pf::RichTextBox txtFight;
    pf::Socket Socket;

    void Socket_DataArrival(std::size_t bytesTotal);

protected:
    void Form_Load() override;
};

}  // namespace forms

forms::frmVX& frmVX();
