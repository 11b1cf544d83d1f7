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

class Guide : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        WriteIniValue("SETUP", "GuideHome", "http://guide.test", SetupIniPath());
    }
    std::string Setting(const char* key) { return ReadIniValue("GUIDE", key, SetupIniPath()); }
    testsupport::TempFolder folder_;
};

TEST_F(Guide, OpensOnTheGuidePageOfTheHomeAddress) {
    WriteIniValue("GUIDE", "URL", "http://left.over", SetupIniPath());
    forms::frmGuide& window = frmGuide();
    EXPECT_EQ(Setting("URL"), "http://guide.test");
    EXPECT_EQ(window.txtURL.Text(), "http://guide.test");
    EXPECT_EQ(window.txtWebSearch.Text(), "http://guide.test");
    EXPECT_EQ(window.WebBrowser.LocationURL(), "http://guide.test/?page=Guide");
    EXPECT_EQ(window.txtNowSeeing.Caption(), "Now searching http://guide.test/?page=Guide");
}

TEST_F(Guide, GuidePageIsFetchedAndShown) {
    testsupport::PageServer server;
    server.Page("/?page=Guide", "<h1>Guide</h1><p>Press F1 for help.</p>");
    WriteIniValue("SETUP", "GuideHome", server.Url(""), SetupIniPath());
    forms::frmGuide& window = frmGuide();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !window.WebBrowser.Busy(); }));
    EXPECT_EQ(window.WebBrowser.toPlainText().toStdString(), "Guide\nPress F1 for help.");
}

TEST_F(Guide, HomeAddressHasADefault) {
    WriteIniValue("SETUP", "GuideHome", "", SetupIniPath());
    EXPECT_EQ(GuideHomeAddress(), "http://www.brindlewood.example");
}

TEST_F(Guide, PlayersAddressLastsUntilTheNextOpening) {
    forms::frmGuide& window = frmGuide();
    window.txtURL.SetText("https://mine.test/page");
    window.Command10_Click();
    EXPECT_EQ(Setting("URL"), "https://mine.test/page");
    EXPECT_EQ(Setting("Version"), "3");
    EXPECT_EQ(window.WebBrowser.LocationURL(), "https://mine.test/page");
    EXPECT_EQ(window.txtNowSeeing.Caption(), "Now searching https://mine.test/page");

    QTest::mouseClick(&window.Command4, Qt::LeftButton);
    EXPECT_FALSE(pf::IsLoaded<forms::frmGuide>());
    EXPECT_EQ(frmGuide().WebBrowser.LocationURL(), "http://guide.test/?page=Guide");
    EXPECT_EQ(Setting("URL"), "http://guide.test");
}

TEST_F(Guide, SecondAddressIsTrimmedAndARefusedAddressIsSaidNotToOpen) {
    forms::frmGuide& window = frmGuide();
    struct Case {
        const char* typed;
        const char* label;
        const char* location;
    };
    const Case cases[] = {
        {"  https://news.test  ", "Now searching https://news.test", "https://news.test"},
        {"", "Could not open ", "https://news.test"},
        {"file:///etc/passwd", "Could not open file:///etc/passwd", "https://news.test"},
        {"javascript:alert(1)", "Could not open javascript:alert(1)", "https://news.test"},
        {"guide.test", "Could not open guide.test", "https://news.test"},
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
    EXPECT_FALSE(window.Timer1.Enabled());

    window.Timer1.SetEnabled(true);
    window.Timer1_Timer();
    EXPECT_EQ(window.StatusBar1.PanelText(1), "Playing...");
    EXPECT_FALSE(window.Timer1.Enabled());
}

TEST(Intro, ClickingOnUnloadsTheWindowAndItsTimer) {
    forms::frmIntro& window = frmIntro();
    window.ShockwaveFlash1.LoadMovie(0, "http://movie.test/intro.swf");
    window.Timer1.SetEnabled(true);
    window.Show();
    QTest::mouseClick(&window.Label1, Qt::LeftButton);
    EXPECT_FALSE(pf::IsLoaded<forms::frmIntro>());
    EXPECT_EQ(frmIntro().StatusBar1.PanelText(1), "Loading....");
    EXPECT_FALSE(frmIntro().Timer1.Enabled());
}

}  // namespace
