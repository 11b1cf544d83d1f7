// The web controls: the browser, the movie player and the status bar under them. No page is
// fetched or run here and no movie is loaded: the browser shows the address it was sent to, and
// only web addresses (http, https) are taken; the movie player shows the movie's address.
#pragma once

#include <QLabel>
#include <QStatusBar>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace pf {

class WebBrowser : public Control<QLabel> {
public:
    WebBrowser(QWidget* parent, const char* name, int x, int y, int width, int height);

    // Goes to the address when it is an http or https address; returns false and stays where it
    // was otherwise.
    bool Navigate(std::string_view address);
    const std::string& LocationURL() const { return location_; }

private:
    std::string location_;
};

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
