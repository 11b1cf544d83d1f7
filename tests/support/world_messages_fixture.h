// The world requests on the wire: the link to a scripted server, with the player on row 3 facing
// left, and the boxes the requests ask before they send.
#pragma once

#include <vector>

#include "core/content.h"
#include "core/players.h"
#include "platform/msgbox.h"
#include "support/link_fixture.h"
#include "support/message_boxes.h"

namespace testsupport {

class WorldMessagesFixture : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        OwnIndex = 3;
        Players(3).Dir = kDirLeft;
    }
    // The boxes shown so far; each must be stated with ExpectBox.
    std::vector<pf::MsgBoxCall>& boxes_ = ShownBoxes();
};

}  // namespace testsupport
