// Key codes, held keys, placement, and the key routing of forms.
#include "platform/control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <bitset>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/text_codec.h"
#include "platform/wait_watch.h"

namespace pf {

int KeyCodeOf(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

int ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int MouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

namespace {

std::bitset<256>& HeldKeys() {
    static std::bitset<256> held;
    return held;
}

ControlEvents* EventsOf(QObject* object) {
    for (QObject* o = object; o; o = o->parent()) {
        if (auto* events = dynamic_cast<ControlEvents*>(o)) return events;
        if (dynamic_cast<Form*>(o)) break;
    }
    return nullptr;
}

Form* FormOf(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? dynamic_cast<Form*>(widget->window()) : nullptr;
}

// Whether a key gives a character to the key-press handlers. The editing and moving keys never
// did on the original platform, though X11 gives Delete the character 127: they edit the box.
bool Types(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Delete:
        case Qt::Key_Insert:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            return false;
        default:
            return true;
    }
}

// Types a character the key-press handlers changed into the focused text box.
void TypeInto(QObject* target, int keyAscii) {
    char c = static_cast<char>(keyAscii);
    if (auto* box = dynamic_cast<TextBox*>(target)) {
        box->InsertTyped(ToQt(std::string_view(&c, 1)));
    } else if (auto* line = qobject_cast<QLineEdit*>(target)) {
        line->insert(ToQt(std::string_view(&c, 1)));
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(target)) {
        text->insertPlainText(ToQt(std::string_view(&c, 1)));
    }
}

// Routes keys the run time's way: held-key table, form preview, then the control; the key press
// after the key down, with the character code that handlers may swallow or change.
//
// A key is routed once, from where it started. Qt hands a key to the focus widget and passes one
// it leaves unhandled up through the containers to the window, this filter seeing each step; by
// then a handler may have moved the focus anywhere (another window in front, the window hidden, a
// box asked), so the focus cannot tell whether the key reaching the window came up from a control.
// The router therefore delivers a control's key itself, after its handlers: every step of that
// delivery is the control's key travelling up, and Qt's own delivery ends with it.
class KeyRouter : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::WindowDeactivate) {
            if (qobject_cast<QWidget*>(target) && qobject_cast<QWidget*>(target)->isWindow())
                ReleaseAllKeys();
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        // A control's key on its way up, within the delivery below: routed already.
        if (std::find(delivering_.begin(), delivering_.end(), event) != delivering_.end())
            return false;
        Form* form = FormOf(target);
        if (!form || (target != QApplication::focusWidget() && target != form)) return false;
        // A key handed straight to a control that does not hold the focus is left to Qt: on its
        // way up it is not the window's own while one of the window's controls holds the focus.
        // A window with no control that takes the focus holds it itself (isAncestorOf counts a
        // widget as its own ancestor): its keys are its own.
        QWidget* focus = QApplication::focusWidget();
        if (target == form && focus != form && form->isAncestorOf(focus)) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (target == form) return Route(form, target, *key);
        QPointer<QObject> control(target);
        if (!Route(form, target, *key) && control) Deliver(*control, *key);
        key->accept();
        return true;
    }

private:
    // Runs the window's and the key's control's handlers; true when they swallowed the key.
    static bool Route(Form* form, QObject* target, QKeyEvent& key) {
        int code = KeyCodeOf(key.key());
        int shift = ShiftStateOf(key.modifiers());
        ControlEvents* control = target == form ? nullptr : EventsOf(target);
        // The window's own handlers see every key it previews, and the keys it receives itself.
        const bool formSees = form->KeyPreview() || target == form;

        if (key.type() == QEvent::KeyRelease) {
            if (key.isAutoRepeat()) return true;
            SetKeyHeld(code, false);
            if (formSees) RunHandler(form, [&] { form->Form_KeyUp(code, shift); });
            if (control && control->KeyUp && code != 0)
                FireFrom(target, control->KeyUp, code, shift);
            return false;
        }

        SetKeyHeld(code, true);
        int downCode = code;
        if (formSees) RunHandler(form, [&] { form->Form_KeyDown(downCode, shift); });
        if (control && control->KeyDown && downCode != 0)
            FireFrom(target, control->KeyDown, downCode, shift);

        if (!Types(key.key())) return false;
        std::string typed = FromQt(key.text());
        if (typed.size() != 1) return false;
        int ascii = static_cast<unsigned char>(typed[0]);
        int original = ascii;
        if (formSees) RunHandler(form, [&] { form->Form_KeyPress(ascii); });
        if (control && control->KeyPress && ascii != 0) FireFrom(target, control->KeyPress, ascii);
        if (ascii == original) return false;
        if (ascii != 0 && ascii >= 32) TypeInto(target, ascii);
        return true;
    }

