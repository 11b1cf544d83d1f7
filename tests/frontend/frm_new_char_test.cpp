// The new character window: the class shown, the sprite preview, the name checks and the request
// its Add button sends.
#include "frontend/frm_new_char.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "core/content.h"
#include "frontend/frm_chars.h"
#include "frontend/sheet_files.h"
#include "platform/msgbox.h"
#include "support/link_fixture.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "windows/frm_chat.h"

namespace {

using testsupport::kEnd;
using testsupport::kSep;

// Two classes, as the server's class list leaves them: Classes filled, the chooser refilled and
// class 0 chosen.
void FillClasses() {
    // ClassMax is the highest index, not the count: 1 means the two classes 0 and 1, the same
    // bounds that Redim takes.
    ClassMax = 1;
    Classes.Redim(0, 1);
    Classes(0).Name = rt::FixedText("Human", kNameLength);
    Classes(0).Sprite = 1;
    Classes(0).Str = 7;
    // A negative bonus, so that the sign can be checked in the label as well as the blank that
    // stands before other numbers.
    Classes(0).Def = -3;
    Classes(0).Skill(20) = 55;
    Classes(0).HP = 100;
    Classes(1).Name = rt::FixedText("Gnome", kNameLength);
    Classes(1).Sprite = 2;
    Classes(1).Str = 0;
    Classes(1).MP = 12;
    forms::frmNewChar& window = frmNewChar();
    window.cmbClass.Clear();
    window.cmbClass.AddItem("Human");
    window.cmbClass.AddItem("Gnome");
    // Choosing an entry runs the window's class handler, which copies the class's values into the
    // labels. It therefore comes last, once Classes and the list are both filled.
    window.cmbClass.SetListIndex(0);
}

// Gives each test its own program folder and a sprite sheet whose cells can be told apart by
// colour, so a preview can be traced back to the cell it was drawn from.
class NewCharWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        // The preview takes its picture from the chat window's sheet, so the sheet must be in
        // place before a test shows the window or changes the sex or look.
        frmChat().picSprites.SetPicture(testsupport::ColouredSheet());
    }
    testsupport::TempFolder folder_;
};

TEST_F(NewCharWindow, ChoosingAClassShowsItsValuesAndDescription) {
    FillClasses();
    forms::frmNewChar& window = frmNewChar();
    // Numbers keep a leading blank where a minus sign would stand: 7 shows as " 7" and -3 as "-3".
    EXPECT_EQ(window.lblSTR.Caption(), " 7");
    EXPECT_EQ(window.lblDEF.Caption(), "-3");
    EXPECT_EQ(window.lblSKILL20.Caption(), " 55");
    EXPECT_EQ(window.lblHP.Caption(), " 100");
    EXPECT_EQ(window.lblMP.Caption(), " 0");
    std::string human = window.txtDescript.Text();
    // A search from the end limited to position 0 finds the text only at the very start, so this
    // checks how the description begins without repeating all of it.
    EXPECT_EQ(human.rfind("Humans are the most adaptable, flexible and ambitious people among the "
                          "races.",
                          0),
              0u);

    // A race the game does not describe keeps the last description.
    window.cmbClass.SetListIndex(1);
    // The numbers have moved on to the second class while the description has not, which shows
    // that the handler ran and left only the text alone.
    EXPECT_EQ(window.lblSTR.Caption(), " 0");
    EXPECT_EQ(window.lblMP.Caption(), " 12");
    EXPECT_EQ(window.txtDescript.Text(), human);
}

TEST_F(NewCharWindow, EveryRaceHasItsDescription) {
    const char* const races[] = {"Human", "Elf",   "Dwarf",   "Halfling", "Faerie", "Undead",
                                 "Orc",   "Troll", "Vampire", "Ogre",     "Angel",  "Shapeshifter"};
    for (const char* race : races) {
        std::string text = RaceDescription(race);
        // The bounds are inclusive and catch a description that is missing, cut short or run
        // together with another.
        EXPECT_GE(text.size(), 376u) << race;
        EXPECT_LE(text.size(), 785u) << race;
    }
    // The lookup is case-sensitive, and a name it does not know gives an empty string, not an
    // error.
    EXPECT_EQ(RaceDescription("human"), "");
}

