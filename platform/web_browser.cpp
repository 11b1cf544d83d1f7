// The web controls as plain panels that show their addresses.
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

MoviePlayer::MoviePlayer(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<QLabel>(parent, name, x, y, width, height) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setFrameShape(QFrame::Box);
}

void MoviePlayer::LoadMovie(int, std::string_view address) {
    movie_ = std::string(address);
    setText(ToQt(movie_));
}

StatusBar::StatusBar(QWidget* parent, const char* name, int x, int y, int width, int height,
                     int panels)
    : Control<QStatusBar>(parent, name, x, y, width, height) {
    setSizeGripEnabled(false);
    for (int i = 0; i < panels; ++i) {
        auto* panel = new QLabel(this);
        panel->setTextFormat(Qt::PlainText);
        addWidget(panel, 1);
        panels_.push_back(panel);
    }
}

QLabel& StatusBar::Panel(long panel) const {
    if (panel < 1 || panel > static_cast<long>(panels_.size())) rt::Raise(rt::kSubscript);
    return *panels_[static_cast<std::size_t>(panel - 1)];
}

void StatusBar::SetPanelText(long panel, std::string_view text) {
    Panel(panel).setText(ToQt(text));
}

std::string StatusBar::PanelText(long panel) const {
    return FromQt(Panel(panel).text());
}

}  // namespace pf
