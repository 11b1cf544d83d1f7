// The main game window: the play area, the chat boxes, the status column, the side panels, and the
// holder of the server link, the music control and the game's timers.
#pragma once

#include <string>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/picture.h"
#include "platform/rich_text.h"
#include "platform/socket.h"
#include "platform/sound.h"
#include "platform/table.h"
#include "platform/timer.h"
#include "platform/tree_view.h"
#include "platform/web_browser.h"

// The weapon mastery names shown in item descriptions; 1..9 are set when the game window loads,
// 0 stays empty.
extern rt::Table<std::string, 0, 9> MasteryNames;

namespace forms {

class frmVX : public pf::Form {
public:
    explicit frmVX(pf::FormKey);
    ~frmVX() override;

    // The play area; the engine draws its frame into it. The logout box lies inside it.
    pf::PictureBox picScreen;
    pf::PictureBox picLogout;
    pf::Label Label57;
    pf::Label Label59;
    pf::Label Label60;

    // Talking: the chat line, the chat box, the chat bar, the fight log, the player list and the
    // private message pager.
    pf::TextBox txtSayMsg;
    pf::RichTextBox txtDefault;
    pf::PictureBox picChatBar;
    pf::RichTextBox txtFight;
    pf::ImageList imglstAway;
    pf::TreeView treeUsers;
    pf::RichTextBox txtPmChat;
    pf::Label MesParty;
    pf::Label MesProfile;
    pf::Label MesPM;
    pf::Label MesBuddy;
    pf::PictureBox picChatScript;
    // The chat bar's labels, top to bottom.
    pf::Label lblQuestion;
    pf::Label Label10;
    pf::Label Label11;
    pf::Label lblChatBarRight;
    pf::Label lblChatBarBoth;
    pf::Label lblChatBarLeft;
    // The markup help box: its title, the list of tags and its close label.
    pf::Label Label7;
    pf::MultiLineTextBox Text1;
    pf::Label Label9;

    // The top bar.
    pf::ControlArray<pf::Label, 0, 8> picTopButtons;
    pf::Label lblGoldOnHand;
    pf::Label txtFPS;

    // The status column.
    pf::ControlArray<pf::Label, 0, 2> lblName;
    pf::Label lblLVL;
    pf::Label lblLocation;
    pf::Shape shpHP;
    pf::Shape shpMP;
    pf::Shape shpSP;
    pf::Label lblHP;
    pf::Label lblMP;
    pf::Label lblSP;
    pf::Label lblHP2;
    pf::Label lblMP2;
    pf::Label lblSP2;
    pf::Shape shpXP;
    pf::Label lblEXP;
    pf::Label lblTNL;
    pf::Shape shpALGN;
    pf::Label lblAlignstatus;
    pf::Label lblSKILL20;
    pf::Shape shpRating;
    pf::Label lblRank;
    pf::Label getoverall;
    pf::Shape Shape1;
    pf::Shape shpTARGETHP;
    pf::Label lblTarget2;
    pf::Label lblTarget;
    pf::CheckBox chkSpecial;
    pf::CheckBox chkSpecial2;
    pf::Label lblSpecAttack;
    pf::PictureBox picTile;

    // The seven side panels over the status column, hidden until opened, each with its close
    // image lblCancel(0..6).
    pf::PictureBox VisInventory;
    pf::PictureBox Skeleton;
    pf::PictureBox ShopPicture;
    pf::PictureBox CharStats;
    pf::PictureBox picPlayerSpells;
    pf::PictureBox FixItems;
    pf::PictureBox showskills;
    pf::ControlArray<pf::Image, 0, 6> lblCancel;
    pf::Image imgSkeleton;
    pf::Image imgSpellBook;

    // The inventory panel: the preview of the last chosen item, the hint, and the item commands.
    pf::PictureBox picInv2;
    pf::Label Label1;
    pf::Label lblGiveItem;
    pf::Label lblSellItem;
    pf::Label lblDestroy;
    pf::Label lblDropItem;
    pf::Label lblPlaceShop;
    pf::Label lblUseItem;
    pf::Label Label29;

    // The spell book: click areas over the book picture, and the list of known spells.
    pf::Label lblMemorize;
    pf::Label lblForgetmem;
    pf::ListBox lstSpells;
    pf::Label lblCast;
    pf::Label lblForgetSpell;

    // The lines joining the equipment pictures to the figure.
    pf::ControlArray<pf::Shape, 0, 17> pointtoequip;

    // The item of inventory slot index + 1 (index 0..24), on the inventory panel.
    pf::ControlArray<pf::PictureBox, 0, 24> InvPic;
    // The spell of spell slot index + 1 (index 0..24), in the spell book.
    pf::ControlArray<pf::PictureBox, 0, 24> picSpell;

