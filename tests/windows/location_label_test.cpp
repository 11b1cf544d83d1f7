// The location label of the game window.
#include "windows/location_label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "core/maps.h"
#include "platform/runtime.h"
#include "support/temp_folder.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

namespace {

// Sets the current map's name and moral, calls ShowLocationName and reads back the caption and
// colour of the game window's label. The moral picks the colour, while the name and an option
// decide the text. Each test first makes a temporary folder the program folder, before it touches
// a window.
class ShowLocationNameTest : public ::testing::Test {
protected:
    void SetUp() override { folder_.UseAsProgramFolder(); }
    testsupport::TempFolder folder_;
};

TEST_F(ShowLocationNameTest, ShowsTheMapsNameInTheColourOfItsKind) {
    struct Case {
        int moral;
        const char* name;
        const char* shown;
        QColor colour;
    } cases[] = {
        {0, "Wilds", "Wilds", QColor(255, 0, 0)},
        {1, "  Town  ", "Town", QColor(224, 224, 224)},
        {2, "Swamp", "Swamp", QColor(128, 128, 0)},
        {3, "Front", "Front", QColor(128, 0, 0)},
        {4, "Temple", "Temple", QColor(255, 255, 192)},
        {5, "Crypt", "Crypt", QColor(0, 0, 192)},
        {6, "", "UNKNOWN", QColor(255, 192, 128)},
        {7, "Field", "Field", QColor(28, 142, 11)},
        {8, "Arena", "Arena", QApplication::palette().color(QPalette::Window)},
        {9, "Pit", "Pit", QColor(255, 128, 0)},
        {10, "Tower", "Tower", QColor(0, 255, 255)},
        {200, "Odd", "Odd", QColor(200, 0, 0)},
    };
    // Two names do not come through unchanged: "  Town  " loses the blanks on both sides, and an
    // empty name becomes UNKNOWN. Moral 200, far beyond the run of 0 to 10, still gets a colour of
    // its own.
    for (const Case& c : cases) {
        CurrentMap.Name = rt::FixedText(c.name, kNameLength);
        CurrentMap.Moral = static_cast<std::uint8_t>(c.moral);
        ShowLocationName();
        EXPECT_EQ(frmVX().lblLocation.Caption(), c.shown) << c.moral;
        EXPECT_EQ(frmVX().lblLocation.ForeColor(), c.colour) << c.moral;
    }
}

TEST_F(ShowLocationNameTest, WithMapNamesOffTheLabelIsEmptyButTakesTheColour) {
    frmOptions().chkOption6.SetValue(0);
    CurrentMap.Name = rt::FixedText("Town", kNameLength);
    CurrentMap.Moral = kMoralOutside;
    ShowLocationName();
    EXPECT_EQ(frmVX().lblLocation.Caption(), "");
    // The same colour as moral 7 in the table above, so the option removes the text alone.
    EXPECT_EQ(frmVX().lblLocation.ForeColor(), QColor(28, 142, 11));
}

}  // namespace
