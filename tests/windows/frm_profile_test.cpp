// The profile editor: opened from the options, sent with the picture button, closed by sending.
#include "windows/frm_profile.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "support/play_fixture.h"
#include "windows/frm_options.h"

using testsupport::ChatLine;
using testsupport::Wire;

namespace {

// Opens the profile editor from the options window, enters a text, sends it with the picture
// button and checks the packet, the chat line and that the editor is gone. Sending unloads the
// editor, so each round opens a new, empty one, and a reference to the old one must not be used
// after the click.
class ProfileEditor : public testsupport::PlayFixture {
protected:
    static void Click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }
};

TEST_F(ProfileEditor, SendingTheTrimmedTextUpdatesTheProfileAndClosesTheEditor) {
    OwnIndex = 7;
    PlacePlayer(7, 3, 3);
    struct Case {
        const char* typed;
        std::string sentText;
        std::string chatLine;
    };
    // The chat line adds its own full stop to the trimmed text, hence two dots after fishing and a
    // lone one for the text of blanks, which is still sent, as an empty field.
    const Case cases[] = {
        {"  A wanderer from the south.\r\nLikes fishing.  ",
         "A wanderer from the south.\r\nLikes fishing.",
         "Profile updated to A wanderer from the south.\r\nLikes fishing.."},
        {"   ", "", "Profile updated to ."},
    };
    // Sent() gives back the packets of earlier rounds as well, so the expected list grows by one a
    // round.
    std::vector<std::string> wire;
    for (const Case& row : cases) {
        Click(frmOptions().Label12);
        forms::frmProfile& editor = frmProfile();
        ASSERT_TRUE(editor.Visible());
        EXPECT_EQ(editor.Caption(), "Brindlewood Profile Editor");
        EXPECT_EQ(editor.txtProfile.Text(), "") << "not filled with the current profile";
        frmVX().txtDefault.SetText("");
        editor.txtProfile.SetText(row.typed);
        Click(editor.picConnect);
        EXPECT_FALSE(pf::IsLoaded<forms::frmProfile>());
        wire.push_back(Wire("SENDPLAYERPROFILE", {"7", row.sentText}));
        EXPECT_EQ(Sent(wire.size()), wire);
        std::string chat = frmVX().txtDefault.Text();
        EXPECT_EQ(chat, "\r\n" + row.chatLine);
        EXPECT_EQ(ChatLines().back().colour, 9);
    }
}

}  // namespace
