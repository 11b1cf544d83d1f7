// The form base: creation on first use, show and hide, owners and places, unload.
#include "platform/form.h"

#include <xcb/xcb.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/fonts.h"
#include "platform/form_picture.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "platform/text_codec.h"
#include "platform/wait_watch.h"

namespace pf {

namespace {

std::multimap<std::string, Form*, std::less<>>& LoadedForms() {
    static std::multimap<std::string, Form*, std::less<>> forms;
    return forms;
}

// Unloaded windows waiting for the handling to return to the event loop.
std::vector<Form*>& UnloadedForms() {
    static std::vector<Form*> forms;
    return forms;
}

void Forget(Form& form) {
    auto [first, last] = LoadedForms().equal_range(form.Name());
    for (auto it = first; it != last; ++it) {
        if (it->second == &form) {
            LoadedForms().erase(it);
            break;
        }
    }
}

constexpr const char* kHiddenWithOwner = "hiddenWithOwner";

// Steps of resizing larger than any screen: from its design size as the base, a window resized
// by them can take no other size. The largest that Qt keeps, and as large as an X screen can be.
constexpr int kStepBeyondAnyScreen = 32767;

// The Motif hints' words, as window managers read them: which of the two words below count, the
// functions, the decorations.
constexpr std::uint32_t kHintFunctions = 1;
constexpr std::uint32_t kHintDecorations = 2;
constexpr std::uint32_t kFunctionResize = 2;
constexpr std::uint32_t kFunctionMove = 4;
constexpr std::uint32_t kFunctionMinimise = 8;
constexpr std::uint32_t kFunctionMaximise = 16;
constexpr std::uint32_t kFunctionClose = 32;
constexpr std::uint32_t kDecorationBorder = 2;
constexpr std::uint32_t kDecorationResizeHandles = 4;
constexpr std::uint32_t kDecorationTitle = 8;
constexpr std::uint32_t kDecorationMenu = 16;
constexpr std::uint32_t kDecorationMinimise = 32;
constexpr std::uint32_t kDecorationMaximise = 64;

// Owned windows go out of sight with their owner and come back with it. The window manager's
// minimise and restore come as spontaneous events: the manager minimises and restores the owned
// windows with their owner itself, and an owned window hidden here would leave its modal wait and
// be taken from the manager, to be shown again apart from its family.
class OwnerWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide && event->type() != QEvent::Show) return false;
        if (event->spontaneous()) return false;
        auto* owner = dynamic_cast<Form*>(watched);
        if (!owner) return false;
        for (QObject* child : owner->children()) {
            auto* form = dynamic_cast<Form*>(child);
            if (!form) continue;
            if (event->type() == QEvent::Hide && form->isVisible()) {
                form->setProperty(kHiddenWithOwner, true);
                form->hide();
            } else if (event->type() == QEvent::Show && form->property(kHiddenWithOwner).toBool()) {
                form->setProperty(kHiddenWithOwner, false);
                if (!form->Unloaded()) form->show();
            }
        }
        return false;
    }
};

OwnerWatch& OwnerWatcher() {
    static OwnerWatch watcher;
    return watcher;
}

// A window manager may offer to minimise a window that has no minimise button: that minimise is
// undone, as the window has no way back of its own. An owned window minimised with its owner (the
// manager minimises the whole family, the owner first) comes back with it.
void UndoMinimise(QWidget& window) {
    if (!window.isMinimized() || !window.isVisible()) return;
    for (QWidget* owner = window.parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner->isMinimized()) return;
    }
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

class MinimiseUndo : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            if (auto* window = qobject_cast<QWidget*>(watched)) UndoMinimise(*window);
        }
        return false;
    }
};

}  // namespace

void UndoMinimisesOf(QWidget& window) {
    static MinimiseUndo undo;
    window.installEventFilter(&undo);
}

Form* FormOf(QObject* origin) {
    for (QObject* o = origin; o; o = o->parent()) {
        if (auto* form = dynamic_cast<Form*>(o)) return form;
    }
    return nullptr;
}

Form::Form(std::string name) : QWidget(nullptr), name_(std::move(name)) {
    // Before the window's controls are made, which take the default font as they are created:
    // the first window of a run would otherwise keep the toolkit's own.
    InstallFontStandIns();
    setObjectName(QString::fromStdString(name_));
    setAttribute(Qt::WA_DeleteOnClose, false);
    InstallKeyRouter();
    installEventFilter(&OwnerWatcher());
    LoadedForms().emplace(name_, this);
}

Form::~Form() {
    std::erase(UnloadedForms(), this);
    Forget(*this);
    if (forget_) forget_();
}

void Form::SetCaption(std::string_view caption) {
    setWindowTitle(ToQt(caption));
    setAccessibleName(ToQt(caption));
}

std::string Form::Caption() const {
    return FromQt(windowTitle());
}

