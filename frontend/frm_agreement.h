// The terms window: shows the terms of use and asks the player to accept them, for good or for
// this run only, before the main menu opens; refusing ends the program.
#pragma once

#include <QObject>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/rich_text.h"

namespace forms {

class frmAgreement : public pf::Form {
public:
    explicit frmAgreement(pf::FormKey);
    ~frmAgreement() override;

    pf::RichTextBox txtCredits;
    pf::CheckBox chkTrust;
    pf::Image cmdAgree;
    pf::Image cdmDeny;

    // Appends text at the end of the terms: body style (the console colour, plain, Arial 10, left
    // aligned) or title style (bold, Arial 14, centred). The caret then stands one character
    // before the end.
    void AddTerms(std::string_view text, long colour);
    void AddTermsTitle(std::string_view text, long colour);

    void cmdAgree_Click();
    void cdmDeny_Click();
    void txtCredits_Click();

protected:
    void Form_Load() override;
    // Agreeing and refusing are the only ways out.
    void Form_QueryUnload(bool& cancel) override { cancel = true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AppendTerms(std::string_view text, long colour, bool title);
};

}  // namespace forms

forms::frmAgreement& frmAgreement();