    // The worn items, on the equipment panel.
    pf::PictureBox WeaponImage;
    pf::PictureBox WeaponImage2;
    pf::PictureBox ShieldImage;
    pf::PictureBox HelmetImage;
    pf::PictureBox ArmorImage;
    pf::PictureBox FaceImage;
    pf::PictureBox RearImage;
    pf::PictureBox LearImage;
    pf::PictureBox RwristImage;
    pf::PictureBox LwristImage;
    pf::PictureBox BodyImage;
    pf::PictureBox NeckImage;
    pf::PictureBox GlovesImage;
    pf::PictureBox RringImage;
    pf::PictureBox LringImage;
    pf::PictureBox RlegImage;
    pf::PictureBox BootsImage;

    // The stat and skill training boxes over the player list.
    pf::PictureBox Training;
    pf::ComboBox cmbStat2;
    pf::Label Train;
    pf::Label Label26;
    pf::PictureBox SkillList;
    pf::ComboBox cmbStat;
    pf::Label TrainSkills;
    pf::Label Label24;

    // Panel titles: 13 in the spell book, 14 on the repair panel, 15 on the stats panel.
    pf::ControlArray<pf::Label, 13, 15> Label8;

    // The stats panel's figures; the five item bonuses are written by the worn equipment.
    pf::Label lblSTR;
    pf::Label lblDEF;
    pf::Label lblMAGI;
    pf::Label lblSPEED;
    pf::Label lblDEXTERITY;
    pf::Label lblINTELLIGENCE;
    pf::Label lblENDURANCE;
    pf::Label lblCHARISMA;
    pf::Label lblHPREGEN;
    pf::Label lblMPREGEN;
    pf::Label lblSPREGEN;
    pf::Label lblHIT;
    pf::Label lblBlock;
    pf::ControlArray<pf::Label, 0, 4> lblItmBonus;

    // The skills panel's figures: the skills, then the masteries.
    pf::Label lblSKILL1;
    pf::Label lblSKILL2;
    pf::Label lblSKILL3;
    pf::Label lblSKILL4;
    pf::Label lblSKILL5;
    pf::Label lblSKILL6;
    pf::Label lblSKILL7;
    pf::Label lblSKILL8;
    pf::Label lblSKILL9;
    pf::Label lblSKILL10;
    pf::Label lblSKILL11;
    pf::Label lblSKILL12;
    pf::Label lblMining;
    pf::Label lblFishing;
    pf::Label lblSmithing;
    pf::Label lblSkill18;
    pf::Label lblSkill14;
    pf::Label lblSkill13;
    pf::ControlArray<pf::Label, 0, 8> lblMastery;
    pf::Label lblSkill16;
    pf::Label lblSKILL15;
    pf::Label lblSKILL17;

    // The equipment panel's protection line.
    pf::Label lblProtection;

    // The NPC shop panel: the shop's name, eight rows of offers, and the repair label.
    pf::Label ShopName;
    pf::ControlArray<pf::PictureBox, 0, 7> PicShop;
    pf::ControlArray<pf::Label, 0, 7> SItem;
    pf::ControlArray<pf::Label, 0, 7> Cost;
    pf::ControlArray<pf::CommandButton, 0, 7> Buy;
    pf::Label picFixItems;

    // The repair panel.
    pf::ComboBox cmbItem;
    pf::Label chkFix;

    // Never shown.
    pf::ListBox lstInv;
    pf::ListBox lstTrade;
    pf::TextBox txtGetSpecial;
    pf::WebBrowser bwBrowser;

    pf::Timer GameData;
    pf::Timer VisInvTimer;
    pf::Timer tmrSleep;
    // The link's socket; this window's data-arrival handler is the event that reads it.
    pf::Socket& Socket;
    pf::MusicControl MidiPlayer;

    pf::Menu mnuActionMenu;
    pf::Menu mnuChatMenu;
    // The entries of the action menu, in menu order.
    pf::Menu& mnuBank;
    pf::Menu& mnubind;
    pf::Menu& mnuOpenChatMenu;
    pf::Menu& mnuCombine;
    pf::Menu& mnuDig;
    pf::Menu& mnuFarm;
    pf::Menu& mnuFightLog;
    pf::Menu& mnuFish;
    pf::Menu& mnuGamble;
    pf::Menu& mnuInvest;
    pf::Menu& mnuOShop;
    pf::Menu& mnuPickPock;
    pf::Menu& mnuMine;
    pf::Menu& mnuQuest;
    pf::Menu& mnuRocks;
    pf::Menu& mnuScan;
    pf::Menu& mnuVShop;
    pf::Menu& mnuSleep;
    pf::Menu& mnuSmith;
    pf::Menu& mnuTrade;
    // The entries of the chat menu, in menu order.
    pf::Menu& mnuLastSaid;
    pf::Menu& mnuCopy;
    pf::Menu& mnuPaste;
    pf::Menu& mnuBlank;
    pf::Menu& mnuGlobal;
    pf::Menu& mnuAuction;
    pf::Menu& mnuEmote;

