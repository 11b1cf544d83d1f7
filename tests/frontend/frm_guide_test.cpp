// The web guide and intro movie windows: the addresses they go to and how they close.
#include "frontend/frm_guide.h"

#include <gtest/gtest.h>

#include <QTest>

#include "core/settings.h"
#include "frontend/frm_intro.h"
#include "support/page_server.h"
#include "support/pump.h"
#include "support/temp_folder.h"

namespace {

// Points the guide's home at a loopback address, so that opening the window does not reach out to
// a real site.
class Guide : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        WriteIniValue("SETUP", "GuideHome", "http://127.0.0.2", SetupIniPath());
    }
    // Reads the GUIDE section, where the window keeps its own values. The home address is in
    // SETUP.
    std::string Setting(const char* key) { return ReadIniValue("GUIDE", key, SetupIniPath()); }
    testsupport::TempFolder folder_;
};

TEST_F(Guide, OpensOnTheGuidePageOfTheHomeAddress) {
    // A value from an earlier session, written before the window loads, to show that opening
    // replaces it.
    WriteIniValue("GUIDE", "URL", "http://left.over", SetupIniPath());
    forms::frmGuide& window = frmGuide();
    EXPECT_EQ(Setting("URL"), "http://127.0.0.2");
    EXPECT_EQ(window.txtURL.Text(), "http://127.0.0.2");
    EXPECT_EQ(window.txtWebSearch.Text(), "http://127.0.0.2");
    // Only the browser gets the page added to the address; both text boxes keep the bare home
    // address.
    EXPECT_EQ(window.WebBrowser.LocationURL(), "http://127.0.0.2/?page=Guide");
    EXPECT_EQ(window.txtNowSeeing.Caption(), "Now searching http://127.0.0.2/?page=Guide");
}

TEST_F(Guide, GuidePageIsFetchedAndShown) {
    testsupport::PageServer server;
    server.Page("/?page=Guide", "<h1>Guide</h1><p>Press F1 for help.</p>");
    // An empty path gives the server's bare address, to which the window adds "/?page=Guide"
    // itself.
    WriteIniValue("SETUP", "GuideHome", server.Url(""), SetupIniPath());
    forms::frmGuide& window = frmGuide();
    // Loading goes on in the event loop, so events must be processed until the browser is no
    // longer busy.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !window.WebBrowser.Busy(); }));
    // The heading and the paragraph are separate blocks, which plain text joins with a line break.
    EXPECT_EQ(window.WebBrowser.toPlainText().toStdString(), "Guide\nPress F1 for help.");
}

TEST_F(Guide, HomeAddressHasADefault) {
    // The program's own, which the tests' start sends to the machine.
    SetWebFallbackOrigin({});
    // An empty setting counts as none, and the built-in address is used.
    WriteIniValue("SETUP", "GuideHome", "", SetupIniPath());
    EXPECT_EQ(GuideHomeAddress(), "http://www.brindlewood.example");
}

TEST_F(Guide, PlayersAddressLastsUntilTheNextOpening) {
    forms::frmGuide& window = frmGuide();
    window.txtURL.SetText("https://127.0.0.3/page");
    window.Command10_Click();
    // The typed address is saved, but only for as long as the window stays loaded, as the rest of
    // the test shows.
    EXPECT_EQ(Setting("URL"), "https://127.0.0.3/page");
    EXPECT_EQ(Setting("Version"), "3");
    EXPECT_EQ(window.WebBrowser.LocationURL(), "https://127.0.0.3/page");
    EXPECT_EQ(window.txtNowSeeing.Caption(), "Now searching https://127.0.0.3/page");

    QTest::mouseClick(&window.Command4, Qt::LeftButton);
    EXPECT_FALSE(pf::IsLoaded<forms::frmGuide>());
    // Calling frmGuide() after the unload builds a new window, which starts from the home address
    // and writes it over the player's.
    EXPECT_EQ(frmGuide().WebBrowser.LocationURL(), "http://127.0.0.2/?page=Guide");
    EXPECT_EQ(Setting("URL"), "http://127.0.0.2");
}

TEST_F(Guide, SecondAddressIsTrimmedAndARefusedAddressIsSaidNotToOpen) {
    forms::frmGuide& window = frmGuide();
    struct Case {
        const char* typed;
        const char* label;
        const char* location;
    };
    // The order matters: the first address is accepted, with its blanks removed, and the four
    // after it are refused. Each of them must leave the browser where the first one put it.
    const Case cases[] = {
        {"  https://127.0.0.4  ", "Now searching https://127.0.0.4", "https://127.0.0.4"},
        {"", "Could not open ", "https://127.0.0.4"},
        {"file:///etc/passwd", "Could not open file:///etc/passwd", "https://127.0.0.4"},
        {"javascript:alert(1)", "Could not open javascript:alert(1)", "https://127.0.0.4"},
        {"guide.test", "Could not open guide.test", "https://127.0.0.4"},
    };
    for (const Case& c : cases) {
        window.txtWebSearch.SetText(c.typed);
        QTest::mouseClick(&window.Command11, Qt::LeftButton);
        EXPECT_EQ(window.txtNowSeeing.Caption(), c.label) << c.typed;
        EXPECT_EQ(window.WebBrowser.LocationURL(), c.location) << c.typed;
    }
}

TEST(Intro, StatusTurnsToPlayingOnceAfterItsTimer) {
    forms::frmIntro& window = frmIntro();
    EXPECT_EQ(window.Caption(), "Brindlewood Into");
    EXPECT_EQ(window.StatusBar1.PanelText(1), "Loading....");
    EXPECT_EQ(window.Timer1.Interval(), 10000);
    // The timer does not run until it is switched on, which the test does itself.
    EXPECT_FALSE(window.Timer1.Enabled());

    window.Timer1.SetEnabled(true);
    // Calls the handler directly and so avoids the wait of 10000 milliseconds.
    window.Timer1_Timer();
    EXPECT_EQ(window.StatusBar1.PanelText(1), "Playing...");
    // The handler switches its own timer off, which is why the status changes only once.
    EXPECT_FALSE(window.Timer1.Enabled());
}

TEST(Intro, ClickingOnUnloadsTheWindowAndItsTimer) {
    forms::frmIntro& window = frmIntro();
    // Loads a movie and starts the timer, so that the unload has something running to end.
    window.ShockwaveFlash1.LoadMovie(0, "http://movie.test/intro.swf");
    window.Timer1.SetEnabled(true);
    window.Show();
    QTest::mouseClick(&window.Label1, Qt::LeftButton);
    EXPECT_FALSE(pf::IsLoaded<forms::frmIntro>());
    // This call loads a new window, so the check that the old one is gone has to come before it.
    EXPECT_EQ(frmIntro().StatusBar1.PanelText(1), "Loading....");
    EXPECT_FALSE(frmIntro().Timer1.Enabled());
}

}  // namespace