TEST_F(NewCharWindow, PreviewShowsTheSpriteThatAddSends) {
    FillClasses();
    forms::frmNewChar& window = frmNewChar();
    window.Show();
    window.cmbClass.SetListIndex(1);  // sprite 2
    // One choice of sex and look, with the sheet row that the preview must then show.
    struct Case {
        bool female;
        int look;
        int row;
    };
    // The row is the class's sprite plus the look, plus 3 for a female: with sprite 2, female and
    // look 2 give 2 + 2 + 3 = 7, while male and look 1 give 2 + 1 = 3.
    const Case cases[] = {{true, 2, 7}, {false, 0, 2}, {false, 1, 3}, {true, 0, 5}};
    for (const Case& c : cases) {
        (c.female ? window.optFemale : window.optMale).SetValue(true);
        window.scrlPic.SetValue(c.look);
        // Drawn on the change that comes last, whichever it is.
        window.DrawSpritePreview(c.female ? 3 : 0);
        // One pixel is enough, as it is compared with the colour of the expected cell in column 4.
        EXPECT_EQ(window.picSprite.Picture().pixelColor(16, 16), testsupport::CellColour(4, c.row))
            << "female " << c.female << " look " << c.look;
    }
}

TEST_F(NewCharWindow, PreviewIsDrawnOnlyWhileShownAndKeepsThePreviousClass) {
    FillClasses();
    forms::frmNewChar& window = frmNewChar();
    window.optFemale.SetValue(true);
    // The window has not been shown yet, so the change of sex draws nothing.
    EXPECT_FALSE(window.picSprite.HasPicture());

    window.Show();
    window.scrlPic.SetValue(1);
    // Class 0 has sprite 1, so female and look 1 give row 1 + 3 + 1 = 5.
    EXPECT_EQ(window.picSprite.Picture().pixelColor(16, 16), testsupport::CellColour(4, 5));
    window.cmbClass.SetListIndex(1);
    // Choosing a class does not redraw. The new class would give row 2 + 3 + 1 = 6, but the
    // picture still shows row 5.
    EXPECT_EQ(window.picSprite.Picture().pixelColor(16, 16), testsupport::CellColour(4, 5));
    window.optMale.SetValue(true);
    // The next change of sex or look picks up the new class: 2 + 1 = row 3 for a male.
    EXPECT_EQ(window.picSprite.Picture().pixelColor(16, 16), testsupport::CellColour(4, 3));
}

TEST_F(NewCharWindow, WithoutAClassThePreviewDrawsNothing) {
    const std::vector<pf::MsgBoxCall>& boxes = testsupport::ShownBoxes();
    forms::frmNewChar& window = frmNewChar();
    window.Show();
    window.optFemale.SetValue(true);
    window.scrlPic.SetValue(2);
    // Called directly, as there is no entry in the list whose choice would run it.
    window.cmbClass_Click();
    EXPECT_FALSE(window.picSprite.HasPicture());
    // This is the label as designed. A value written by the handler would have a leading blank, "
    // 0", so the bare "0" shows that it wrote nothing.
    EXPECT_EQ(window.lblSTR.Caption(), "0");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(NewCharWindow, NameBoxRefusesATwentyFirstCharacter) {
    forms::frmNewChar& window = frmNewChar();
    window.Show();
    QApplication::setActiveWindow(&window);
    window.txtName.setFocus();
    // Typed key by key, as a player would: of the 21 letters a to u, the u is dropped and the 20
    // before it stay.
    QTest::keyClicks(&window.txtName, "abcdefghijklmnopqrstu");
    EXPECT_EQ(window.txtName.Text(), "abcdefghijklmnopqrst");
}

TEST_F(NewCharWindow, CancelGoesBackToTheCharacterList) {
    frmNewChar().Show();
    frmNewChar().picCancel_Click();
    EXPECT_FALSE(frmNewChar().Visible());
    // The test never shows the character list itself, so only Cancel can have brought it up.
    EXPECT_TRUE(frmChars().Visible());
}

// Adds to the link fixture a character list with one taken slot and two empty ones, the second
// slot selected, because the request carries the slot chosen there.
class NewCharRequest : public testsupport::LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        forms::frmChars& chars = frmChars();
        chars.lstChars.Clear();
        for (const char* entry : {"Ann a level 3 Elf", kEmptyCharacterSlot, kEmptyCharacterSlot})
            chars.lstChars.AddItem(entry);
        chars.lstChars.SetListIndex(1);
    }

    // A reference to the shared list, not a copy: clearing it here also clears what the next box
    // is added to.
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

