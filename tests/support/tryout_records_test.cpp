// The try-out world's records as staff opens them: every record the chooser lists is the one play
// shows, and saving it unchanged changes nothing on screen.
#include "tryout/tryout_records.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/content.h"
#include "editors/frm_editor.h"
#include "editors/frm_index.h"
#include "editors/frm_item_editor.h"
#include "editors/frm_npc_editor.h"
#include "editors/frm_shop_editor.h"
#include "editors/frm_sign_editor.h"
#include "editors/frm_spell_editor.h"
#include "engine/game_loop.h"
#include "engine/surfaces.h"
#include "engine/weather.h"
#include "support/tryout_play.h"
#include "tryout/tryout_art.h"
#include "windows/inventory_panel.h"
#include "windows/item_pictures.h"

namespace testsupport {
namespace {

// Long enough for a round trip to the world under a sanitizer on a busy machine.
constexpr std::uint32_t kReplyMs = 10000;

// The game window's top buttons that open the inventory, the spell book and the shop panel.
constexpr long kInventoryButton = 0;
constexpr long kSpellbookButton = 1;
constexpr long kShopButton = 4;

// What play shows: the meadow as a pass of the game loop draws it, the worn weapon, the
// inventory, the spell book and the shop panel, each with its pictures.
struct Shown {
    QImage meadow;
    QImage weapon;
    std::vector<std::string> inventory;
    std::vector<QImage> inventoryPictures;
    std::vector<std::string> spells;
    std::vector<QImage> spellPictures;
    std::vector<std::string> shop;
    std::vector<QImage> shopPictures;
};

// The parts of the screen that differ.
std::vector<std::string> Differences(const Shown& a, const Shown& b) {
    std::vector<std::string> parts;
    if (a.meadow != b.meadow) parts.push_back("meadow");
    if (a.weapon != b.weapon) parts.push_back("worn weapon");
    if (a.inventory != b.inventory) parts.push_back("inventory");
    if (a.inventoryPictures != b.inventoryPictures) parts.push_back("inventory pictures");
    if (a.spells != b.spells) parts.push_back("spell book");
    if (a.spellPictures != b.spellPictures) parts.push_back("spell pictures");
    if (a.shop != b.shop) parts.push_back("shop panel");
    if (a.shopPictures != b.shopPictures) parts.push_back("shop pictures");
    return parts;
}

std::vector<std::string> Lines(const pf::ListBox& list) {
    std::vector<std::string> lines;
    for (long row = 0; row < list.ListCount(); ++row) lines.push_back(list.List(row));
    return lines;
}

// The text of a chooser or shop editor line after its number ("3: Oak Staff" gives "Oak Staff").
std::string AfterNumber(const std::string& line) {
    std::size_t colon = line.find(": ");
    return colon == std::string::npos ? "" : line.substr(colon + 2);
}

class TryoutRecords : public TryoutPlay {
protected:
    void SetUp() override {
        TryoutPlay::SetUp();
        LoginIndex = TryoutWorld::kOwnRow;
        // Play as the entry leaves it: the owner in play on the meadow with its things and
        // wolves, and the play area drawn from the sheets.
        Dispatch(TryoutWorld{}.PlayerData(TryoutWorld::kStartX, TryoutWorld::kStartY, kDirDown) +
                 TryoutWorld{}.belongings.OnEntry() + TryoutWorld::MapData() +
                 TryoutWorld::MapItemData() + TryoutWorld::MapNpcData() +
                 ScriptedServer::Frame("mapdone"));
        InitDirectDraw();
        frmVX().Show();
        ShowAdminPanel();
    }

