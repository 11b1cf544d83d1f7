// Windows of the program: created on first use (running their load handler), shown and hidden,
// unloaded and created afresh when used again.
#pragma once

#include <QWidget>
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

    void Show();
    void Hide();
    // Shows the window modal and runs the event queue until it is hidden or unloaded. Timers, the
    // socket and the window's own events keep running inside, so the caller (a message handler,
    // say) goes on only when the window has closed.
    void ShowModal();
    bool Visible() const { return isVisible(); }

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

    void closeEvent(QCloseEvent* event) override;

private:
    friend void Unload(Form& form);
    template <typename T>
    friend T& Use();
    template <typename T>
    friend T& NewInstance();
    void RunLoad();

    std::string name_;
    std::function<void()> forget_;
    bool keyPreview_ = false;
};

template <typename T>
struct FormSlot {
    static inline T* instance = nullptr;
};

// The window of type T, created (hidden, its load handler run) on first use.
template <typename T>
T& Use() {
    if (!FormSlot<T>::instance) {
        T* form = new T(FormKey{});
        FormSlot<T>::instance = form;
        form->forget_ = [] { FormSlot<T>::instance = nullptr; };
        form->RunLoad();
    }
    return *FormSlot<T>::instance;
}

// A window of a kind shown in several copies at once: every call creates a further, independent
// copy (hidden, its load handler run), which the one-per-kind accessor never returns. Each copy
// lives until it is unloaded.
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

// Runs the window's unload handler, hides it and destroys it; the next use creates it afresh.
void Unload(Form& form);

// The loaded window of that name, or null; never creates one.
Form* FindLoadedForm(std::string_view name);

}  // namespace pf
