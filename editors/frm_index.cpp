// The record chooser.
#include "editors/frm_index.h"

#include <QPointer>
#include <algorithm>
#include <string>
#include <vector>

#include "core/link.h"
#include "editors/editor_fields.h"
#include "frontend/startup.h"
#include "platform/runtime.h"

namespace forms {

namespace {

// Cut at every blank, as the search has always split: two blanks in a row give an empty word.
std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        std::size_t blank = text.find(' ', start);
        words.push_back(text.substr(start, blank == std::string::npos ? blank : blank - start));
        if (blank == std::string::npos) return words;
        start = blank + 1;
    }
}

// The words of a line after its number and colon.
std::vector<std::string> NameWords(const std::string& line) {
    std::vector<std::string> words = SplitAtBlanks(rt::Trim(rt::ToLower(line)));
    words.erase(words.begin());
    return words;
}

void SendChoice(const char* name) {
    SendToServer(BuildMessage(name, {rt::NumberText(static_cast<long long>(EditRecordNum))}));
}

}  // namespace

frmIndex::frmIndex(pf::FormKey)
    : pf::Form("frmIndex"),
      lstIndex(this, "lstIndex", 8, 8, 296, 281),
      cmdOk(this, "cmdOk", 8, 296, 144, 25, "Ok"),
      cmdCancel(this, "cmdCancel", 160, 296, 144, 25, "Cancel"),
      txtSearch(this, "txtSearch", 8, 328, 296, 21),
      Command1(this, "Command1", 8, 354, 296, 25, "Search"),
      lblSearch(this, "lblSearch", 8, 412, 296, 17, "Item Searched...") {
    txtSearchTo.Create(0, this, "txtSearchTo", 8, 384, 144, 21);
    txtSearchTo.Create(1, this, "txtSearchTo", 160, 384, 144, 21);
    SetCaption("Index");
    SetClientSize(312, 436);
    // Only its own buttons close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetStartPosition(StartPosition::CentreScreen);
    setStyleSheet("QWidget#frmIndex { background-color: #1D1D1D; }");
    lstIndex.setStyleSheet(
        "QListView { background-color: #808080; color: white; font-weight: bold; "
        "font-size: 12pt; }");
    QFont bold = cmdOk.font();
    bold.setBold(true);
    cmdOk.setFont(bold);
    lblSearch.SetForeColor(Qt::white);
    txtSearchTo(0).SetText("0");
    txtSearchTo(1).SetText("1200");
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    txtSearch.Change = [this] { txtSearch_Change(); };
}

void frmIndex::Form_Load() {
    LastFoundLine = -1;
}

// The flags stay set: the editors clear their own when they close, so a choice the server never
// answered is asked for again with the next one.
void frmIndex::cmdOk_Click() {
    // Without a selection there is no record to ask for.
    if (lstIndex.ListIndex() < 0) return;
    EditRecordNum = static_cast<std::int16_t>(lstIndex.ListIndex() + 1);
    QPointer<frmIndex> self(this);
    if (ItemEditing) SendChoice("EDITITEM");
    if (NpcEditing) SendChoice("EDITNPC");
    if (ShopEditing) SendChoice("EDITSHOP");
    if (SpellEditing) SendChoice("EDITSPELL");
    if (SignEditing) SendChoice("EDITSIGN");
    // Sending yields: the window may have been closed meanwhile.
    if (self) pf::Unload(*self);
}

void frmIndex::cmdCancel_Click() {
    ItemEditing = false;
    NpcEditing = false;
    ShopEditing = false;
    SpellEditing = false;
    SignEditing = false;
    pf::Unload(*this);
}

// Whole words without regard to case, past the last line found; with several search words the
// earliest word that occurs anywhere decides, not the earliest line.
void frmIndex::Command1_Click() {
    const double first =
        *editors::ReadNumber(txtSearchTo(0).Text(), editors::Reading::LeadingNumber);
    const double last =
        std::min(*editors::ReadNumber(txtSearchTo(1).Text(), editors::Reading::LeadingNumber),
                 static_cast<double>(lstIndex.ListCount() - 1));
    const std::string text = rt::Trim(rt::ToLower(txtSearch.Text()));
    const std::vector<std::string> words =
        text.empty() ? std::vector<std::string>() : SplitAtBlanks(text);
    const double from = std::max({first, 0.0, static_cast<double>(LastFoundLine) + 1});
    for (const std::string& raw : words) {
        const std::string word = rt::Trim(raw);
        for (double j = from; j <= last; ++j) {
            const long line = static_cast<long>(j);
            std::vector<std::string> lineWords = NameWords(lstIndex.List(line));
            if (std::find(lineWords.begin(), lineWords.end(), word) == lineWords.end()) continue;
            lblSearch.SetCaption(word + " was found on line " + rt::NumberText(line + 1LL) + "!");
            LastFoundLine = static_cast<std::int32_t>(line);
            lstIndex.SetListIndex(line);
            return;
        }
    }
    lblSearch.SetCaption((words.empty() ? std::string() : rt::Trim(words.back())) +
                         " was not found!");
}

void frmIndex::txtSearch_Change() {
    LastFoundLine = -1;
}

}  // namespace forms

forms::frmIndex& frmIndex() {
    return pf::Use<forms::frmIndex>();
}
