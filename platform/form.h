// Windows of the program: created on first use (running their load handler), shown and hidden,
// unloaded and created afresh when used again.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pf {

template <typename T>
T& Use();
template <typename T>
T& NewInstance();

// Only the accessors create windows. Every window's constructor takes this key, so that a call
// such as frmChat() inside the windows' own namespace, where the name means the class rather than
// the accessor, fails to build instead of quietly making a second, throwaway window.
class FormKey {
    FormKey() = default;
    template <typename T>
    friend T& Use();
    template <typename T>
    friend T& NewInstance();
};

class Form : public QWidget {
public:
    // `name` is the window's name in the program (frmLogin); it is also its Qt object name.
    explicit Form(std::string name);
    ~Form() override;

    const std::string& Name() const { return name_; }

    // The window's caption (its title); also its accessible name.
    void SetCaption(std::string_view caption);
    std::string Caption() const;

    // Shows the window and brings it to the front, active, whether it was shown or not, and out of
    // the minimised state (maximised, it stays so). An unloaded window is never shown: no event
    // would reach it.
    void Show();
    // Shows the window owned by `owner`: it stays above its owner and is hidden with it. A plain
    // Show leaves the window with the owner it has.
    void Show(Form& owner);
    void Hide();
    // Shows the window modal and runs the event queue until it is hidden or unloaded. Timers, the
    // socket and the window's own events keep running inside, so the caller (a message handler,
    // say) goes on only when the window has closed. On an unloaded window it returns at once.
    void ShowModal();
    void ShowModal(Form& owner);
    bool Visible() const { return isVisible(); }
    // Every way of showing comes here: the window takes its first place, and the window manager
    // hears of its owner each time.
    void setVisible(bool visible) override;

    // Where the window first shows: where the window manager puts new windows, centred on the
    // screen or centred on its owner. It applies to the first showing only, and not to a window
    // its program has placed itself.
    enum class StartPosition { WindowsDefault, CentreScreen, CentreOwner };
    void SetStartPosition(StartPosition position) { startPosition_ = position; }
    // Opens maximised, as its design asks, from the place above as its place when restored. A
    // window of fixed size keeps its design size whenever it is not maximised, and can be
    // maximised again once restored.
    void SetStartMaximised(bool maximised) { startMaximised_ = maximised; }

    // Whether the window's title bar has a close box, as its window flags say. Without one, a
    // close asked for by the window manager runs the window's own way out (`CloseWithoutBox`),
    // or nothing.
    bool CloseBox() const;

    // What the window manager is told of the window's frame, in the Motif hints that X window
    // managers read: the functions it offers (move, resize, minimise, maximise, close) and the
    // decorations it draws (border, resize handles, title, window menu, minimise and maximise
    // buttons), from the window's border and boxes as its window flags and size give them.
    struct FrameHints {
        std::uint32_t functions = 0;
        std::uint32_t decorations = 0;
    };
    FrameHints WindowManagerHints() const;

    // Unloaded: gone from the forms and deaf to events, its object waiting to be destroyed when
    // the handling that was running returns to the event loop.
    bool Unloaded() const { return unloaded_; }

    // Client area size in pixels.
    void SetClientSize(int width, int height);

    // With key preview on, the window's own key handlers see every key before the control that
    // has the focus.
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    bool KeyPreview() const { return keyPreview_; }
    virtual void Form_KeyDown(int& keyCode, int shift) {}
    virtual void Form_KeyUp(int& keyCode, int shift) {}
    virtual void Form_KeyPress(int& keyAscii) {}

protected:
    // Runs once, right after the window is created by its accessor.
    virtual void Form_Load() {}
    // Runs when the window is unloaded; setting cancel keeps it.
    virtual void Form_Unload(bool& cancel) {}
    // Runs when the player closes the window with its close box, before it is unloaded.
    virtual void Form_QueryUnload(bool& cancel) {}
    // Runs when the window manager asks a window without a close box to close: a window whose
    // way out is a Cancel button runs it here; the others stay open.
    virtual void CloseWithoutBox() {}

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend void Unload(Form& form);
    friend void RunHandler(QObject* origin, const std::function<void()>& body);
    friend void DestroyUnloadedForms();
    template <typename T>
    friend T& Use();
    template <typename T>
    friend T& NewInstance();
    void RunLoad();

    void TakeOwner(Form& owner);
    // Out of the minimised state, into the one it had before.
    void Unminimise();
    void PlaceForFirstShow();
    void TellOwner();
    void TellFrame();
    // The window's native window (its X window on X), made if it is not yet.
    std::uint32_t XWindow();
    bool FixedSize() const;
    // Owned windows, unloaded with their owner, are let go first. At once where nothing beneath
    // resumes; else by Qt once its own event (the click that unloaded the window, say) has
    // returned.
    void Destroy(bool now);

    std::string name_;
    std::function<void()> forget_;
    bool keyPreview_ = false;
    bool placed_ = false;
    StartPosition startPosition_ = StartPosition::WindowsDefault;
    bool startMaximised_ = false;
    bool unloaded_ = false;
};

template <typename T>
struct FormSlot {
    static inline T* instance = nullptr;
};

// The window of type T, created (hidden, its load handler run) on first use. A load handler
// that unloads its own window leaves the caller that window, unloaded, as any other unload does.
template <typename T>
T& Use() {
    if (T* loaded = FormSlot<T>::instance) return *loaded;
    T* form = new T(FormKey{});
    FormSlot<T>::instance = form;
    form->forget_ = [] { FormSlot<T>::instance = nullptr; };
    form->RunLoad();
    return *form;
}

// A window of a kind shown in several copies at once: every call creates a further, independent
// copy (hidden, its load handler run), which the one-per-kind accessor never returns. Each copy
// lives until it is unloaded and destroyed as every window is.
template <typename T>
T& NewInstance() {
    T* form = new T(FormKey{});
    form->RunLoad();
    return *form;
}

// Whether the window of type T exists, without creating it.
template <typename T>
bool IsLoaded() {
    return FormSlot<T>::instance != nullptr;
}

// Routes keys to forms and controls; installed by the first window.
void InstallKeyRouter();

// Runs the window's unload handler, hides it and drops it from the forms, then unloads the windows
// it owns; the next use creates it afresh, and no further event reaches it or its controls. The
// object itself is destroyed only when the handling has returned to the event loop (EventDepth()
// back at 0): any code that ran when it was unloaded (its own handler inside a send's yield,
// another window's procedure holding it across a send, a box or a modal wait) may still reach it
// until then.
void Unload(Form& form);

// Destroys every unloaded window that waits for it. The handling's return to the event loop calls
// it; so does a loop that never returns to the code beneath it (the game's), between two of its
// passes, where nothing runs above it and nothing beneath it will resume.
void DestroyUnloadedForms();

// From now on a minimise of `window`, a window of the layer's own that is not a form (a message or
// input box), is undone at once, as a form's without a minimise button is: a window manager may
// offer one on every window with a title, and a modal box left minimised leaves every window deaf.
// A box has no owner, so the manager minimises it alone, never with the window under it.
void UndoMinimisesOf(QWidget& window);

// The window that `origin` is, or lies on; null for objects outside every window.
Form* FormOf(QObject* origin);

// Runs `body` as an event handler of the window that `origin` belongs to (the window, or a
// control or timer on it); nothing, once that window is unloaded.
void RunHandler(QObject* origin, const std::function<void()>& body);

// The loaded window of that name, or null; never creates one.
Form* FindLoadedForm(std::string_view name);

}  // namespace pf