TEST_F(NewCharRequest, NameChecks) {
    // Seven is the number of refused rows in the table below. A row added or removed there must
    // change this count too.
    testsupport::ExpectBox("Username is invalid, please retry.", pf::Answer::Ok, 7);
    FillClasses();
    forms::frmNewChar& window = frmNewChar();
    // A null sentName means that nothing may go out. Refused is kept apart from it because a blank
    // name is neither refused nor sent.
    struct Case {
        QString typed;
        bool refused;
        const char* sentName;
    };
    // Refused are texts that read as a number, even with an exponent or blanks around it, and
    // names with a tab or letters outside ASCII. Blanks inside a name stay, while those around it
    // are cut: " R2D2 " goes out as "R2D2".
    const Case cases[] = {
        {"   ", false, nullptr},
        {"12", true, nullptr},
        {"0.5", true, nullptr},
        {"-3.5", true, nullptr},
        {" 1e3 ", true, nullptr},
        {QString::fromUtf8("Zo\u00eb"), true, nullptr},
        {QString::fromUtf8("\u5f20\u4f1f"), true, nullptr},
        {"Ann\tLee", true, nullptr},
        {"Ann Lee", false, "Ann Lee"},
        {" R2D2 ", false, "R2D2"},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        // A successful request hides the window, so each row shows it again.
        window.Show();
        boxes_.clear();
        window.txtName.setText(c.typed);
        window.picAddChar_Click();
        if (c.refused) {
            ASSERT_EQ(boxes_.size(), 1u) << c.typed.toStdString();
            EXPECT_EQ(boxes_[0].text, "Username is invalid, please retry.");
            EXPECT_EQ(boxes_[0].icon, pf::Icon::Critical);
            EXPECT_EQ(boxes_[0].title, "Brindlewood");
            EXPECT_EQ(window.txtName.Text(), "") << c.typed.toStdString();
            EXPECT_TRUE(window.Visible()) << c.typed.toStdString();
        } else {
            EXPECT_TRUE(boxes_.empty()) << c.typed.toStdString();
        }
        // The count runs over all the rows, since the messages of earlier rows stay in the list.
        // An unchanged size thus proves that this row sent nothing, and the last entry belongs to
        // the current row.
        if (c.sentName) ++sent;
        std::vector<std::string> messages = SentMessages(sent);
        ASSERT_EQ(messages.size(), sent) << c.typed.toStdString();
        if (c.sentName) {
            // After the name come sex, class, slot and sprite: male 0, class 0, list index 1 sent
            // as slot 2, and sprite 1 + look 0 = 1.
            EXPECT_EQ(messages.back(), "addchar" + kSep + c.sentName + kSep + "0" + kSep + "0" +
                                           kSep + "2" + kSep + "1" + kSep + kEnd);
            EXPECT_FALSE(window.Visible());
        }
    }
}

TEST_F(NewCharRequest, AddSendsSexClassSelectedSlotAndSprite) {
    FillClasses();
    forms::frmNewChar& window = frmNewChar();
    window.Show();
    window.txtName.SetText("Zed");
    window.cmbClass.SetListIndex(1);
    window.optFemale.SetValue(true);
    window.scrlPic.SetValue(2);
    // The slot is the one selected in the list, even when it holds a character.
    frmChars().lstChars.SetListIndex(0);
    QTest::mouseClick(&window.picAddChar, Qt::LeftButton);
    std::vector<std::string> messages = SentMessages(1);
    ASSERT_EQ(messages.size(), 1u);
    // Female is 1, the class is its list index 1, list index 0 goes out as slot 1, and the sprite
    // is 2 + 3 + 2 = 7.
    EXPECT_EQ(messages[0], "addchar" + kSep + "Zed" + kSep + "1" + kSep + "1" + kSep + "1" + kSep +
                               "7" + kSep + kEnd);
}

TEST_F(NewCharRequest, WithoutAClassNothingIsSent) {
    forms::frmNewChar& window = frmNewChar();
    // The name below is one that would pass the checks, so the missing class alone holds the
    // request back, and it does so without a box.
    window.cmbClass.Clear();
    window.Show();
    window.txtName.SetText("Zed");
    window.picAddChar_Click();
    EXPECT_TRUE(SentMessages(0).empty());
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(window.Visible());
}

}  // namespace