    Shown Look() {
        forms::frmVX& vx = frmVX();
        Shown shown;
        // The clouds drift with every pass: each look draws them from the same place.
        CloudX = 0;
        CloudY = 0;
        RunPassSteps(state_);
        shown.meadow = vx.picScreen.Picture();

        // The shop panel, as the trader's answer fills it.
        vx.ShopPicture.SetVisible(false);
        vx.lstTrade.Clear();
        Press(kShopButton);
        EXPECT_TRUE(PumpUntil([&] { return vx.lstTrade.ListCount() > 0; }, kReplyMs))
            << "no shop panel";
        shown.shop = Lines(vx.lstTrade);
        shown.shop.push_back(vx.ShopName.Caption());
        for (long row = 0; row < vx.lstTrade.ListCount(); ++row) {
            shown.shop.push_back(vx.Cost(row).Caption() + " / " + vx.SItem(row).Caption());
            shown.shopPictures.push_back(vx.PicShop(row).Picture());
        }

        // The spell book, as the server's list fills it.
        vx.lstSpells.Clear();
        Press(kSpellbookButton);
        EXPECT_TRUE(PumpUntil([&] { return vx.lstSpells.ListCount() > 0; }, kReplyMs))
            << "no spell book";
        shown.spells = Lines(vx.lstSpells);
        DrawItemPictures();
        for (long k = 0; k < 25; ++k) shown.spellPictures.push_back(vx.picSpell(k).Picture());

        vx.VisInventory.SetVisible(false);
        Press(kInventoryButton);
        ListInventory();
        DrawItemPictures();
        shown.inventory = Lines(vx.lstInv);
        for (long k = 0; k < 25; ++k) shown.inventoryPictures.push_back(vx.InvPic(k).Picture());
        shown.weapon = vx.WeaponImage.Picture();
        return shown;
    }

    static void Press(long button) { Click(frmVX().picTopButtons(button)); }

    // The lines of the chooser that the editor's button fills; empty when it never shows.
    static std::vector<std::string> Chooser(pf::CommandButton& editorButton) {
        Click(editorButton);
        if (!PumpUntil(
                [] {
                    return pf::IsLoaded<forms::frmIndex>() && frmIndex().Visible() &&
                           frmIndex().lstIndex.ListCount() > 0;
                },
                kReplyMs))
            return {};
        return Lines(frmIndex().lstIndex);
    }

    std::size_t Count(const std::string& name) {
        std::size_t count = 0;
        for (const std::string& message : tryout_.Server().Received())
            count += message.substr(0, message.find('\0')) == name;
        return count;
    }

    // Chooses record n in the chooser the editor's button fills, hands the editor that opens to
    // `check` and saves it unchanged; false (with a failure) when the editor never showed or the
    // save never reached the server.
    template <typename Editor>
    bool OpenAndSave(pf::CommandButton& editorButton, long n, const std::string& save,
                     pf::CommandButton Editor::*saveButton,
                     const std::function<void(Editor&)>& check) {
        if (Chooser(editorButton).empty()) {
            ADD_FAILURE() << "the chooser never showed for record " << n;
            return false;
        }
        const std::size_t saves = Count(save);
        bool opened = false;
        // A record editor is modal: it is read and saved from inside its own wait.
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (opened || !pf::IsLoaded<Editor>() || !pf::Use<Editor>().Visible()) return;
            opened = true;
            Editor& editor = pf::Use<Editor>();
            check(editor);
            Click(editor.*saveButton);
        });
        watcher.start(5);
        frmIndex().lstIndex.SetListIndex(n - 1);
        Click(frmIndex().cmdOk);
        const bool saved = PumpUntil([&] { return Count(save) > saves; }, kReplyMs);
        watcher.stop();
        EXPECT_TRUE(opened) << "record " << n << " never opened";
        EXPECT_TRUE(saved) << "record " << n << " was never saved";
        DrainEvents();
        return opened && saved;
    }

    // Every record the chooser lists with a name: opened, compared by `check` with the record as
    // play had it (a load replaces the program's copy), saved unchanged, and the screen compared
    // with the one before.
    template <typename Editor, typename Table,
              typename Record = std::remove_cvref_t<decltype(std::declval<Table&>()(1))>>
    void EveryRecord(
        pf::CommandButton& editorButton, const Table& table, const std::string& save,
        pf::CommandButton Editor::*saveButton,
        const std::type_identity_t<std::function<void(const Record&, Editor&)>>& check) {
        const std::vector<std::string> lines = Chooser(editorButton);
        ASSERT_FALSE(lines.empty()) << save << ": no chooser";
        Click(frmIndex().cmdCancel);
        long opened = 0;
        for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
            if (AfterNumber(lines[static_cast<std::size_t>(n - 1)]).empty()) continue;
            SCOPED_TRACE(lines[static_cast<std::size_t>(n - 1)]);
            const Shown before = Look();
            const Record played = table(n);
            if (!OpenAndSave<Editor>(editorButton, n, save, saveButton,
                                     [&](Editor& editor) { check(played, editor); }))
                return;
            EXPECT_EQ(Differences(before, Look()), std::vector<std::string>{})
                << "saved unchanged, the record changed the screen";
            ++opened;
        }
        EXPECT_GT(opened, 0) << save << ": the chooser lists no record";
    }

    GameLoopState state_;
};

