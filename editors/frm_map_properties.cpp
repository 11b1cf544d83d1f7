// The map properties window.
#include "editors/frm_map_properties.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/content.h"
#include "core/maps.h"
#include "engine/sound.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace forms {

namespace {

// Edits the properties of the map held in CurrentMap: its name, neighbours, moral, music, shop,
// boot position and twenty NPC slots. Form_Load copies the map into the controls, and cmdOk_Click
// copies them back and unloads the window, while Cancel leaves the map as it was. List positions
// stand for stored numbers, so filling and saving must agree on the offset. A change tracker,
// started once the controls are filled, lets a save keep values that the lists could not show.
// Nothing is sent from here: the map editor's own Save sends CurrentMap, and its Cancel puts the
// backup over it.
constexpr const char* kMorals[] = {"None",   "Safe Zone", "Savage", "War",    "Light", "Dark",
                                   "Inside", "Outside",   "Arena",  "Combat", "Spells"};
constexpr long kMusicTitles = 125;
// The map's shop field holds one byte.
constexpr long kLastStorableShop = 255;

std::string MusicFile(long number) {
    return "Music" + std::to_string(number) + ".mid";
}

// The number a box starts with, rounded and held to the field's range so a wide number never
// wraps into another map.
template <typename T>
T FieldNumber(const pf::TextBox& box) {
    // The result is dereferenced unchecked, so this relies on the LeadingNumber reading giving a
    // value for whatever text the box holds.
    const double value = *editors::ReadNumber(box.Text(), editors::Reading::LeadingNumber);
    const double low = std::numeric_limits<T>::min();
    const double high = std::numeric_limits<T>::max();
    // The clamp must come before the cast: 70000 typed for a 16-bit field becomes 32767, and 300
    // or -5 for a byte field becomes 255 or 0.
    return static_cast<T>(std::clamp(value, low, high));
}

// A value the list cannot show selects nothing; the window still opens.
void Select(pf::ComboBox& list, long index) {
    list.SetListIndex(index >= 0 && index < list.ListCount() ? index : -1);
}

void FillNumbered(pf::ComboBox& list, const char* none, long last, auto nameOf) {
    list.Clear();
    list.AddItem(none);
    for (long n = 1; n <= last; ++n) list.AddItem(std::to_string(n) + ": " + rt::Trim(nameOf(n)));
}

}  // namespace

