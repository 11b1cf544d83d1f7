// The web browser control as a plain panel that shows its address.
#include "platform/web_browser.h"

#include "platform/runtime.h"
#include "platform/text_codec.h"

namespace pf {

WebBrowser::WebBrowser(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<QLabel>(parent, name, x, y, width, height) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setFrameShape(QFrame::Box);
}

bool WebBrowser::Navigate(std::string_view address) {
    std::string lower = rt::ToLower(rt::Trim(address));
    if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) return false;
    location_ = rt::Trim(address);
    setText(ToQt(location_));
    return true;
}

}  // namespace pf