TEST_F(TryoutRecords, EveryRecordTheChooserListsIsTheOnePlayShowsAndSavesUnchanged) {
    forms::frmEditor& admin = frmEditor();
    forms::frmVX& vx = frmVX();

    EveryRecord<forms::frmItemEditor>(
        admin.btnedititem, Items, "SAVEITEM", &forms::frmItemEditor::cmdOk,
        [](const Item& played, forms::frmItemEditor& editor) {
            EXPECT_EQ(editor.txtName.Text(), rt::Trim(played.Name));
            EXPECT_EQ(editor.scrlPic.Value(), played.Pic) << "picture";
            EXPECT_EQ(editor.cmbType.ListIndex(), played.Type) << "type";
        });

    EveryRecord<forms::frmNpcEditor>(
        admin.btnEditNPC, Npcs, "SAVENPC", &forms::frmNpcEditor::cmdOk,
        [](const Npc& played, forms::frmNpcEditor& editor) {
            EXPECT_EQ(editor.txtName.Text(), rt::Trim(played.Name));
            EXPECT_EQ(editor.scrlSprite.Value(), played.Sprite) << "sprite";
            EXPECT_EQ(editor.cmbBehavior.ListIndex(), played.Behavior) << "behaviour";
        });

    EveryRecord<forms::frmSpellEditor>(
        admin.btneditspell, Spells, "SAVESPELL", &forms::frmSpellEditor::cmdOk,
        [](const Spell& played, forms::frmSpellEditor& editor) {
            EXPECT_EQ(editor.txtName.Text(), rt::Trim(played.Name));
            EXPECT_EQ(editor.scrlPic.Value(), played.Pic) << "picture";
            EXPECT_EQ(editor.cmbStyle.ListIndex(), played.Style) << "style";
        });

    // The shop editor lists the offers the shop panel shows, in the same words.
    EveryRecord<forms::frmShopEditor>(
        admin.btnEditShops, Shops, "SAVESHOP", &forms::frmShopEditor::cmdOk,
        [&vx](const Shop& played, forms::frmShopEditor& editor) {
            EXPECT_EQ(editor.txtName.Text(), rt::Trim(played.Name));
            EXPECT_EQ(editor.txtName.Text(), vx.ShopName.Caption());
            std::vector<std::string> offers;
            for (const std::string& line : Lines(editor.lstTradeItem)) {
                if (line != "Empty Trade Slot")
                    offers.push_back("Give " + vx.ShopName.Caption() + " " + AfterNumber(line));
            }
            EXPECT_EQ(offers, Lines(vx.lstTrade));
        });

    EveryRecord<forms::frmSignEditor>(
        admin.btneditsign, Signs, "SAVESIGN", &forms::frmSignEditor::cmdSave,
        [](const Sign& played, forms::frmSignEditor& editor) {
            EXPECT_EQ(editor.txtSignTxt.Text(), rt::Trim(played.Text));
        });
}

// Whether the 32-pixel cell at (column, row) of a generated sheet holds anything but the
// see-through black.
bool Drawn(const QImage& sheet, int column, long row) {
    const int top = static_cast<int>(row) * 32;
    if (row < 0 || top + 32 > sheet.height()) return false;
    for (int y = top; y < top + 32; ++y) {
        for (int x = column * 32; x < column * 32 + 32; ++x) {
            if ((sheet.pixel(x, y) & 0xFFFFFF) != 0) return true;
        }
    }
    return false;
}

// The generated sheets draw a picture where each record points, and no two of the world's items
// share one.
TEST(TryoutRecordsArt, EveryRecordsPictureIsDrawnInTheGeneratedSheets) {
    const QImage items = TryoutItemSheet();
    const QImage figures = TryoutSpriteSheet();
    const QImage spells = TryoutSpellSheet();
    std::vector<long> pictures;
    for (const records::ItemRecord& item : records::AllItems()) {
        EXPECT_TRUE(Drawn(items, 0, item.picture)) << item.name;
        EXPECT_EQ(std::count(pictures.begin(), pictures.end(), item.picture), 0) << item.name;
        pictures.push_back(item.picture);
    }
    for (const records::NpcRecord& npc : records::AllNpcs())
        EXPECT_TRUE(Drawn(figures, 0, npc.sprite)) << npc.name;
    for (const records::SpellRecord& spell : records::AllSpells())
        EXPECT_TRUE(Drawn(spells, 0, spell.picture)) << spell.name;
}

}  // namespace
}  // namespace testsupport
