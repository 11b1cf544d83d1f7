// The web controls: pages fetched from a server on 127.0.0.1, links, failures, no scripts; the
// movie's address; status panels by number.
#include "platform/web_browser.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "support/page_server.h"
#include "support/pump.h"

namespace {

using testsupport::PageServer;

// Runs the browser control against a test server and judges it by the text it shows, the address
// it reports and the requests the server received. Loading is asynchronous, so a test starts a
// load, pumps events until the control is no longer busy, and only then looks. Answers are
// registered with the server before the load that asks for them. Two short tests at the end cover
// the movie's address and the numbering of status panels.
class WebBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent_.resize(400, 300);
        parent_.show();
    }
    // True means the address was accepted and the load came to an end, not that the page was
    // fetched: pages that fail give true as well. A refused address returns false without any
    // pumping.
    bool Load(const std::string& address) {
        return browser_.Navigate(address) &&
               testsupport::PumpUntil([&] { return !browser_.Busy(); });
    }
    std::string Shown() const { return browser_.toPlainText().toStdString(); }
    // Clicks the middle of the first link whose text is `text`, as a player would.
    void ClickLink(const char* text) {
        QTextCursor found = browser_.document()->find(text);
        // A fatal assertion leaves only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_FALSE(found.isNull()) << text;
        QTextCursor middle(browser_.document());
        middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
        // cursorRect answers in the viewport's coordinates, so the click has to go to the viewport
        // and not to the browser itself.
        QRect at = browser_.cursorRect(middle);
        QTest::mouseClick(browser_.viewport(), Qt::LeftButton, {}, at.center());
    }

    // Declared before browser_ so that it is destroyed after it: a widget deletes the children it
    // still has, and a member must not be deleted that way.
    QWidget parent_;
    pf::WebBrowser browser_{&parent_, "WebBrowser", 0, 0, 400, 300};
    PageServer server_;
};

TEST_F(WebBrowserTest, ShowsAPageAndFollowsItsWebLinksInside) {
    server_.Page("/status",
                 "<html><body><h1>Server status</h1><p>Players online: 12</p>"
                 "<p><a href=\"news.html\">Latest news</a></p>"
                 "<p><a href=\"file:///etc/passwd\">Local file</a></p>"
                 "<p><a href=\"javascript:alert(1)\">Run script</a></p>"
                 "<p><a href=\"mailto:staff@example.org\">Write to us</a></p>"
                 "</body></html>");
    server_.Page("/news.html", "<p>The bridge is open again.</p>");
    ASSERT_TRUE(Load(server_.Url("/status")));
    EXPECT_NE(Shown().find("Players online: 12"), std::string::npos) << Shown();
    EXPECT_EQ(browser_.LocationURL(), server_.Url("/status"));

    for (const char* elsewhere : {"Local file", "Run script", "Write to us"}) {
        ClickLink(elsewhere);
        // Asked straight after the click with no wait in between, so a load started by the link
        // would still be under way.
        EXPECT_FALSE(browser_.Busy()) << elsewhere;
        EXPECT_EQ(browser_.LocationURL(), server_.Url("/status")) << elsewhere;
        EXPECT_NE(Shown().find("Players online: 12"), std::string::npos) << elsewhere;
    }

    ClickLink("Latest news");
    // This wait relies on a followed link making the control busy before the click returns;
    // otherwise it would end at once with the old page still shown.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !browser_.Busy(); }));
    EXPECT_NE(Shown().find("The bridge is open again."), std::string::npos) << Shown();
    EXPECT_EQ(browser_.LocationURL(), server_.Url("/news.html"));
    EXPECT_EQ(server_.Requested(), (std::vector<std::string>{"/status", "/news.html"}));
}

