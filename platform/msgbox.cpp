// Message boxes over QMessageBox, with a responder that answers them in tests.
#include "platform/msgbox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <utility>

#include "platform/form.h"
#include "platform/program.h"
#include "platform/text_codec.h"

namespace pf {

namespace {

// Asks the player through modal Qt dialogs, or passes the same request to an installed responder
// and returns its answer with no dialog built. Each of the two entry points opens a Hold event
// level that lasts until it returns, then tries its responder, then builds the dialog. The
// responders are function-local statics, empty until a setter fills them and shared by the whole
// process. Conversion functions keep Qt's button and icon values out of the callers' sight.
MsgBoxResponder& Responder() {
    static MsgBoxResponder responder;
    return responder;
}

InputBoxResponder& InputResponder() {
    static InputBoxResponder responder;
    return responder;
}

QMessageBox::StandardButtons ToQt(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enum, which then still gets a box that can be closed.
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
        case Icon::None:
            return QMessageBox::NoIcon;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

Answer FromQt(int button) {
    switch (button) {
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Abort:
            return Answer::Abort;
        case QMessageBox::Retry:
            return Answer::Retry;
        case QMessageBox::Ignore:
            return Answer::Ignore;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Ok shares the default case. Closing a box whose single button is OK makes Qt report that
        // button, so the caller gets Ok rather than Cancel.
        default:
            return Answer::Ok;
    }
}

}  // namespace

Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
    // The box's wait begins before anyone answers it: an answer that runs events meanwhile runs
    // them inside the wait, as a player's does.
    EventLevel wait(EventLevel::Kind::Hold);
    // The responder sees the title as the caller gave it: an omitted one arrives empty, since the
    // product name is put in only for a real box.
    if (Responder()) return Responder()(MsgBoxCall{text, buttons, icon, title});
    QMessageBox box(ToQt(icon), pf::ToQt(title.empty() ? ProductName() : title), pf::ToQt(text),
                    ToQt(buttons));
    // Qt's automatic format would render text that looks like HTML; plain text shows any tags
    // letter for letter.
    box.setTextFormat(Qt::PlainText);
    box.setAccessibleName(pf::ToQt(title));
    UndoMinimisesOf(box);
    return FromQt(box.exec());
}

// Passing an empty function brings the real dialogs back.
MsgBoxResponder SetMsgBoxResponder(MsgBoxResponder responder) {
    return std::exchange(Responder(), std::move(responder));
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultAnswer) {
    EventLevel wait(EventLevel::Kind::Hold);
    if (InputResponder()) return InputResponder()(InputBoxCall{prompt, title, defaultAnswer});
    QInputDialog box;
    box.setWindowTitle(pf::ToQt(title.empty() ? ProductName() : title));
    box.setAccessibleName(pf::ToQt(title));
    box.setLabelText(pf::ToQt(prompt));
    box.setTextValue(pf::ToQt(defaultAnswer));
    UndoMinimisesOf(box);
    if (box.exec() != QDialog::Accepted) return "";
    return pf::FromQt(box.textValue());
}

InputBoxResponder SetInputBoxResponder(InputBoxResponder responder) {
    return std::exchange(InputResponder(), std::move(responder));
}

}  // namespace pf
