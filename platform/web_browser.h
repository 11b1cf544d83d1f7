// The web controls: the browser, the movie player and the status bar under them. The browser
// fetches http and https pages and shows them as a text browser renders HTML: no script, plug-in or
// download ever runs. No movie is loaded: the movie player shows the movie's address.
#pragma once

#include <QLabel>
#include <QNetworkReply>
#include <QPointer>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace pf {

// A page of outside text: only web addresses are fetched, the body is bounded in size and time,
// redirects are few and stay on the web, and a page that cannot be fetched shows a plain message.
// Pages are rendered without external resources, so nothing but the page itself is ever fetched.
class WebBrowser : public Control<QTextBrowser> {
public:
    WebBrowser(QWidget* parent, const char* name, int x, int y, int width, int height);
    ~WebBrowser() override;

    // Goes to the address when it is an http or https address; returns false and stays where it
    // was otherwise. The page shows once it has arrived (the event queue must run).
    bool Navigate(std::string_view address);
    // Takes the address as Navigate does but fetches nothing: for a browser nobody can see, whose
    // page would only be outside content loaded for no reader.
    bool KeepAddress(std::string_view address);
    // The address last gone to, or where a redirect or a followed link led.
    const std::string& LocationURL() const { return location_; }
    // True while a page is being fetched.
    bool Busy() const { return !reply_.isNull(); }

    // Bounds on a page; tests set small ones.
    void SetLimits(qint64 maxBodyBytes, int timeoutMs);

protected:
    // Images, style sheets and every other resource a page names are never fetched.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void Fetch(const QUrl& url);
    void Finished();
    void Abandon();
    void ShowMessage(const QString& reason);
    void FollowLink(const QUrl& link);

    QPointer<QNetworkReply> reply_;
    QTimer deadline_;
    QUrl current_;
    std::string location_;
    int redirects_ = 0;
    bool tooLarge_ = false;
    bool timedOut_ = false;
    qint64 maxBodyBytes_;
    int timeoutMs_;
};

// Asked with a page's address before the page is fetched, by every browser and for every
// redirect: false, and nothing is fetched (the browser says the server could not be reached).
// None asks by default; the tests keep every fetch on the machine. Returns the gate it replaced.
using FetchGate = std::function<bool(const QUrl& address)>;
FetchGate SetFetchGate(FetchGate gate);

// Ends every fetch under way, of every browser, and closes the connections kept for later
// fetches: nothing of them arrives afterwards.
void DropFetches();

// The movie player control. Downloaded movies are code, so none is ever loaded: the control keeps
// the movie's address and shows it in a plain panel.
class MoviePlayer : public Control<QLabel> {
public:
    MoviePlayer(QWidget* parent, const char* name, int x, int y, int width, int height);

    void LoadMovie(int layer, std::string_view address);
    // The address of the movie last given, empty before any.
    const std::string& Movie() const { return movie_; }

private:
    std::string movie_;
};

// A status bar along the bottom of its window, with panels numbered from 1 as the run time
// numbered them.
class StatusBar : public Control<QStatusBar> {
public:
    StatusBar(QWidget* parent, const char* name, int x, int y, int width, int height,
              int panels = 1);

    // A panel number outside the bar is the subscript error.
    void SetPanelText(long panel, std::string_view text);
    std::string PanelText(long panel) const;

private:
    QLabel& Panel(long panel) const;
    std::vector<QLabel*> panels_;
};

}  // namespace pf