// An owned window is a top-level window with its owner as parent widget: the window system keeps
// it above the owner (its transient parent) and Qt hides it with the owner.
void Form::TakeOwner(Form& owner) {
    if (&owner == this || parentWidget() == &owner) return;
    setParent(&owner, windowFlags() | Qt::Window);
}

// A plain show leaves the window with the owner it has. Shown or not, the window comes to the
// front and takes the focus: an unowned window lies behind whatever the player clicked last.
void Form::Show() {
    if (unloaded_) return;
    // A window that comes into sight comes on top; one in sight already is raised, and comes
    // back if the player minimised it.
    const bool shown = isVisible();
    if (shown) Unminimise();
    show();
    if (shown) raise();
    activateWindow();
}

void Form::Show(Form& owner) {
    if (unloaded_) return;
    TakeOwner(owner);
    Show();
}

void Form::Hide() {
    hide();
}

void Form::ShowModal() {
    // An unloaded window hears no event, so nothing could end its wait.
    if (unloaded_) return;
    setWindowModality(Qt::ApplicationModal);
    Show();
    EventLevel wait(EventLevel::Kind::Hold);
    // An unloaded window is hidden at once: the wait ends then, while the object lives on for
    // the caller. The guard covers a window a test deletes.
    QPointer<Form> self(this);
    // Where a watch ends the wait (the tests bound theirs), the window is closed with it.
    const std::string waitingFor = name_ + ", shown modal, to close";
    const auto began = std::chrono::steady_clock::now();
    while (self && self->isVisible()) {
        if (WaitGoesOn(waitingFor, began))
            WaitForEvents(50);
        else
            self->hide();
    }
    if (self) self->setWindowModality(Qt::NonModal);
}

void Form::ShowModal(Form& owner) {
    if (unloaded_) return;
    TakeOwner(owner);
    ShowModal();
}

void Form::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

bool Form::CloseBox() const {
    return (WindowManagerHints().functions & kFunctionClose) != 0;
}

bool Form::FixedSize() const {
    return minimumSize() == maximumSize() || sizeIncrement().width() >= kStepBeyondAnyScreen;
}

// Qt completes the flags it is given: a window whose flags name no button of their own has all
// of its kind (a dialog or tool window the close box, any other window the minimise and maximise
// buttons too), so the flags it keeps name every button the window has.
Form::FrameHints Form::WindowManagerHints() const {
    const Qt::WindowFlags flags = windowFlags();
    const bool sizable = !FixedSize();
    // A window without a title bar has no frame at all; it moves by its own means (a drag bar).
    FrameHints hints{kFunctionMove | (sizable ? kFunctionResize : 0), 0};
    if ((flags & Qt::FramelessWindowHint) || !(flags & Qt::WindowTitleHint)) return hints;
    hints.decorations = kDecorationBorder | kDecorationTitle;
    if (sizable) hints.decorations |= kDecorationResizeHandles;
    if (flags & Qt::WindowCloseButtonHint) {
        hints.functions |= kFunctionClose;
        hints.decorations |= kDecorationMenu;
    }
    if (flags & Qt::WindowMinimizeButtonHint) {
        hints.functions |= kFunctionMinimise;
        hints.decorations |= kDecorationMinimise;
    }
    // Maximising resizes the window: a window manager maximises only a window it may resize,
    // whatever its size hints leave to the player's own resizing.
    if (flags & Qt::WindowMaximizeButtonHint) {
        hints.functions |= kFunctionMaximise | kFunctionResize;
        hints.decorations |= kDecorationMaximise;
    }
    return hints;
}

void Form::RunLoad() {
    InstallFontStandIns();
    RunHandler(this, [this] { Form_Load(); });
    LoadControlPictures(*this, name_);
}

void Form::setVisible(bool visible) {
    // Shown, an unloaded window would stand deaf on the screen: no event reaches it.
    if (visible && unloaded_) return;
    // Qt keeps the state a window was hidden in: one hidden while minimised would be shown
    // minimised, and the window manager would minimise its owner with it.
    if (visible && !isVisible()) Unminimise();
    if (visible && !placed_) PlaceForFirstShow();
    if (visible && !isVisible()) TellFrame();
    QWidget::setVisible(visible);
    if (visible) TellOwner();
}

