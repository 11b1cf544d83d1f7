// The intro movie window: the game's intro with a status line, until the player clicks on.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "platform/web_browser.h"

namespace forms {

class frmIntro : public pf::Form {
public:
    explicit frmIntro(pf::FormKey);

    // Given the intro's address by the main menu.
    pf::MoviePlayer ShockwaveFlash1;
    pf::Label Label1;
    pf::StatusBar StatusBar1;
    // Started by the main menu; fires once.
    pf::Timer Timer1;

    void Label1_Click();
    void Timer1_Timer();
};

}  // namespace forms

forms::frmIntro& frmIntro();
