// Picture buttons and click areas, pressed and released with the mouse as a player would.
#include "platform/picture_button.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/form.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Both controls report into one log, so a test can check which handlers ran and in what order. The
// pressed and normal pictures are switched by the handlers themselves, not by the button alone.
class ButtonWindow : public pf::Form {
public:
    explicit ButtonWindow(pf::FormKey)
        : pf::Form("frmButtons"),
          picGo(this, "picGo", 10, 10, 40, 20, "Go"),
          picArea(this, "picArea", 10, 50, 40, 20, "Area") {
        SetClientSize(200, 100);
        picGo.SetPictures("graphics\\Go.gif", "graphics\\Go1.gif");
        // The entry is logged before the picture changes, so the press is recorded whether or not
        // a picture can be loaded.
        picGo.MouseDown = [this](int button, int, int, int) {
            log.push_back("down " + std::to_string(button));
            picGo.ShowPressed();
        };
        picGo.MouseUp = [this](int button, int, int, int) {
            log.push_back("up " + std::to_string(button));
            picGo.ShowNormal();
        };
        picArea.Click = [this] { log.push_back("area click"); };
    }
    pf::PictureButton picGo;
    pf::ClickArea picArea;
    std::vector<std::string> log;
};

class PictureButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder must be in use before a test creates the window or asks for a picture, since
        // the picture names are relative.
        folder_.UseAsBareProgramFolder();
        fs::create_directory(folder_.Path() / "graphics");
    }
    // A one-colour picture stored under a picture name of the program.
    void WritePicture(const char* name, QColor colour) {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(colour);
        // The format is named outright because save() would otherwise go by the .gif suffix, and
        // Qt does not write GIF files.
        ASSERT_TRUE(picture.save(
            QString::fromStdString((folder_.Path() / "graphics" / name).string()), "PNG"));
    }
    // Without a picture this gives an invalid colour, which equals none of the expected ones, so
    // pixel() is not called on an empty image.
    static QColor Shown(const pf::PictureButton& button) {
        return button.HasPicture() ? QColor(button.Picture().pixel(0, 0)) : QColor();
    }
    testsupport::TempFolder folder_;
};

TEST_F(PictureButtonTest, ShowsThePressedPictureUntilTheMouseUpWhereverItIsReleased) {
    WritePicture("Go.gif", Qt::red);
    WritePicture("Go1.gif", Qt::blue);
    ButtonWindow& window = pf::Use<ButtonWindow>();
    window.Show();
    ASSERT_TRUE(window.picGo.ShowNormal());
    EXPECT_EQ(Shown(window.picGo), QColor(Qt::red));

    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // Positions count from the button's own corner: (5, 5) lies inside its 40 by 20 area,
        // while (150, 80) lies well outside.
        QTest::mousePress(&window.picGo, button, {}, QPoint(5, 5));
        EXPECT_EQ(Shown(window.picGo), QColor(Qt::blue));
        // Dragged off the button: the release still belongs to it.
        QTest::mouseRelease(&window.picGo, button, {}, QPoint(150, 80));
        EXPECT_EQ(Shown(window.picGo), QColor(Qt::red));
    }
    // The handlers receive 1 for the left button and 2 for the right.
    EXPECT_EQ(window.log, (std::vector<std::string>{"down 1", "up 1", "down 2", "up 2"}));
}

TEST_F(PictureButtonTest, WithoutItsPicturesTheButtonStaysUsable) {
    ButtonWindow& window = pf::Use<ButtonWindow>();
    window.Show();
    // With no picture files written, ShowNormal reports failure, yet both mouse handlers still run
    // below.
    EXPECT_FALSE(window.picGo.ShowNormal());
    QTest::mouseClick(&window.picGo, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(window.log, (std::vector<std::string>{"down 1", "up 1"}));
    EXPECT_FALSE(window.picGo.HasPicture());
    // Found by its control name, as every picture box is.
    EXPECT_EQ(window.picGo.accessibleName().toStdString(), "picGo");
}

TEST_F(PictureButtonTest, PicturesAreReadAfreshAtEachChange) {
    WritePicture("Go.gif", Qt::red);
    ButtonWindow& window = pf::Use<ButtonWindow>();
    window.picGo.ShowNormal();
    // The same file name now holds another colour, so a picture kept from the first load would
    // still show red.
    WritePicture("Go.gif", Qt::green);
    window.picGo.ShowNormal();
    EXPECT_EQ(Shown(window.picGo), QColor(Qt::green));
}

TEST_F(PictureButtonTest, ClickAreaActsOnALeftClickInsideIt) {
    ButtonWindow& window = pf::Use<ButtonWindow>();
    window.Show();
    QTest::mouseClick(&window.picArea, Qt::LeftButton, {}, QPoint(5, 5));
    // This second press starts inside but ends outside, so it adds nothing: the log holds just the
    // entry from the full click above.
    QTest::mousePress(&window.picArea, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&window.picArea, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(window.log, std::vector<std::string>{"area click"});
    EXPECT_FALSE(window.picArea.Outlined());
    window.picArea.SetOutlined(true);
    EXPECT_TRUE(window.picArea.Outlined());
}

}  // namespace
