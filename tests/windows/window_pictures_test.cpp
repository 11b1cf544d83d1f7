// Every window with the try-out world's generated pictures: each picture control that is showing
// carries its picture, so no window shows a control's name; every caption fits its control with
// the fonts the program uses, and no panel cuts one off; and every style sheet reaches a control.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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

// A panel among the control's siblings, above it, that covers it only in part: whenever the panel
// is open, the player reads the caption cut at the panel's edge. A panel is a picture box or frame
// that holds controls of its own; one that covers the control whole hides it, which is as meant,
// and a lone picture laid over a caption (the scan image over Special Attack) is no panel.
const QWidget* PanelCuttingIn(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    if (!parent) return nullptr;
    // A widget's children are kept in their stacking order, the topmost last.
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(&control) + 1; i < siblings.size(); ++i) {
        const auto* panel = qobject_cast<const QWidget*>(siblings[i]);
        if (!panel || panel->isWindow() ||
            !(dynamic_cast<const pf::PictureBox*>(panel) ||
              qobject_cast<const QGroupBox*>(panel)) ||
            panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        const QRect covered = panel->geometry() & control.geometry();
        if (!covered.isEmpty() && covered != control.geometry()) return panel;
    }
    return nullptr;
}

// The selectors of a style sheet's rules, each of a list on its own; none for a sheet of bare
// declarations, which apply to the widget that carries it.
std::vector<QString> SelectorsOf(QString sheet) {
    sheet.remove(
        QRegularExpression(R"(/\*.*?\*/)", QRegularExpression::DotMatchesEverythingOption));
    std::vector<QString> selectors;
    static const QRegularExpression rule(R"(([^{}]*)\{[^{}]*\})");
    for (const QRegularExpressionMatch& match : rule.globalMatch(sheet)) {
        for (const QString& selector : match.captured(1).split(','))
            selectors.push_back(selector.trimmed());
    }
    return selectors;
}

// One simple selector, as Qt matches it: a type by the class or any class it derives from (our
// controls carry no meta-object of their own, so Qt knows them by their nearest Qt class), a
// class selector by the exact class, #name by the object name. Pseudo-states and sub-controls
// narrow when it applies, not what it can reach.
bool Matches(const QString& simple, const QWidget& widget) {
    static const QRegularExpression parts(
        R"(^(\*|[A-Za-z_][\w-]*)?((?:[#.][A-Za-z_][\w-]*)*)(?:::?!?[\w-]+(?:\([^)]*\))?)*$)");
    const QRegularExpressionMatch match = parts.match(simple);
    if (!match.hasMatch()) return false;
    const QString type = match.captured(1);
    if (!type.isEmpty() && type != "*" && !widget.inherits(type.toLatin1().constData()))
        return false;
    static const QRegularExpression names(R"(([#.])([A-Za-z_][\w-]*))");
    for (const QRegularExpressionMatch& name : names.globalMatch(match.captured(2))) {
        const bool byObject = name.captured(1) == "#";
        const QString wanted = name.captured(2);
        if (byObject ? widget.objectName() != wanted
                     : QString(widget.metaObject()->className()) != wanted)
            return false;
    }
    return true;
}

// A selector with its ancestors ("QFrame > QLabel", "QWidget#frmX QLabel"): the last part names
// the widget, each part before it an ancestor, the direct parent after ">".
bool Matches(const QStringList& chain, qsizetype last, const QWidget& widget) {
    if (!Matches(chain[last], widget)) return false;
    if (last == 0) return true;
    const bool child = chain[last - 1] == ">";
    const qsizetype before = child ? last - 2 : last - 1;
    if (before < 0) return false;
    for (const QWidget* above = widget.parentWidget(); above; above = above->parentWidget()) {
        if (Matches(chain, before, *above)) return true;
        if (child) break;
    }
    return false;
}

// Whether the rule can apply at all: to the widget that carries the sheet or to one inside it.
bool ReachesAControl(const QString& selector, QWidget& carrier) {
    QString spaced = selector;
    spaced.replace(">", " > ");
    static const QRegularExpression blanks(R"(\s+)");
    const QStringList chain = spaced.split(blanks, Qt::SkipEmptyParts);
    if (chain.isEmpty()) return true;
    QList<QWidget*> reach = carrier.findChildren<QWidget*>();
    reach.prepend(&carrier);
    for (const QWidget* widget : reach) {
        if (Matches(chain, chain.size() - 1, *widget)) return true;
    }
    return false;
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
        auto fits = [&](const QWidget& control, const QString& text, bool wrap, int extra) {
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
        auto check = [&](const QWidget& control, const QString& text, bool wrap, int extra) {
            fits(control, text, wrap, extra);
            if (text.trimmed().isEmpty()) return;
            if (const QWidget* panel = PanelCuttingIn(control))
                cut.push_back(Where(form, control) + " \"" + text.toStdString() +
                              "\" is covered only in part by " + panel->objectName().toStdString());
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

// A rule whose selector reaches no control of its window changes nothing, and the window keeps the
// toolkit's colours: a type selector that names one of our own window classes is such a rule.
TEST(WindowPictures, EveryStyleSheetRuleReachesAControlOfItsWindow) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    AsPlayerInPlay();
    std::vector<std::string> idle;
    int sheets = 0;
    testsupport::ForEveryWindow([&](pf::Form& form) {
        QList<QWidget*> carriers = form.findChildren<QWidget*>();
        carriers.prepend(&form);
        for (QWidget* carrier : carriers) {
            if (carrier->styleSheet().isEmpty()) continue;
            ++sheets;
            for (const QString& selector : SelectorsOf(carrier->styleSheet())) {
                if (!ReachesAControl(selector, *carrier))
                    idle.push_back(Where(form, *carrier) + " \"" + selector.toStdString() + "\"");
            }
        }
    });
    EXPECT_GT(sheets, 20);
    EXPECT_TRUE(idle.empty()) << "rules that reach no control:\n" << ::testing::PrintToString(idle);
}

}  // namespace
