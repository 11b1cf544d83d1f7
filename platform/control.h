// What every control shares: its name, place, visibility, and the run time's events, each run
// through the event wrapper so an error in a handler never crosses into Qt.
#pragma once

#include <QColor>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/program.h"

namespace pf {

// The run time's key codes: 13 Enter, 16 Shift, 17 Control, 27 Escape, 37..40 arrows, 112..120
// F1..F9, letters and digits as their capitals; 0 for keys the program never tests.
int KeyCodeOf(int qtKey);
// Shift state bits of the run time: 1 Shift, 2 Control, 4 Alt.
int ShiftStateOf(Qt::KeyboardModifiers modifiers);
// Mouse buttons of the run time: 1 left, 2 right, 4 middle.
int MouseButtonOf(Qt::MouseButton button);

// Whether a key is held now, by its key code; cleared when the window loses the focus.
bool KeyHeld(int keyCode);
void SetKeyHeld(int keyCode, bool held);
void ReleaseAllKeys();

struct ControlEvents {
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int button, int shift, int x, int y)> MouseDown;
    std::function<void(int button, int shift, int x, int y)> MouseUp;
    std::function<void(int button, int shift, int x, int y)> MouseMove;
    // The key-down handler may change the code; 0 swallows the key for the control.
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    // The key-press handler sees the character code; setting it to 0 swallows it, changing it
    // types the new character.
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
};

// Names a widget and places it in pixels on its parent. The accessible name is the control's name
// unless a caption-showing control sets its caption later.
void Place(QWidget& widget, const char* name, int x, int y, int width, int height);

// Runs `body` as an event handler of the window that `origin` belongs to (form.h).
void RunHandler(QObject* origin, const std::function<void()>& body);

// Lets moves with no button held reach the control's MouseMove, as on the original platform.
void TrackMouse(QWidget& widget);

// The menu Qt gives a control of its own on a right click (a text box's Undo to Select All, a
// scroll bar's Scroll here), named by the control it opens on, with its entries as shown.
struct ControlMenu {
    std::string control;
    std::vector<std::string> entries;
};

// Whether such a menu may open: one refused closes at once, chosen nothing, as if dismissed. With
// no check every one opens; the tests hold them to what each test states. Returns the check it
// replaces.
using ControlMenuCheck = std::function<bool(const ControlMenu& menu)>;
ControlMenuCheck SetControlMenuCheck(ControlMenuCheck check);

// Runs every right click's menu as an event of the window it opens on, its loop a wait within
// that, under the check above; made once, by the first control.
void WatchControlMenus();

// Fires a handler under the event wrapper when it is set.
template <typename F, typename... Args>
void Fire(const F& handler, Args&&... args) {
    if (handler) RunEvent([&] { handler(std::forward<Args>(args)...); });
}

// Fires a handler of the window that `origin` belongs to, which lives on while it runs.
template <typename F, typename... Args>
void FireFrom(QObject* origin, const F& handler, Args&&... args) {
    if (handler) RunHandler(origin, [&] { handler(std::forward<Args>(args)...); });
}

// A control: a Qt widget with the run time's mouse and focus events. Keys reach it through its
// form, which previews them first.
template <typename Widget>
class Control : public Widget, public ControlEvents {
public:
    Control(QWidget* parent, const char* name, int x, int y, int width, int height)
        : Widget(parent) {
        Place(*this, name, x, y, width, height);
        TrackMouse(*this);
        WatchControlMenus();
    }

    std::string Name() const { return this->objectName().toStdString(); }
    void SetVisible(bool visible) { this->setVisible(visible); }
    bool Visible() const { return this->isVisible(); }
    // Visible as set, whatever the window's own state: the run time's Visible property.
    bool VisibleFlag() const { return !this->isHidden(); }
    void SetEnabled(bool enabled) { this->setEnabled(enabled); }
    bool Enabled() const { return this->isEnabled(); }
    void Move(int x, int y) { this->move(x, y); }
    void Move(int x, int y, int width, int height) { this->setGeometry(x, y, width, height); }
    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    void SetToolTip(std::string_view tip);
    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        Widget::mousePressEvent(event);
        // A control keeps its own clicks: they never reach the container it lies in.
        event->accept();
        pressed_ = true;
        Fire(MouseDown, MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()),
             PointX(event), PointY(event));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        Widget::mouseReleaseEvent(event);
        event->accept();
        bool wasPressed = pressed_;
        pressed_ = false;
        Fire(MouseUp, MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()),
             PointX(event), PointY(event));
        if (wasPressed && FiresOwnClick() && event->button() == Qt::LeftButton &&
            this->rect().contains(event->position().toPoint()))
            Fire(Click);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        Widget::mouseDoubleClickEvent(event);
        event->accept();
        Fire(DblClick);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        Widget::mouseMoveEvent(event);
        // A move over a control is the control's own: it never reaches the container beneath.
        event->accept();
        Fire(MouseMove, MouseButtonsOf(event->buttons()), ShiftStateOf(event->modifiers()),
             PointX(event), PointY(event));
    }
    void focusInEvent(QFocusEvent* event) override {
        Widget::focusInEvent(event);
        Fire(GotFocus);
    }
    void focusOutEvent(QFocusEvent* event) override {
        Widget::focusOutEvent(event);
        Fire(LostFocus);
    }
    // Buttons and boxes fire Click from their own signal; pictures and labels on mouse up.
    virtual bool FiresOwnClick() const { return true; }

    // A control's handlers are handlers of its window.
    template <typename F, typename... Args>
    void Fire(const F& handler, Args&&... args) {
        FireFrom(this, handler, std::forward<Args>(args)...);
    }

    // Where the mouse is over the control, in whole pixels.
    static int PointX(QMouseEvent* event) { return static_cast<int>(event->position().x()); }
    static int PointY(QMouseEvent* event) { return static_cast<int>(event->position().y()); }

private:
    static int MouseButtonsOf(Qt::MouseButtons buttons) {
        return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
               (buttons & Qt::MiddleButton ? 4 : 0);
    }
    bool pressed_ = false;
};

void SetToolTipOf(QWidget& widget, std::string_view tip);

template <typename Widget>
void Control<Widget>::SetToolTip(std::string_view tip) {
    SetToolTipOf(*this, tip);
}

}  // namespace pf