    void Socket_DataArrival(std::size_t bytesTotal);
    void GameData_Timer();
    void MidiPlayer_StatusUpdate();
    void picLogout_Click();
    void Label59_Click();
    void Label60_Click();
    void txtFPS_Click();

    // Keys and the play area's mouse: the window previews every key.
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void txtSayMsg_KeyPress(int& keyAscii);
    void picScreen_MouseDown(int button, int shift, int x, int y);
    void picScreen_MouseMove(int button, int shift, int x, int y);
    void picScreen_GotFocus();
    void txtDefault_GotFocus();
    void txtPmChat_Click();

    // The action menu, sleep and the two small check boxes.
    void mnuBank_Click();
    void mnubind_Click();
    void mnuOpenChatMenu_Click();
    void mnuCombine_Click();
    void mnuDig_Click();
    void mnuFarm_Click();
    void mnuFish_Click();
    void mnuGamble_Click();
    void mnuInvest_Click();
    void mnuPickPock_Click();
    void mnuMine_Click();
    void mnuQuest_Click();
    void mnuRocks_Click();
    void mnuScan_Click();
    void mnuVShop_Click();
    void mnuSleep_Click();
    void mnuSmith_Click();
    void mnuTrade_Click();
    void tmrSleep_Timer();
    void chkSpecial_Click();
    void chkSpecial2_Click();

    // The chat area: the chat bar's layouts and labels, the markup help, the chat line's menu and
    // the player list's buttons.
    void lblChatBarBoth_Click();
    void lblChatBarRight_Click();
    void lblChatBarLeft_Click();
    void Label11_Click();
    void Label10_Click();
    void lblQuestion_Click();
    void Label9_Click();
    void txtSayMsg_MouseDown(int button, int shift, int x, int y);
    void mnuLastSaid_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuGlobal_Click();
    void mnuAuction_Click();
    void mnuEmote_Click();
    void treeUsers_DblClick();
    void MesPM_Click();
    void MesParty_Click();
    void MesBuddy_Click();
    void MesProfile_Click();

    // The top buttons, the side panels' close images, training, the NPC shop and repairs.
    void picTopButtons_MouseDown(long index, int button, int shift, int x, int y);
    void picTopButtons_MouseUp(long index, int button, int shift, int x, int y);
    void lblCancel_MouseDown(long index, int button, int shift, int x, int y);
    void lblCancel_MouseUp(long index, int button, int shift, int x, int y);
    void Train_Click();
    void TrainSkills_Click();
    void Label26_Click();
    void Label24_Click();
    void Buy_Click(long index);
    void picFixItems_Click();
    void chkFix_Click();

    // The inventory and equipment panels and their picture timer.
    void InvPic_MouseDown(long index, int button, int shift, int x, int y);
    void InvPic_Click(long index);
    void InvPic_DblClick(long index);
    void lblUseItem_Click();
    void lblDropItem_Click();
    void lblGiveItem_Click();
    void lblSellItem_Click();
    void lblDestroy_Click();
    void lblPlaceShop_Click();
    void Label29_Click();
    void imgSkeleton_Click();
    void VisInvTimer_Timer();

    // The spell book.
    void picSpell_Click(long index);
    void picSpell_DblClick(long index);
    void lstSpells_DblClick();
    void lblCast_Click();
    void lblMemorize_Click();
    void lblForgetmem_Click();
    void lblForgetSpell_Click();

    // The play area's pointer: the hand picture of the skin folder, or the standard pointer.
    void UseCustomCursor(bool custom);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void CreateControls();
    void WireEvents();
    void WireInputEvents();
    void WireActionEvents();
    void CreateChatControls();
    void WireChatEvents();
    void CreatePanelControls();
    void WirePanelEvents();
    void CreateInventoryControls();
    void WireInventoryEvents();
    void CreateSpellBookControls();
    void WireSpellBookEvents();
    // The hotkeys of the key down, by key code.
    void RunHotkey(int keyCode);

    // Headings beside the experience, alignment and rating bars.
    pf::Label lblExpHeading_;
    pf::Label lblAlignHeading_;
    pf::Label lblRatingHeading_;
};

}  // namespace forms

forms::frmVX& frmVX();

// Casts the spell of spell slot 1..25 of the own player as the game window's hotkeys and spell
// book do: the exhaustion, empty-slot, one-second and walking refusals first, then the cast; the
// player is held for a second whatever the cast decided.
void CastFromSpellSlot(long Slot);
