// The surface table: what loading fills, a missing sheet, a lost surface, and the release.
#include "engine/surfaces.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/play_area.h"
#include "platform/msgbox.h"
#include "support/message_boxes.h"
#include "windows/frm_vx.h"

namespace {

// Adds nothing to the play area fixture but a suite name of its own. The tests compare the table's
// slots after loading, after release and after entering the screen.
class SurfaceTable : public testsupport::PlayArea {};

}  // namespace

TEST_F(SurfaceTable, LoadingFillsTheSheetSlotsAndTheBackBuffer) {
    for (long slot : {kSpriteSheet, kTileSheet, kItemSheet, kSpellSheet, kWeatherSheet})
        EXPECT_NE(Surfaces(slot), nullptr) << slot;
    // Slots that loading leaves empty. The L suffix makes the list's elements long, the slot type
    // used throughout.
    for (long slot : {2L, 5L, 8L}) EXPECT_EQ(Surfaces(slot), nullptr) << slot;
    ASSERT_NE(BackBuffer(), nullptr);
    EXPECT_EQ(BackBuffer()->Width(), 704);
    EXPECT_EQ(BackBuffer()->Height(), 384);
    // A sheet takes the size of its bitmap.
    EXPECT_EQ(Surfaces(kTileSheet)->Width(), 7 * 32);
    EXPECT_EQ(Surfaces(kTileSheet)->Height(), 6 * 32);
    // The destination rectangle covers the back buffer exactly, from the corner at 0, 0 to 704 by
    // 384.
    EXPECT_EQ(DestRect, (pf::Rect{0, 0, 704, 384}));
}

TEST_F(SurfaceTable, ReleaseEmptiesEverySlot) {
    ReleaseDirectDraw();
    for (long slot = 0; slot <= 9; ++slot) EXPECT_EQ(Surfaces(slot), nullptr) << slot;
    EXPECT_EQ(DirectDrawObject, nullptr);
    // The question must still have an answer once the DirectDraw object is null, and that answer
    // is no.
    EXPECT_FALSE(SurfacesLost());
}

TEST_F(SurfaceTable, EnteringTheScreenBindsTheScreenSurfaceToThePlayArea) {
    InitDirectDraw();
    EXPECT_TRUE(frmVX().Visible());
    ASSERT_NE(Surfaces(kScreenSurface), nullptr);
    EXPECT_TRUE(Surfaces(kScreenSurface)->IsPrimary());
    EXPECT_EQ(Clipper->Window(), &frmVX().picScreen);
    EXPECT_FALSE(SurfacesLost());
    // Asked before and after the loss, so the answer is shown to follow the device's state.
    DirectDrawObject->SimulateLoss();
    EXPECT_TRUE(SurfacesLost());
}

TEST(SurfaceTableDeathTest, MissingSheetShowsTheBoxOnceAndEndsTheProgramDrawingNothing) {
    const char* sheets[] = {"sprites.bmp", "tiles.bmp", "items.bmp", "Spells.bmp", "Weather.bmp"};
    // One sheet is removed at a time from a fresh, otherwise complete folder, so each is proved to
    // be required by itself.
    for (const char* missing : sheets) {
        testsupport::TempFolder folder;
        testsupport::WritePlaySheets(folder.Path());
        std::filesystem::remove(folder.Path() / "graphics" / missing);
        folder.UseAsProgramFolder();
        EXPECT_EXIT(
            {
                static int boxes = 0;
                static std::string text;
                static int surfaces = -1;
                pf::SetMsgBoxResponder([](const pf::MsgBoxCall& call) {
                    if (call.title == "Brindlewood" && call.icon == pf::Icon::Critical) {
                        ++boxes;
                        text = call.text;
                        // Counted afresh while the box is open: each filled slot adds 1, so 0
                        // means that the sheets which are present were not left loaded either.
                        surfaces = 0;
                        for (long slot = 0; slot <= 9; ++slot)
                            surfaces += Surfaces(slot) != nullptr;
                    }
                    return pf::Answer::Ok;
                });
                pf::AtProgramEnd([] {
                    // The death test runs in a child process, whose variables the parent cannot
                    // read. The figures are therefore written to stderr at the program's end,
                    // where the pattern below is matched; its square brackets are escaped because
                    // it is a regular expression.
                    std::fprintf(stderr, "boxes=%d surfaces=%d [%s]\n", boxes, surfaces,
                                 text.c_str());
                });
                LoadSurfaces();
            },
            ::testing::ExitedWithCode(0),
            "boxes=1 surfaces=0 \\[You are missing graphic files required! Make sure you have the "
            "latest version of Brindlewood!\\]")
            << missing;
    }
}
