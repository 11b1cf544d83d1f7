// The web controls: web addresses only, no movie loaded, status panels by number.
#include "platform/web_browser.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/runtime.h"

namespace {

TEST(WebBrowser, GoesOnlyToWebAddresses) {
    QWidget parent;
    pf::WebBrowser browser(&parent, "WebBrowser", 0, 0, 100, 100);
    struct Case {
        const char* address;
        bool taken;
        const char* location;
    };
    const Case cases[] = {
        {"http://a.test", true, "http://a.test"},
        {"HTTPS://b.test ", true, "HTTPS://b.test"},
        {"file:///etc/passwd", false, "HTTPS://b.test"},
        {"", false, "HTTPS://b.test"},
        {"javascript:alert(1)", false, "HTTPS://b.test"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(browser.Navigate(c.address), c.taken) << c.address;
        EXPECT_EQ(browser.LocationURL(), c.location) << c.address;
        EXPECT_EQ(browser.text().toStdString(), c.location) << c.address;
    }
}

TEST(MoviePlayer, ShowsTheMoviesAddressWithoutLoadingIt) {
    QWidget parent;
    pf::MoviePlayer movie(&parent, "ShockwaveFlash1", 0, 0, 100, 100);
    EXPECT_EQ(movie.Movie(), "");
    movie.LoadMovie(0, "http://a.test/intro.swf");
    EXPECT_EQ(movie.Movie(), "http://a.test/intro.swf");
    EXPECT_EQ(movie.text().toStdString(), "http://a.test/intro.swf");
}

TEST(StatusBar, PanelsAreNumberedFromOne) {
    QWidget parent;
    pf::StatusBar bar(&parent, "StatusBar1", 0, 0, 100, 20, 2);
    bar.SetPanelText(1, "one");
    bar.SetPanelText(2, "two");
    EXPECT_EQ(bar.PanelText(1), "one");
    EXPECT_EQ(bar.PanelText(2), "two");
    for (long panel : {0L, 3L}) {
        try {
            bar.SetPanelText(panel, "x");
            ADD_FAILURE() << panel;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.Number(), rt::kSubscript);
        }
    }
}

}  // namespace
