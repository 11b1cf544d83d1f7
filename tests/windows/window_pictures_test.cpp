// Every window with the try-out world's generated pictures: each picture control that is showing
// carries its picture, so no window shows a control's name; and every caption fits its control
// with the fonts the program uses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/players.h"
#include "engine/game_loop.h"
#include "platform/form.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/picture.h"
#include "platform/picture_button.h"
#include "support/caption_room.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "tryout/tryout_control_art.h"
#include "tryout/tryout_windows.h"
#include "windows/frm_trade.h"

namespace {

// Shown as set: the control and every container up to its window.
bool ShowsInWindow(const QWidget& control, const QWidget& form) {
    for (const QWidget* w = &control; w && w != &form; w = w->parentWidget()) {
        if (w->isHidden()) return false;
    }
    return true;
}

// The pictures as the try-out tool writes them, from a process of its own: drawing them opens
// every window, and the game window, once open, stays for the rest of the process.
void WriteTryoutPictures(const testsupport::TempFolder& folder) {
    std::string command =
        std::string(TRYOUT_BINARY) + " --sheets '" + folder.Path().string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

std::string Where(const pf::Form& form, const QWidget& control) {
    return form.Name() + "/" + control.objectName().toStdString();
}

TEST(WindowPictures, TheTradeArrowsComeFromTheirFileAndKeepTheOutlineWithoutIt) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    {
        forms::frmTrade& trade = frmTrade();
        EXPECT_FALSE(trade.Command2.HasPicture());
        pf::Unload(trade);
    }
    QImage arrows = testsupport::ControlPicture("frmTrade", "Command2", 73, 49);
    std::filesystem::create_directories(folder.Path() / "graphics" / "forms" / "frmTrade");
    ASSERT_TRUE(arrows.save(
        QString::fromStdString((folder.Path() / "graphics/forms/frmTrade/Command2.png").string())));
    forms::frmTrade& trade = frmTrade();
    ASSERT_TRUE(trade.Command2.HasPicture());
    EXPECT_EQ(trade.Command2.Picture().size(), QSize(73, 49));
    EXPECT_EQ(trade.Command2.Picture().pixel(36, 16), arrows.pixel(36, 16));
    pf::Unload(trade);
}

// Another copy of the program, or of the tool, running from the tool's own folder: the main
// menu's load took the tool for a second copy and ended it, with success, before the windows
// after it had their pictures.
TEST(WindowPictures, TheToolWritesEveryWindowWhileAnotherCopyHoldsItsFolder) {
    const std::filesystem::path toolFolder = std::filesystem::path(TRYOUT_BINARY).parent_path();
    // The tool's lock (it names no product) and the program's.
    std::vector<int> held;
    for (const char* lock : {"..lock", ".brindlewood.lock"}) {
        held.push_back(::open((toolFolder / lock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
        ASSERT_NE(held.back(), -1);
        ASSERT_EQ(::flock(held.back(), LOCK_EX), 0);
    }
    testsupport::TempFolder folder;
    WriteTryoutPictures(folder);
    for (int lock : held) ::close(lock);
    for (const char* last : {"frmNewChar/picAddChar.png", "frmSpellEditor/picPic.png"})
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "graphics" / "forms" / last)) << last;
}

// In play, as the windows that read the own player's data are opened: outside it, the games'
// and the bank's loads stop on a run-time error, half-loaded.
void AsPlayerInPlay() {
    OwnIndex = 1;
    GameActive = 1;
}

// The walk over every window answers no box itself: in play none shows, and afterwards boxes
// still go to the box check, never to a real box that waits for a player.
TEST(WindowPictures, TheWalkOverEveryWindowRunsUnderTheBoxCheckAndLeavesItInPlace) {
    AsPlayerInPlay();
    int windows = 0;
    testsupport::ForEveryWindow([&](pf::Form&) { ++windows; });
    EXPECT_GT(windows, 50);
    pf::MsgBoxResponder boxes = pf::SetMsgBoxResponder(nullptr);
    pf::InputBoxResponder inputs = pf::SetInputBoxResponder(nullptr);
    ASSERT_TRUE(boxes && inputs) << "the walk left nobody to answer boxes";
    pf::SetMsgBoxResponder(std::move(boxes));
    pf::SetInputBoxResponder(std::move(inputs));
    testsupport::ExpectBox("after the walk");
    pf::MsgBox("after the walk");
}

TEST(WindowPictures, NoWindowShowsAPictureControlWithoutItsPicture) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    WriteTryoutPictures(folder);
    AsPlayerInPlay();
    std::vector<std::string> bare;
    int checked = 0;
    testsupport::ForEveryWindow([&](pf::Form& form) {
        for (QWidget* child : form.findChildren<QWidget*>()) {
            auto* control = dynamic_cast<pf::PictureSurface*>(child);
            // Picture buttons read their own files and show their caption without them.
            if (!control || dynamic_cast<pf::PictureButton*>(control) ||
                !ShowsInWindow(*control, form))
                continue;
            ++checked;
            if (!control->HasPicture()) bare.push_back(Where(form, *control));
        }
    });
    EXPECT_GT(checked, 50);
    EXPECT_TRUE(bare.empty()) << ::testing::PrintToString(bare);
}

// The pictures the windows read by name, as the tool writes them: every background covers its
// window, every picture button has both its pictures at its size, and the controls that read a
// named file show that file, not their per-control stand-in.
TEST(WindowPictures, ThePicturesReadByNameCoverThePlacesThatShowThem) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    WriteTryoutPictures(folder);
    AsPlayerInPlay();
    const std::set<std::string> withBackground = {
        "frmAgreement",   "frmMainMenu",      "frmLogin",    "frmNewAccount", "frmChars",
        "frmNewChar",     "frmGiveGold",      "frmGuilds",   "frmProfile",    "frmGUI",
        "frmNewPassword", "frmDeleteAccount", "frmGuide",    "frmTrade",      "frmMap",
        "frmInvest",      "frmBank",          "frmBackpack", "frmQuest",      "frmGamble",
        "frmBuddyList",   "frmOptions",       "frmVX"};
    // Controls whose load reads a file by name: the picture each shows is that file's.
    const std::set<std::pair<std::string, std::string>> byName = {
        {"frmRocks", "imgBall(0)"},  {"frmGamble", "cmdGamble"}, {"frmVX", "imgSpellBook"},
        {"frmVX", "imgSkeleton"},    {"frmVX", "lblCancel(0)"},  {"frmCredits", "imgGarg"},
        {"frmChars", "picUseChar"},  {"frmChars", "picNewChar"}, {"frmNewChar", "picAddChar"},
        {"frmProfile", "picConnect"}};
    std::vector<std::string> shortOnes;
    int buttons = 0;
    testsupport::ForEveryWindow([&](pf::Form& form) {
        if (withBackground.count(form.Name())) {
            QImage background = pf::FormPicture(form);
            if (background.width() < form.width() || background.height() < form.height())
                shortOnes.push_back(form.Name() + " background");
        }
        for (QWidget* child : form.findChildren<QWidget*>()) {
            auto* control = dynamic_cast<pf::PictureSurface*>(child);
            if (control && byName.count({form.Name(), control->objectName().toStdString()})) {
                const QImage standIn = pf::LoadPictureFile(
                    pf::ControlPicturePath(form.Name(), control->objectName().toStdString()));
                const QSize size = control->Picture().size();
                if (size.width() < control->width() || size.height() < control->height() ||
                    control->Picture() == standIn)
                    shortOnes.push_back(Where(form, *control));
                continue;
            }
            if (auto* button = dynamic_cast<pf::PictureButton*>(child)) {
                ++buttons;
                for (bool pressed : {false, true}) {
                    bool read = pressed ? button->ShowPressed() : button->ShowNormal();
                    QSize size = button->Picture().size();
                    if (!read || size.width() < button->width() || size.height() < button->height())
                        shortOnes.push_back(Where(form, *button) + (pressed ? " pressed" : ""));
                }
            }
        }
    });
    EXPECT_GE(buttons, 9);
    EXPECT_TRUE(shortOnes.empty()) << ::testing::PrintToString(shortOnes);
}

