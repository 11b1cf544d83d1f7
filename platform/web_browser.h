// The web browser control. No page is fetched or run here: the control shows the address it was
// sent to, and only web addresses (http, https) are taken.
#pragma once

#include <QLabel>
#include <string>
#include <string_view>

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

}  // namespace pf
