// The options window.
#include "windows/frm_options.h"

#include <algorithm>
#include <string>

#include "core/settings.h"
#include "engine/chat_filter.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/frm_map.h"
#include "windows/frm_profile.h"
#include "windows/frm_vx.h"

namespace forms {

namespace {

constexpr int kRowTop = 48;
constexpr int kRowHeight = 22;
constexpr int kBoxLeft = 40;
constexpr int kLabelLeft = 64;
constexpr int kBackspace = 8;
constexpr long kLastFilterSlot = 9;
// The word the filter editor offers when the window opens: one of the words a filter would hold.
constexpr const char* kExampleFilterWord = "darn";

int RowTop(int row) {
    return kRowTop + kRowHeight * row;
}

}  // namespace

frmOptions::frmOptions(pf::FormKey)
    : pf::Form("frmOptions"),
      chkOption1(this, "chkOption1", kBoxLeft, RowTop(0), 17, 17),
      chkOption2(this, "chkOption2", kBoxLeft, RowTop(1), 17, 17),
      chkOption3(this, "chkOption3", kBoxLeft, RowTop(2), 17, 17),
      chkOption4(this, "chkOption4", kBoxLeft, RowTop(3), 17, 17),
      chkOption5(this, "chkOption5", kBoxLeft, RowTop(4), 17, 17),
      chkOption6(this, "chkOption6", kBoxLeft, RowTop(5), 17, 17),
      chkOption7(this, "chkOption7", kBoxLeft, RowTop(6), 17, 17),
      chkOption8(this, "chkOption8", kBoxLeft, RowTop(7), 17, 17),
      chkOption9(this, "chkOption9", kBoxLeft, RowTop(8), 17, 17),
      chkOption10(this, "chkOption10", kBoxLeft, RowTop(9), 17, 17),
      chkOption11(this, "chkOption11", kBoxLeft, RowTop(10), 17, 17),
      optClouds(this, "optClouds", kBoxLeft, RowTop(11), 17, 17),
      txtFiltNum(this, "txtFiltNum", kBoxLeft, RowTop(13), 25, 21),
      txtFiltEdit(this, "txtFiltEdit", 144, RowTop(13), 97, 21),
      lblFiltUp(this, "lblFiltUp", 144, RowTop(14) + 4, 97, 17, "Update Filter"),
      Label12(this, "Label12", kBoxLeft, RowTop(16), 97, 17, "Edit Profile"),
      Label11(this, "Label11", 144, RowTop(16), 105, 17, "View World Map"),
      Label1(this, "Label1", 92, RowTop(17) + 4, 105, 17, "Save And Close"),
      heading_(this, "lblHeading", 40, 16, 209, 25, "Options Menu"),
      filterSlotTitle_(this, "lblFilterSlot", kBoxLeft, RowTop(12) + 4, 97, 17,
                       "Filter Slot (1-9)"),
      filterWordTitle_(this, "lblFilterWord", 144, RowTop(12) + 4, 97, 17, "Filter Word") {
    SetCaption("Brindlewood Setup Options");
    SetClientSize(289, RowTop(18) + 8);
    // No border and no place in the task bar; centred on the screen by the window system.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    SetStartPosition(StartPosition::CentreScreen);
    heading_.SetFont("Arial", 12, true);

    const char* captions[] = {"Players Names",       "NPC Names",    "On-Screen HP/MP/SP Bars",
                              "MouseOver Status",    "Guild Names",  "Map Names",
                              "Sound Effects/Music", "Day/Night",    "Custom Cursor",
                              "Footprints",          "Swear Filter", "Clouds"};
    for (int row = 0; row < 12; ++row) {
        std::string name = "lblOption" + std::to_string(row + 1);
        boxLabels_[row] = std::make_unique<pf::Label>(this, name.c_str(), kLabelLeft, RowTop(row),
                                                      193, 17, captions[row]);
    }
    // The swear filter box is kept and stored but never offered.
    chkOption11.SetVisible(false);
    boxLabels_[10]->SetVisible(false);

    for (pf::CheckBox* box : StoredBoxes()) box->SetValue(1);
    chkOption10.SetValue(0);
    optClouds.SetValue(true);
    txtFiltNum.SetText("1");
    txtFiltNum.SetMaxLength(1);
    txtFiltEdit.SetText(kExampleFilterWord);
    txtFiltEdit.SetMaxLength(7);

    chkOption9.Click = [this] { chkOption9_Click(); };
    txtFiltNum.KeyPress = [this](int& keyAscii) { txtFiltNum_KeyPress(keyAscii); };
    lblFiltUp.Click = [this] { lblFiltUp_Click(); };
    Label12.Click = [this] { Label12_Click(); };
    Label11.Click = [this] { Label11_Click(); };
    Label1.Click = [this] { Label1_Click(); };
}

std::array<pf::CheckBox*, 11> frmOptions::StoredBoxes() {
    return {&chkOption1, &chkOption2, &chkOption3, &chkOption4,  &chkOption5, &chkOption6,
            &chkOption7, &chkOption8, &chkOption9, &chkOption10, &chkOption11};
}

void frmOptions::Form_Load() {
    // A key that is missing or holds anything but "0" or "1" leaves its box as created.
    int key = 1;
    for (pf::CheckBox* box : StoredBoxes()) {
        std::string stored =
            ReadIniValue("OPTIONS", "Option" + std::to_string(key++), SetupIniPath());
        if (stored == "0" || stored == "1") box->SetValue(stored == "1" ? 1 : 0);
    }
    pf::LoadFormPicture(*this, "graphics\\scroll.jpg");
}

// Fires for every change of the box, the one the load makes from the settings included.
void frmOptions::chkOption9_Click() {
    ::frmVX().UseCustomCursor(chkOption9.Value() == 1);
}

void frmOptions::txtFiltNum_KeyPress(int& keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace) return;
    keyAscii = 0;
    pf::MsgBox("Only use numbers!", pf::Buttons::Ok, pf::Icon::Critical, "Brindlewood");
}

void frmOptions::lblFiltUp_Click() {
    std::string typed = rt::Trim(txtFiltNum.Text());
    // An empty slot box names no slot: nothing is stored.
    if (typed.empty()) return;
    // Held first to just past the slots, so a number of any size, too large to hold included,
    // stays a whole number: above the last slot it becomes the last, below the first none.
    long slot = static_cast<long>(
        std::clamp(rt::TypedNumber(typed), -1.0, static_cast<double>(kLastFilterSlot + 1)));
    if (slot > kLastFilterSlot) {
        slot = kLastFilterSlot;
        txtFiltNum.SetText(rt::NumberText(static_cast<long long>(slot)));
    }
    std::string word = rt::Trim(txtFiltEdit.Text());
    SaveFilterWord(slot, word);
}

void frmOptions::Label12_Click() {
    ::frmProfile().Show();
}

// A second click shows the same map again.
void frmOptions::Label11_Click() {
    ::frmMap().Show();
}

// The boxes stay in force after hiding; saving only makes them the next start's choice.
void frmOptions::Label1_Click() {
    int key = 1;
    for (pf::CheckBox* box : StoredBoxes()) {
        WriteIniValue("OPTIONS", "Option" + std::to_string(key++), box->Value() == 1 ? "1" : "0",
                      SetupIniPath());
    }
    Hide();
}

}  // namespace forms

forms::frmOptions& frmOptions() {
    return pf::Use<forms::frmOptions>();
}