TEST_F(WebBrowserTest, GoesOnlyToWebAddresses) {
    server_.Page("/a", "<p>Page A</p>");
    server_.Page("/b", "<p>Page B</p>");
    struct Case {
        std::string address;
        bool taken;
        std::string location;
        const char* shown;
    };
    // The scheme, host and colon before the port are 17 characters, so port and path are kept and
    // only the scheme turns to capitals.
    const std::string upperB = "HTTP://127.0.0.1:" + server_.Url("/b").substr(17);
    // The order counts: the refused rows expect page B, left by the second row, to stay along with
    // its address. That row also shows that outer spaces are dropped while the scheme's capitals
    // are kept.
    const Case cases[] = {
        {server_.Url("/a"), true, server_.Url("/a"), "Page A"},
        {" " + upperB + " ", true, upperB, "Page B"},
        {"file:///etc/passwd", false, upperB, "Page B"},
        {"", false, upperB, "Page B"},
        {"javascript:alert(1)", false, upperB, "Page B"},
        {"ftp://127.0.0.1/a", false, upperB, "Page B"},
        {"http://", false, upperB, "Page B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(browser_.Navigate(c.address), c.taken) << c.address;
        EXPECT_TRUE(testsupport::PumpUntil([&] { return !browser_.Busy(); }));
        EXPECT_EQ(browser_.LocationURL(), c.location) << c.address;
        EXPECT_NE(Shown().find(c.shown), std::string::npos) << c.address << ": " << Shown();
    }
    EXPECT_EQ(server_.Requested(), (std::vector<std::string>{"/a", "/b"}));
}

TEST_F(WebBrowserTest, PageThatCannotBeFetchedShowsAPlainMessage) {
    // Twice the bound of 1000 set in the loop below; with its paragraph tags the page comes to
    // 2007 bytes.
    const std::string big(2000, 'x');
    server_.Page("/big", "<p>" + big + "</p>");
    // No length announced: the body itself runs past the bound.
    server_.Raw("/stream",
                "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n" + big);
    server_.Silent("/silent");
    server_.Page("/setup.exe", "MZ", "application/octet-stream");
    server_.Redirect("/to-file", "file:///etc/passwd");
    server_.Redirect("/loop", "/loop");
    // Nothing is registered at /missing, so the error shown must be the 404 of the redirect's
    // target.
    server_.Redirect("/server-error", "/missing");
    server_.Raw("/down",
                "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/html\r\n"
                "Content-Length: 21\r\nConnection: close\r\n\r\n<p>Server's own</p>\r\n");

    std::string closedPort;
    {
        QTcpServer closed;
        // Port 0 lets the system pick a free port. The server is destroyed at the end of this
        // block, so nothing listens on the remembered number any more and the connection fails.
        closed.listen(QHostAddress::LocalHost, 0);
        closedPort = std::to_string(closed.serverPort());
    }
    // Only the silent server is waited out on the short deadline: on a loaded machine a redirect
    // loop can take longer than that to reach its end.
    constexpr int kShortWaitMs = 300;
    constexpr int kLongWaitMs = 20000;
    struct Case {
        std::string address;
        const char* reason;
        int waitMs = kLongWaitMs;
    };
    const Case cases[] = {
        {server_.Url("/missing"), "The server answered with error 404."},
        {server_.Url("/down"), "The server answered with error 503."},
        {server_.Url("/server-error"), "The server answered with error 404."},
        {"http://127.0.0.1:" + closedPort + "/", "The server could not be reached."},
        {server_.Url("/big"), "The page is too large to show."},
        {server_.Url("/stream"), "The page is too large to show."},
        {server_.Url("/silent"), "The server took too long to answer.", kShortWaitMs},
        {server_.Url("/setup.exe"), "This kind of file is not shown here."},
        {server_.Url("/to-file"),
         "The server sent the page on to an address that is not shown here."},
        {server_.Url("/loop"), "The server sent the page on to an address that is not shown here."},
    };
    for (const Case& c : cases) {
        // The first limit bounds the page's size, the second the wait in milliseconds. Both are
        // set again for each case, so the silent server's short wait does not carry over to the
        // next row.
        browser_.SetLimits(1000, c.waitMs);
        ASSERT_TRUE(Load(c.address)) << c.address;
        std::string shown = Shown();
        EXPECT_EQ(shown.rfind("This page cannot be shown.", 0), 0u) << c.address << ": " << shown;
        EXPECT_NE(shown.find(c.reason), std::string::npos) << c.address << ": " << shown;
        // This matters for /down, whose 503 answer brings a body of its own: the control's message
        // replaces it.
        EXPECT_EQ(shown.find("Server's own"), std::string::npos) << c.address;
    }
}

TEST_F(WebBrowserTest, RedirectOnTheWebIsFollowed) {
    server_.Redirect("/old", "/new");
    server_.Page("/new", "<p>Moved here</p>");
    ASSERT_TRUE(Load(server_.Url("/old")));
    EXPECT_NE(Shown().find("Moved here"), std::string::npos) << Shown();
    // The address reported is the one the redirect led to, not the one asked for.
    EXPECT_EQ(browser_.LocationURL(), server_.Url("/new"));
}

TEST_F(WebBrowserTest, PageIsReadInTheCharacterSetItNames) {
    // Byte e9 is an accented e in windows-1252 but not valid UTF-8 on its own, so the check below,
    // which expects the same letter as c3 a9, passes only if the named character set is used.
    server_.Page("/cafe", "<p>Caf\xe9</p>", "text/html; charset=windows-1252");
    server_.Page("/plain", "<b>not bold</b>", "text/plain; charset=utf-8");
    ASSERT_TRUE(Load(server_.Url("/cafe")));
    EXPECT_EQ(browser_.toPlainText(), QString::fromUtf8("Caf\xc3\xa9"));
    ASSERT_TRUE(Load(server_.Url("/plain")));
    EXPECT_EQ(Shown(), "<b>not bold</b>");
}

TEST_F(WebBrowserTest, ScriptsAndResourcesInAPageNeverRunOrLoad) {
    // A local picture the page names: a text browser left to itself reads local files.
    QTemporaryDir folder;
    // A real picture on disk, so loading it would give an image that is not null and fail the last
    // check.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString picturePath = folder.filePath("local.png");
    ASSERT_TRUE(picture.save(picturePath));
    const QUrl localPicture = QUrl::fromLocalFile(picturePath);
    server_.Page("/page",
                 "<html><head><link rel=\"stylesheet\" href=\"/style.css\">"
                 "<img src=\"" +
                     localPicture.toString().toStdString() +
                     "\">"
                     "<meta http-equiv=\"refresh\" content=\"0; url=/refreshed\"></head>"
                     "<body onload=\"location.href='/onload'\"><p>Before</p>"
                     "<script>document.write('<p>Injected</p>'); location.href = '/ran';</script>"
                     "<img src=\"/picture.png\"><object data=\"/plugin.swf\"></object>"
                     "<iframe src=\"/framed\"></iframe><p>After</p></body></html>");
    ASSERT_TRUE(Load(server_.Url("/page")));
    // Give anything the page might have started the time to reach the server.
    testsupport::PumpUntil([] { return false; }, 300);
    std::string shown = Shown();
    EXPECT_NE(shown.find("Before"), std::string::npos) << shown;
    EXPECT_NE(shown.find("After"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Injected"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("document.write"), std::string::npos) << shown;
    EXPECT_FALSE(browser_.Busy());
    EXPECT_EQ(browser_.LocationURL(), server_.Url("/page"));
    // The stylesheet, refresh, onload handler, script, picture, plugin and frame each name a path
    // of their own, so whichever ran or loaded would show up in this list.
    EXPECT_EQ(server_.Requested(), std::vector<std::string>{"/page"});
    QVariant resource = browser_.document()->resource(QTextDocument::ImageResource, localPicture);
    // A text document can hold an image resource as raw bytes or as a QImage, so both forms have
    // to be empty.
    EXPECT_TRUE(resource.toByteArray().isEmpty() && resource.value<QImage>().isNull());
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
    // One below and one above the bar's two panels. Reaching ADD_FAILURE means nothing was thrown;
    // an error of another type is not caught here and fails the test too.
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