frmMapProperties::frmMapProperties(pf::FormKey)
    : pf::Form("frmMapProperties"),
      Label1(this, "Label1", 8, 8, 80, 20, "Name"),
      txtName(this, "txtName", 96, 8, 200, 22),
      Label2(this, "Label2", 8, 36, 80, 20, "Up"),
      Label3(this, "Label3", 8, 60, 80, 20, "Down"),
      Label4(this, "Label4", 8, 84, 80, 20, "Left"),
      Label5(this, "Label5", 8, 108, 80, 20, "Right"),
      txtUp(this, "txtUp", 96, 36, 80, 22),
      txtDown(this, "txtDown", 96, 60, 80, 22),
      txtLeft(this, "txtLeft", 96, 84, 80, 22),
      txtRight(this, "txtRight", 96, 108, 80, 22),
      Label6(this, "Label6", 8, 136, 80, 20, "Moral"),
      cmbMoral(this, "cmbMoral", 96, 136, 200, 22),
      Label12(this, "Label12", 8, 164, 80, 20, "Shop"),
      cmbShop(this, "cmbShop", 96, 164, 200, 22),
      Label10(this, "Label10", 8, 192, 80, 20, "Music"),
      cmbMusic(this, "cmbMusic", 96, 192, 200, 22),
      btnPlaySong(this, "btnPlaySong", 304, 192, 100, 24, "Play Music"),
      Label7(this, "Label7", 8, 224, 80, 20, "Boot Map"),
      Label8(this, "Label8", 8, 248, 80, 20, "Boot X"),
      Label9(this, "Label9", 8, 272, 80, 20, "Boot Y"),
      txtBootMap(this, "txtBootMap", 96, 224, 80, 22),
      txtBootX(this, "txtBootX", 96, 248, 80, 22),
      txtBootY(this, "txtBootY", 96, 272, 80, 22),
      Label11(this, "Label11", 420, 8, 200, 20, "NPC's"),
      Label13(this, "Label13", 420, 300, 130, 20, "Set All Npcs To:"),
      cmbAllNpcs(this, "cmbAllNpcs", 550, 300, 200, 22),
      cmdSetAllNpcs(this, "cmdSetAllNpcs", 756, 300, 50, 24, "Set"),
      cmdCancel(this, "cmdCancel", 8, 336, 100, 28, "Cancel"),
      cmdOk(this, "cmdOk", 116, 336, 100, 28, "SAVE") {
    SetCaption("Map Properties");
    SetClientSize(816, 372);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetStartPosition(StartPosition::CentreScreen);
    setFont(QFont("Arial", 12));
    txtName.SetMaxLength(static_cast<int>(kNameLength));
    // Two columns of ten: k = 13 gives column 1, row 3, placed at x 616, y 110.
    for (long k = 0; k < 20; ++k) {
        const int column = static_cast<int>(k / 10);
        const int row = static_cast<int>(k % 10);
        cmbNpc.Create(k, this, "cmbNpc", 420 + column * 196, 32 + row * 26, 190, 22);
    }
    cmbAllNpcs.setEditable(true);
    for (const char* moral : kMorals) cmbMoral.AddItem(moral);
    for (long n = 1; n <= kMusicTitles; ++n) {
        cmbMusic.AddItem(std::to_string(n) + ". Music " + std::to_string(n));
    }
    btnPlaySong.Click = [this] { btnPlaySong_Click(); };
    cmdSetAllNpcs.Click = [this] { cmdSetAllNpcs_Click(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    // These lists and the NPC slots are watched because their stored value may have no line to
    // show. cmbAllNpcs is left out, as its choice is never saved itself.
    for (pf::ComboBox* list : {&cmbMoral, &cmbMusic, &cmbShop}) changes_.Watch(*list);
    for (long k = 0; k < 20; ++k) changes_.Watch(cmbNpc(k));
}

void frmMapProperties::Form_Load() {
    const Map& map = CurrentMap;
    txtName.SetText(rt::Trim(map.Name));
    txtUp.SetText(std::to_string(map.Up));
    txtDown.SetText(std::to_string(map.Down));
    txtLeft.SetText(std::to_string(map.Left));
    txtRight.SetText(std::to_string(map.Right));
    Select(cmbMoral, map.Moral);
    // Music 0 gives -1 and selects nothing, as does a number above 125.
    Select(cmbMusic, static_cast<long>(map.Music) - 1);
    txtBootMap.SetText(std::to_string(map.BootMap));
    txtBootX.SetText(std::to_string(map.BootX));
    txtBootY.SetText(std::to_string(map.BootY));
    // Each list is filled before its selection is made, since Select checks the index against the
    // current line count.
    FillNumbered(cmbShop, "No Shop", Shops.kLast, [](long n) { return Shops(n).Name; });
    Select(cmbShop, map.Shop);
    for (long k = 0; k < 20; ++k) {
        FillNumbered(cmbNpc(k), "No NPC", Npcs.kLast, [](long n) { return Npcs(n).Name; });
    }
    FillNumbered(cmbAllNpcs, "No NPC", Npcs.kLast, [](long n) { return Npcs(n).Name; });
    // The map counts its NPC slots from 1 and the controls from 0.
    for (long k = 1; k <= 20; ++k) Select(cmbNpc(k - 1), map.Npc(k));
    // This comes last so that filling the lists above is not taken for changes by the user.
    changes_.Start();
}

// Nothing chosen is music 0, whose file is asked for like any other; none exists, so none plays.
void frmMapProperties::btnPlaySong_Click() {
    StopMidi();
    PlayMidi(MusicFile(cmbMusic.ListIndex() + 1));
}

// A typed-over choice names no NPC: the slots stay as they are.
void frmMapProperties::cmdSetAllNpcs_Click() {
    const long chosen = cmbAllNpcs.ListIndex();
    if (chosen < 0 || cmbAllNpcs.Text() != cmbAllNpcs.List(chosen)) return;
    for (long k = 0; k < 20; ++k) cmbNpc(k).SetListIndex(chosen);
}

void frmMapProperties::cmdOk_Click() {
    // Checked before the first write, so a refused save leaves the map untouched and the window
    // open. Shop 256 cast to a byte would become 0, no shop.
    if (cmbShop.ListIndex() > kLastStorableShop) {
        pf::MsgBox(
            "Shops above " + std::to_string(kLastStorableShop) + " cannot be placed on a map.",
            pf::Buttons::Ok, pf::Icon::Exclamation, "Map Properties");
        return;
    }
    Map& map = CurrentMap;
    map.Name = rt::FixedText(txtName.Text(), kNameLength);
    map.Up = FieldNumber<std::int16_t>(txtUp);
    map.Down = FieldNumber<std::int16_t>(txtDown);
    map.Left = FieldNumber<std::int16_t>(txtLeft);
    map.Right = FieldNumber<std::int16_t>(txtRight);
    map.BootMap = FieldNumber<std::int16_t>(txtBootMap);
    // A list the user left alone keeps the value, also one it could not show.
    map.Moral = static_cast<std::uint8_t>(changes_.Kept(cmbMoral, cmbMoral.ListIndex(), map.Moral));
    // The list line plus one is the music number. For a stored 200 the list shows nothing, which
    // would give 0, so Kept returns 200 unless the user changed the list.
    map.Music =
        static_cast<std::uint8_t>(changes_.Kept(cmbMusic, cmbMusic.ListIndex() + 1, map.Music));
    map.BootX = FieldNumber<std::uint8_t>(txtBootX);
    map.BootY = FieldNumber<std::uint8_t>(txtBootY);
    map.Shop = static_cast<std::uint8_t>(changes_.Kept(cmbShop, cmbShop.ListIndex(), map.Shop));
    for (long k = 1; k <= 20; ++k) {
        pf::ComboBox& list = cmbNpc(k - 1);
        map.Npc(k) = static_cast<std::int16_t>(changes_.Kept(list, list.ListIndex(), map.Npc(k)));
    }
    pf::Unload(*this);
}

// The map's own music comes back; for a map without music that is music 0, which plays nothing.
void frmMapProperties::cmdCancel_Click() {
    StopMidi();
    PlayMidi("music" + std::to_string(CurrentMap.Music) + ".mid");
    pf::Unload(*this);
}

}  // namespace forms

forms::frmMapProperties& frmMapProperties() {
    return pf::Use<forms::frmMapProperties>();
}
