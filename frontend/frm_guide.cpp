// The web guide window.
#include "frontend/frm_guide.h"

#include "core/settings.h"
#include "frontend/front_window.h"
#include "platform/form_picture.h"
#include "platform/runtime.h"

namespace {

// Shows the game's web guide in an embedded browser and lets the player go to other addresses.
// Form_Load stores the home address, reads it back and opens its guide page; the two address
// buttons pass through GoTo to Search, which navigates and reports the outcome in the line below
// the browser. An address from the left box is stored in the settings, one from the right box is
// not.
constexpr const char* kDefaultGuideHome = "http://www.brindlewood.example";

void StyleAddressBox(pf::TextBox& box) {
    box.setStyleSheet(
        "color: rgb(192, 192, 192); background-color: rgb(64, 64, 64); border: 1px solid gray;");
    QFont font("Arial");
    font.setPointSizeF(9.75);
    font.setBold(true);
    box.setFont(font);
}

}  // namespace

std::string GuideHomeAddress() {
    return WebAddressSetting("GuideHome", kDefaultGuideHome);
}

namespace forms {

frmGuide::frmGuide(pf::FormKey)
    : pf::Form("frmGuide"),
      txtURL(this, "txtURL", 8, 8, 400, 22),
      txtWebSearch(this, "txtWebSearch", 480, 8, 304, 22),
      Command10(this, "Command10", 8, 34, 120, 24),
      Command11(this, "Command11", 480, 34, 120, 24),
      Command4(this, "Command4", 798, 6, 25, 25),
      WebBrowser(this, "WebBrowser", 8, 64, 815, 584),
      txtNowSeeing(this, "txtNowSeeing", 8, 654, 815, 20, "Loader") {
    SetCaption("Brindlewood Guide V2.1");
    SetClientSize(831, 681);
    SetFixedSingleBorder(*this, false);
    SetBlackBackground(*this);

    StyleAddressBox(txtURL);
    StyleAddressBox(txtWebSearch);
    // Filled when the window is built, whereas Form_Load fills txtURL.
    txtWebSearch.SetText(GuideHomeAddress());
    Command10.SetOutlineText("Go to guide");
    Command11.SetOutlineText("Go to address");
    Command4.SetOutlineText("X");
    WebBrowser.setStyleSheet("color: black; background-color: white;");
    WebBrowser.setAutoFillBackground(true);
    txtNowSeeing.SetForeColor(Qt::white);
    txtNowSeeing.SetFont("Arial", 9.75, true, true);

    Command10.Click = [this] { Command10_Click(); };
    Command11.Click = [this] { Command11_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    CentreOnScreen(*this);
}

void frmGuide::Form_Load() {
    // Every opening starts from the game's own site, whatever address the player used last.
    WriteIniValue("GUIDE", "URL", GuideHomeAddress(), SetupIniPath());
    txtURL.SetText(ReadIniValue("GUIDE", "URL", SetupIniPath()));
    // The slash and the page are added here, so a home address H opens as H/?page=Guide; the
    // setting holds H alone.
    Search(ReadIniValue("GUIDE", "URL", SetupIniPath()) + "/?page=Guide");
    pf::LoadFormPicture(*this, "graphics\\browser.jpg");
}

void frmGuide::Search(const std::string& address) {
    // The browser itself refuses anything but a web address and stays on its page.
    if (WebBrowser.Navigate(address)) {
        txtNowSeeing.SetCaption("Now searching " + address);
    } else {
        txtNowSeeing.SetCaption("Could not open " + address);
    }
}

void frmGuide::GoTo(const std::string& address) {
    // Qt's repaint() draws at once instead of waiting for the event loop, so the window is up to
    // date before navigation starts.
    repaint();
    Search(address);
}

void frmGuide::Command10_Click() {
    // Stored and then read back below, so the browser gets the address as the settings return it.
    // Form_Load overwrites it at the next opening.
    WriteIniValue("GUIDE", "URL", txtURL.Text(), SetupIniPath());
    WriteIniValue("GUIDE", "Version", "3", SetupIniPath());
    GoTo(ReadIniValue("GUIDE", "URL", SetupIniPath()));
}

void frmGuide::Command11_Click() {
    // Spaces around a pasted address are dropped before the browser judges it.
    GoTo(rt::Trim(txtWebSearch.Text()));
}

void frmGuide::Command4_Click() {
    // Unloading makes the next opening run Form_Load again and start from the guide page.
    pf::Unload(*this);
}

}  // namespace forms

forms::frmGuide& frmGuide() {
    return pf::Use<forms::frmGuide>();
}
