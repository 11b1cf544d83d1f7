// Clearing the game window's output boxes.
#include "windows/chat_boxes.h"

#include "platform/program.h"
#include "windows/frm_vx.h"

void ClearChatBoxes() {
    // Looked up beside the program like every other local file, not in the working directory.
    std::filesystem::path blank = pf::ResolvePath("blank.rtf");
    pf::PassOverErrors([&] {
        if (frmVX().txtDefault.LoadFile(blank)) frmVX().txtDefault.update();
    });
    pf::PassOverErrors([&] {
        if (frmVX().txtFight.LoadFile(blank)) frmVX().txtFight.update();
    });
}
