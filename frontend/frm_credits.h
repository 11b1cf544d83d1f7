// The credits window: the game's credits as formatted text under a picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/rich_text.h"

namespace forms {

class frmCredits : public pf::Form {
public:
    explicit frmCredits(pf::FormKey);

    pf::Image imgGarg;
    pf::RichTextBox txtCredits;
    // The close label under the text.
    pf::Label picCancel;

    // Append a title, a line or a footnote at the end of the credits in a console colour 0..15;
    // another colour is an invalid argument and appends nothing.
    void CreditTitleScroll(std::string_view Text, std::int32_t Colour);
    void CreditScroll(std::string_view Text, std::int32_t Colour);
    void CreditFootnoteScroll(std::string_view Text, std::int32_t Colour);

    void picCancel_Click();

protected:
    // Writes the credits once: the window stays loaded, so they are there the next time it shows.
    void Form_Load() override;

private:
    void AppendEntry(std::string_view text, long colour, bool bold, const char* fontName,
                     int fontSize);
};

}  // namespace forms

forms::frmCredits& frmCredits();
