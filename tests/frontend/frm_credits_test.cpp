// The credits window: its text written once, and its close label.
#include "frontend/frm_credits.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextCursor>

#include "frontend/frm_main_menu.h"
#include "platform/runtime.h"
#include "support/temp_folder.h"

namespace {

// Gives the window an empty temporary program folder, so that no test depends on files of a real
// installation.
class Credits : public ::testing::Test {
protected:
    void SetUp() override { folder_.UseAsProgramFolder(); }
    testsupport::TempFolder folder_;
};

TEST_F(Credits, TextIsWrittenOnceAndShownFromItsBeginning) {
    forms::frmCredits& window = frmCredits();
    window.Show();
    // Kept for the comparison at the end of the test.
    std::string text = window.txtCredits.Text();
    // A search from the back that may start only at position 0 succeeds only if the text begins
    // with this line.
    EXPECT_EQ(text.rfind("Brindlewood 2D RPG\r\n", 0), 0u);
    EXPECT_NE(text.find("- The Brindlewood Team\r\n"), std::string::npos);
    // A cursor left behind the last written line would scroll the window to its end.
    EXPECT_EQ(window.txtCredits.textCursor().position(), 0);

    QTest::mouseClick(&window.picCancel, Qt::LeftButton);
    EXPECT_FALSE(window.Visible());
    EXPECT_TRUE(frmMainMenu().Visible());

    // Opening it again must not write the text a second time, or it would now be longer than the
    // copy.
    frmCredits().Show();
    EXPECT_EQ(frmCredits().txtCredits.Text(), text);
}

TEST_F(Credits, EachWriterHasItsOwnFormat) {
    forms::frmCredits& window = frmCredits();
    // The window has already written its own text, which would shift the positions used below.
    window.txtCredits.clear();
    window.CreditTitleScroll("T\r\n", 14);
    window.CreditScroll("L\r\n", 10);
    window.CreditFootnoteScroll("F\r\n", 2);
    struct Case {
        int position;
        const char* font;
        int size;
        bool bold;
    };
    // A cursor reports the format of the character before it. Each line break counts as one
    // position, so T, L and F occupy 0, 2 and 4 and are read from 1, 3 and 5.
    const Case cases[] = {{1, "Arial", 13, true}, {3, "Verdana", 8, false}, {5, "Arial", 7, false}};
    for (const Case& c : cases) {
        QTextCursor cursor(window.txtCredits.document());
        cursor.setPosition(c.position);
        QTextCharFormat format = cursor.charFormat();
        EXPECT_EQ(format.fontFamilies().toStringList().value(0).toStdString(), c.font);
        EXPECT_EQ(format.fontPointSize(), c.size);
        EXPECT_EQ(format.fontWeight() == QFont::Bold, c.bold);
        EXPECT_FALSE(format.fontItalic());
    }
}

TEST_F(Credits, AColourOutsideTheConsoleIsRefusedAndAppendsNothing) {
    forms::frmCredits& window = frmCredits();
    std::string before = window.txtCredits.Text();
    // The nearest values on either side of the range 0 to 15.
    for (long colour : {-1L, 16L}) {
        try {
            window.CreditScroll("x\r\n", colour);
            // Reached only if the call did not throw.
            ADD_FAILURE() << colour;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.Number(), rt::kInvalidArgument);
        }
    }
    // The colour is refused before anything is written, so no half-finished line stays behind.
    EXPECT_EQ(window.txtCredits.Text(), before);
}

}  // namespace
