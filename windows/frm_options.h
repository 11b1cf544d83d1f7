// The options window: the player's display and sound options, whose boxes are the live option
// flags the rest of the program reads, and the editor of the player's own filter words.
#pragma once

#include <array>
#include <memory>

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmOptions : public pf::Form {
public:
    explicit frmOptions(pf::FormKey);

    pf::CheckBox chkOption1;
    pf::CheckBox chkOption2;
    pf::CheckBox chkOption3;
    pf::CheckBox chkOption4;
    pf::CheckBox chkOption5;
    pf::CheckBox chkOption6;
    pf::CheckBox chkOption7;
    pf::CheckBox chkOption8;
    pf::CheckBox chkOption9;
    pf::CheckBox chkOption10;
    pf::CheckBox chkOption11;
    pf::OptionButton optClouds;

    pf::TextBox txtFiltNum;
    pf::TextBox txtFiltEdit;
    pf::Label lblFiltUp;
    pf::Label Label12;
    pf::Label Label11;
    pf::Label Label1;

    void chkOption9_Click();
    void txtFiltNum_KeyPress(int& keyAscii);
    void lblFiltUp_Click();
    void Label12_Click();
    void Label11_Click();
    void Label1_Click();

protected:
    void Form_Load() override;
    // The window has no border: a close from the window manager is its own way out, which keeps
    // the ticks in force and hides the window, loaded for the rest of the program.
    void CloseWithoutBox() override { Label1_Click(); }

private:
    // The stored boxes in the order of their keys Option1..Option11.
    std::array<pf::CheckBox*, 11> StoredBoxes();

    pf::Label heading_;
    std::array<std::unique_ptr<pf::Label>, 12> boxLabels_;
    pf::Label filterSlotTitle_;
    pf::Label filterWordTitle_;
};

}  // namespace forms

forms::frmOptions& frmOptions();