void Form::PlaceForFirstShow() {
    placed_ = true;
    // A window its program moved before showing it keeps that place.
    if (startPosition_ != StartPosition::WindowsDefault && !testAttribute(Qt::WA_Moved)) {
        QRect area;
        if (startPosition_ == StartPosition::CentreOwner && parentWidget()) {
            area = parentWidget()->window()->frameGeometry();
        } else if (QScreen* screen =
                       this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
            area = screen->availableGeometry();
        }
        if (area.isValid()) {
            // Made now, so that its frame counts: the frame is known only once the window is.
            create();
            QSize size = frameGeometry().size().expandedTo(this->size());
            move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
        }
    }
    if (startMaximised_) {
        // The window manager maximises only a window it may resize: a window of fixed size lifts
        // its bound and is held at its design size by steps of resizing no screen can take, so
        // that once restored it keeps its size and can be maximised again.
        if (minimumSize() == maximumSize()) {
            setBaseSize(minimumSize());
            setSizeIncrement(kStepBeyondAnyScreen, kStepBeyondAnyScreen);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// Reached through the window's QWindow, made now if need be: QWidget::winId() would mark the
// window native, and Qt makes every control of an owner an X window of its own once a window so
// marked is given to it.
std::uint32_t Form::XWindow() {
    if (!testAttribute(Qt::WA_WState_Created)) create();
    return windowHandle() ? static_cast<std::uint32_t>(windowHandle()->winId()) : 0;
}

// Qt tells the window manager the owner (WM_TRANSIENT_FOR) of dialogs and tool windows only, and
// clears it whenever it shows any other kind: so it is written here, after Qt's show, for every
// window shown with an owner, which the manager then keeps above its owner.
void Form::TellOwner() {
    auto* owner = parentWidget() ? dynamic_cast<Form*>(parentWidget()->window()) : nullptr;
    if (!owner || !isWindow()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    const xcb_window_t ownerId = owner->XWindow();
    const xcb_window_t window = XWindow();
    if (!ownerId || !window) return;
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(x11->connection());
}

// Qt writes the hints itself, from the flags alone, whenever it makes the native window or its
// flags change: it leaves out the decorations of a title bar without buttons, which leaves them to
// the manager, and offers resizing on every window. So they are written here, before each
// showing, from the window's border and boxes.
void Form::TellFrame() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t window = XWindow();
    if (!window) return;
    constexpr std::string_view name = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr);
    if (!reply) return;
    const xcb_atom_t hintsAtom = reply->atom;
    std::free(reply);
    const FrameHints hints = WindowManagerHints();
    const std::uint32_t words[5] = {kHintFunctions | kHintDecorations, hints.functions,
                                    hints.decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, hintsAtom, hintsAtom, 32, 5,
                        words);
    xcb_flush(connection);
}

// Maximised, it stays so.
void Form::Unminimise() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (!(WindowManagerHints().functions & kFunctionMinimise)) UndoMinimise(*this);
}

void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!CloseBox()) {
        RunHandler(this, [this] { CloseWithoutBox(); });
        return;
    }
    bool cancel = false;
    RunHandler(this, [&] { Form_QueryUnload(cancel); });
    if (!cancel && !unloaded_) Unload(*this);
}

// The owned windows leave their owner before it is destroyed, so that Qt does not destroy them as
// its children: each waits in the list as unloaded; one that refused its unload is asked again.
void Form::Destroy(bool now) {
    std::vector<QPointer<Form>> owned;
    for (QObject* child : children()) {
        if (auto* form = dynamic_cast<Form*>(child)) owned.emplace_back(form);
    }
    for (QPointer<Form>& form : owned) {
        if (!form) continue;
        form->setParent(nullptr, form->windowFlags());
        if (!form->unloaded_) Unload(*form);
    }
    if (now)
        delete this;
    else
        deleteLater();
}

void RunHandler(QObject* origin, const std::function<void()>& body) {
    Form* form = FormOf(origin);
    if (form && form->unloaded_) return;
    RunEvent(body);
}

void DestroyUnloadedForms() {
    // Within the handling only the loop that never returns calls this: nothing of Qt's beneath it
    // resumes. At the event loop, Qt may still be inside the window's own event.
    const bool now = EventDepth() > 0;
    // Destroying a window unloads the windows it owns, which join the list meanwhile.
    while (!UnloadedForms().empty()) {
        Form* form = UnloadedForms().front();
        UnloadedForms().erase(UnloadedForms().begin());
        form->Destroy(now);
    }
}

void Unload(Form& form) {
    if (form.unloaded_) return;
    bool cancel = false;
    RunHandler(&form, [&] { form.Form_Unload(cancel); });
    if (cancel || form.unloaded_) return;
    form.unloaded_ = true;
    form.hide();
    // The accessor forgets the window now, so the next use creates it afresh even while this one
    // lives on under a handler that is still running.
    if (form.forget_) {
        form.forget_();
        form.forget_ = nullptr;
    }
    Forget(form);
    // Owned windows go with their owner at once, each through its own unload, though the objects
    // wait for the handling to return as every unloaded window does.
    std::vector<QPointer<Form>> owned;
    for (QObject* child : form.children()) {
        if (auto* ownedForm = dynamic_cast<Form*>(child)) owned.emplace_back(ownedForm);
    }
    for (QPointer<Form>& ownedForm : owned) {
        if (ownedForm && !ownedForm->unloaded_) Unload(*ownedForm);
    }
    if (EventDepth() == 0)
        form.Destroy(false);
    else
        UnloadedForms().push_back(&form);
}

Form* FindLoadedForm(std::string_view name) {
    for (auto& [formName, form] : LoadedForms()) {
        if (rt::EqualsNoCase(formName, name)) return form;
    }
    return nullptr;
}

}  // namespace pf