// Every control with a caption, shown or not yet: a panel hidden at load shows its captions when
// the player opens it. No control is let off: a caption that does not fit is cut where the player
// reads it, whichever window it lies in.
TEST(WindowPictures, EveryCaptionFitsItsControl) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    WriteTryoutPictures(folder);
    AsPlayerInPlay();
    std::vector<std::string> cut;
    testsupport::ForEveryWindow([&](pf::Form& form) {
        auto check = [&](const QWidget& control, const QString& text, bool wrap, int extra) {
            if (text.trimmed().isEmpty()) return;
            if (!testsupport::CaptionFits(control, text, wrap, extra)) {
                QSize needed = testsupport::CaptionRoom(control, text, wrap, extra);
                cut.push_back(Where(form, control) + " \"" + text.toStdString() + "\" needs " +
                              std::to_string(needed.width()) + "x" +
                              std::to_string(needed.height()) + " in " +
                              std::to_string(control.width()) + "x" +
                              std::to_string(control.height()) + " " +
                              QFontInfo(control.font()).family().toStdString() + " " +
                              std::to_string(control.font().pointSizeF()));
            }
        };
        for (QLabel* label : form.findChildren<QLabel*>())
            check(*label, label->text(), label->wordWrap(), 0);
        for (QPushButton* button : form.findChildren<QPushButton*>())
            check(*button, button->text(), false, 4);
        // The box or circle and its gap before the caption.
        for (QCheckBox* box : form.findChildren<QCheckBox*>()) check(*box, box->text(), false, 17);
        for (QRadioButton* option : form.findChildren<QRadioButton*>())
            check(*option, option->text(), false, 17);
    });
    EXPECT_TRUE(cut.empty()) << cut.size() << " captions do not fit:\n"
                             << ::testing::PrintToString(cut);
}

}  // namespace
