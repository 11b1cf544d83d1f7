// The web guide window: the game's guide from its web site, and an address of the player's own.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/web_browser.h"

// The game's web site, where the guide lives: [SETUP] GuideHome, with the game's own site when
// the setting is empty.
std::string GuideHomeAddress();

namespace forms {

class frmGuide : public pf::Form {
public:
    explicit frmGuide(pf::FormKey);

    // The guide's home address, and a second address of the player's choosing.
    pf::TextBox txtURL;
    pf::TextBox txtWebSearch;
    pf::Image Command10;
    pf::Image Command11;
    pf::Image Command4;
    pf::WebBrowser WebBrowser;
    pf::Label txtNowSeeing;

    void Command10_Click();
    void Command11_Click();
    void Command4_Click();
    // Goes to the address in the browser and says so below it, or says that the browser refused
    // the address and stays on its page.
    void Search(const std::string& address);

protected:
    // Opens the guide page of the game's site.
    void Form_Load() override;

private:
    void GoTo(const std::string& address);
};

}  // namespace forms

forms::frmGuide& frmGuide();
