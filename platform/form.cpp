// The form base: creation on first use, show and hide, owners and places, unload.
#include "platform/form.h"

#include <xcb/xcb.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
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

// Owned windows go out of sight with their owner and come back with it.
class OwnerWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide && event->type() != QEvent::Show) return false;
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

}  // namespace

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
    // A window that comes into sight comes on top; one in sight already is raised.
    const bool shown = isVisible();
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
    EventLevel wait(EventLevel::Kind::Wait);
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
    Qt::WindowFlags flags = windowFlags();
    if (flags & Qt::FramelessWindowHint) return false;
    if (flags & Qt::CustomizeWindowHint) return (flags & Qt::WindowCloseButtonHint) != 0;
    return true;
}

void Form::RunLoad() {
    InstallFontStandIns();
    RunHandler(this, [this] { Form_Load(); });
    LoadControlPictures(*this, name_);
}

void Form::setVisible(bool visible) {
    // Shown, an unloaded window would stand deaf on the screen: no event reaches it.
    if (visible && unloaded_) return;
    if (visible && !placed_) PlaceForFirstShow();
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
        designMaximum_ = maximumSize();
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// The size the window manager gives a maximised window is not the design size; restored, the
// window takes its design bounds again, so a window of fixed size cannot be resized.
void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !designMaximum_.isValid()) return;
    if (isMaximized()) {
        restoring_ = false;
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    // Bounds set while the window still has its maximised size would shrink it where it stands,
    // at the screen's corner, over the place the window manager restores it to: they wait for
    // the restored size.
    restoring_ = true;
    if (width() <= designMaximum_.width() && height() <= designMaximum_.height())
        KeepDesignBounds();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    KeepDesignBounds();
}

void Form::KeepDesignBounds() {
    if (!restoring_ || isMaximized()) return;
    restoring_ = false;
    setMaximumSize(designMaximum_);
}

// Qt tells the window manager the owner (WM_TRANSIENT_FOR) of dialogs and tool windows only, and
// clears it whenever it shows any other kind: so it is written here, after Qt's show, for every
// window shown with an owner, which the manager then keeps above its owner.
void Form::TellOwner() {
    QWidget* owner = parentWidget();
    if (!owner || !isWindow()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    const auto ownerId = static_cast<xcb_window_t>(owner->window()->winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(x11->connection());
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
