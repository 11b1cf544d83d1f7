// The form base: creation on first use, show and hide, unload.
#include "platform/form.h"

#include <QCloseEvent>
#include <QPointer>
#include <map>

#include "platform/fonts.h"
#include "platform/form_picture.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "platform/text_codec.h"

namespace pf {

namespace {

std::multimap<std::string, Form*, std::less<>>& LoadedForms() {
    static std::multimap<std::string, Form*, std::less<>> forms;
    return forms;
}

}  // namespace

Form::Form(std::string name) : QWidget(nullptr), name_(std::move(name)) {
    setObjectName(QString::fromStdString(name_));
    setAttribute(Qt::WA_DeleteOnClose, false);
    InstallKeyRouter();
    LoadedForms().emplace(name_, this);
}

Form::~Form() {
    auto [first, last] = LoadedForms().equal_range(name_);
    for (auto it = first; it != last; ++it) {
        if (it->second == this) {
            LoadedForms().erase(it);
            break;
        }
    }
    if (forget_) forget_();
}

void Form::SetCaption(std::string_view caption) {
    setWindowTitle(ToQt(caption));
    setAccessibleName(ToQt(caption));
}

std::string Form::Caption() const {
    return FromQt(windowTitle());
}

void Form::Show() {
    show();
}

void Form::Hide() {
    hide();
}

void Form::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    // Unloading destroys the window later, from the event queue: watch it through a guard.
    QPointer<Form> self(this);
    while (self && self->isVisible()) WaitForEvents(50);
    if (self) self->setWindowModality(Qt::NonModal);
}

void Form::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void Form::RunLoad() {
    InstallFontStandIns();
    RunEvent([this] { Form_Load(); });
    LoadControlPictures(*this, name_);
}

void Form::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    RunEvent([&] { Form_QueryUnload(cancel); });
    event->ignore();
    if (!cancel) Unload(*this);
}

void Unload(Form& form) {
    bool cancel = false;
    RunEvent([&] { form.Form_Unload(cancel); });
    if (cancel) return;
    form.hide();
    // The accessor forgets the window now, so the next use creates it afresh even while this one
    // is still being torn down by the event it was unloaded from.
    if (form.forget_) {
        form.forget_();
        form.forget_ = nullptr;
    }
    auto [first, last] = LoadedForms().equal_range(form.name_);
    for (auto it = first; it != last; ++it) {
        if (it->second == &form) {
            LoadedForms().erase(it);
            break;
        }
    }
    form.deleteLater();
}

Form* FindLoadedForm(std::string_view name) {
    for (auto& [formName, form] : LoadedForms()) {
        if (rt::EqualsNoCase(formName, name)) return form;
    }
    return nullptr;
}

}  // namespace pf