    // Hands the key to the control and on up to its window as Qt would have, known meanwhile as
    // the control's. Through notify rather than sendEvent, so that the key stays the desktop's:
    // Qt does not try it against the shortcuts a second time.
    void Deliver(QObject& control, QKeyEvent& key) {
        delivering_.push_back(&key);
        const auto delivered = qScopeGuard([this] { delivering_.pop_back(); });
        QCoreApplication::instance()->notify(&control, &key);
    }

    // The keys being delivered, innermost last: a handler may wait (a box) while the next key
    // comes.
    std::vector<const QEvent*> delivering_;
};

ControlMenuCheck& MenuCheck() {
    static ControlMenuCheck check;
    return check;
}

// The control a right click landed on, by its name: Qt's own parts of a control (a list's scroll
// bars and their frame, a text area's viewport, a combo box's text field) carry none, or one of
// Qt's.
std::string ControlNameOf(const QWidget& widget) {
    for (const QWidget* w = &widget; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_")) return name.toStdString();
        if (w->isWindow()) break;
    }
    return {};
}

std::vector<std::string> EntriesOf(const QMenu& menu) {
    std::vector<std::string> entries;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        entries.push_back(FromQt(action->text().section('\t', 0, 0).remove('&')));
    }
    return entries;
}

// Qt opens a control's own menu inside the right click's handling, a scroll bar's (and a text
// box's, for its Paste) in a loop of its own. The handling is an event of the control's window and
// the loop a wait within it, as for every other menu: a window unloaded while the menu is open
// lives until the handling has returned. The menu is put to the check as it shows; one refused is
// closed from inside its loop, which would otherwise wait for a player, or, for a menu that did
// not wait, as soon as the handling returns. A right click while a menu is open (its loop runs
// every event) is a click of its own, handled and checked the same way within the first.
class ControlMenuWatch : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(target); menu && handling_ && !handling_->shown)
                Check(*menu);
            return false;
        }
        if (event->type() != QEvent::ContextMenu) return false;
        // Qt passes the click on to the control's containers within this one delivery, until one
        // opens its menu.
        if (handling_ && !handling_->shown) return false;
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget) return false;
        Handling handling{ControlNameOf(*widget), {}, false, false};
        QScopedValueRollback<Handling*> current(handling_, &handling);
        // The loop waits for a choice, which only someone else makes: the watch on such waits
        // may end it (the tests bound theirs), and the menu is closed with it.
        const std::string waitingFor = "the menu of " + handling.control + " to close";
        const auto began = std::chrono::steady_clock::now();
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!handling.menu || !handling.menu->isVisible() || WaitGoesOn(waitingFor, began))
                return;
            watch.stop();
            handling.menu->close();
        });
        watch.start(50);
        RunHandler(widget, [&] {
            EventLevel wait(EventLevel::Kind::Hold);
            QCoreApplication::sendEvent(widget, event);
        });
        if (handling.refused && handling.menu && handling.menu->isVisible()) handling.menu->close();
        event->accept();
        return true;
    }

private:
    // One right click's handling: the control it landed on and the menu it opened, once shown
    // (and while it lives).
    struct Handling {
        std::string control;
        QPointer<QMenu> menu;
        bool shown;
        bool refused;
    };

    void Check(QMenu& menu) {
        // Only the menu the click opened: its submenus are the same menu's.
        handling_->menu = &menu;
        handling_->shown = true;
        if (!MenuCheck() || MenuCheck()(ControlMenu{handling_->control, EntriesOf(menu)})) return;
        handling_->refused = true;
        QMetaObject::invokeMethod(
            &menu, [&menu] { menu.close(); }, Qt::QueuedConnection);
    }

    Handling* handling_ = nullptr;
};

}  // namespace

ControlMenuCheck SetControlMenuCheck(ControlMenuCheck check) {
    return std::exchange(MenuCheck(), std::move(check));
}

void WatchControlMenus() {
    static ControlMenuWatch* watch = nullptr;
    if (watch || !QApplication::instance()) return;
    watch = new ControlMenuWatch;
    QApplication::instance()->installEventFilter(watch);
}

bool KeyHeld(int keyCode) {
    return keyCode > 0 && keyCode < 256 && HeldKeys().test(keyCode);
}

void SetKeyHeld(int keyCode, bool held) {
    if (keyCode > 0 && keyCode < 256) HeldKeys().set(static_cast<std::size_t>(keyCode), held);
}

void ReleaseAllKeys() {
    HeldKeys().reset();
}

void Place(QWidget& widget, const char* name, int x, int y, int width, int height) {
    widget.setObjectName(name);
    widget.setAccessibleName(name);
    widget.setGeometry(x, y, width, height);
}

void TrackMouse(QWidget& widget) {
    widget.setMouseTracking(true);
}

void SetToolTipOf(QWidget& widget, std::string_view tip) {
    widget.setToolTip(ToQt(tip));
}

void InstallKeyRouter() {
    static KeyRouter* router = nullptr;
    if (router || !QApplication::instance()) return;
    router = new KeyRouter;
    QApplication::instance()->installEventFilter(router);
}

}  // namespace pf
