// The everyday controls.
#include "platform/controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "platform/text_codec.h"

namespace pf {

namespace {

QString ColourStyle(const char* property, const QColor& colour) {
    return QString("%1: rgba(%2, %3, %4, %5);")
        .arg(property)
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

// Qt arms the drag of the selected text on a left press inside the selection that is not
// shifted (a shifted press extends the selection); the selection goes before the press reaches
// the text area. Setting the caret brings it into view, which on a line cut by the box's edge
// scrolls the text under the mouse before the press is handled at the same point: the view is
// put back, so the press lands on the text it was made over.
template <typename Area>
class TextDragStop : public QObject {
public:
    explicit TextDragStop(Area& area) : QObject(&area), area_(area) {
        area.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton || press->modifiers() == Qt::ShiftModifier)
            return false;
        const QTextCursor selection = area_.textCursor();
        if (!selection.hasSelection()) return false;
        QTextCursor at = area_.cursorForPosition(press->position().toPoint());
        if (at.position() < selection.selectionStart() || at.position() > selection.selectionEnd())
            return false;
        QScrollBar& vertical = *area_.verticalScrollBar();
        QScrollBar& horizontal = *area_.horizontalScrollBar();
        const int top = vertical.value();
        const int left = horizontal.value();
        area_.setTextCursor(at);
        vertical.setValue(top);
        horizontal.setValue(left);
        return false;
    }

private:
    Area& area_;
};

}  // namespace

void StartNoTextDrag(QTextEdit& area) {
    new TextDragStop<QTextEdit>(area);
}

void StartNoTextDrag(QPlainTextEdit& area) {
    new TextDragStop<QPlainTextEdit>(area);
}

Label::Label(QWidget* parent, const char* name, int x, int y, int width, int height,
             std::string_view caption)
    : Control<QLabel>(parent, name, x, y, width, height) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetCaption(caption);
    ApplyColours();
}

// The label breaks its lines at a carriage return, a line feed or both together.
void Label::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    QString shown = ToQt(caption);
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    setText(shown);
    setAccessibleName(ToQt(caption));
}

// The caption as set, line breaks as they were given.
std::string Label::Caption() const {
    QString shown = ToQt(caption_);
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown == text() ? caption_ : FromQt(text());
}

void Label::SetForeColor(const QColor& colour) {
    foreColor_ = colour;
    ApplyColours();
}

void Label::SetBackColor(const QColor& colour) {
    backColor_ = colour;
    ApplyColours();
}

// A label's colours hold in every state, enabled or not. They are set as its palette, which Qt
// applies at once; a style sheet is parsed and matched whenever the label is polished, which made
// labels the dearest part of opening a window. Where a style sheet is in force above the label,
// though, its rules outrank a palette, so there the label takes a sheet of its own, which
// outranks them in turn, as the window's designer meant.
void Label::ApplyColours() {
    if (SheetAbove()) {
        ownSheet_ = true;
        setPalette(QPalette());
        setAutoFillBackground(false);
        QString style = ColourStyle("color", foreColor_);
        style += backColor_.isValid() ? ColourStyle("background-color", backColor_)
                                      : QString("background: transparent;");
        setStyleSheet(style);
        return;
    }
    if (ownSheet_) {
        ownSheet_ = false;
        setStyleSheet(QString());
    }
    QPalette colours = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::WindowText, foreColor_);
        if (backColor_.isValid()) colours.setColor(group, QPalette::Window, backColor_);
    }
    setPalette(colours);
    setAutoFillBackground(backColor_.isValid());
}

bool Label::SheetAbove() const {
    for (const QWidget* above = parentWidget(); above; above = above->parentWidget())
        if (!above->styleSheet().isEmpty()) return true;
    return qApp && !qApp->styleSheet().isEmpty();
}

// A window usually sets its style sheet after its labels are made: the labels learn of it here.
void Label::changeEvent(QEvent* event) {
    Control<QLabel>::changeEvent(event);
    bool moved = event->type() == QEvent::ParentChange || event->type() == QEvent::StyleChange;
    if (moved && ownSheet_ != SheetAbove()) ApplyColours();
}

void Label::SetFont(std::string_view family, double points, bool bold, bool italic) {
    QFont font(QString::fromStdString(std::string(family)));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    setFont(font);
}

TextBox::TextBox(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<QLineEdit>(parent, name, x, y, width, height) {
    // The original boxes took no dropped text.
    setAcceptDrops(false);
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { Fire(Change); });
}

std::string TextBox::Text() const {
    return FromQt(text());
}

void TextBox::SetText(std::string_view text) {
    QString value = ToQt(text);
    if (value == this->text()) return;
    setText(value);
}

void TextBox::SetPasswordChar(bool on) {
    setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TextBox::SetSelStart(long position) {
    setCursorPosition(static_cast<int>(std::clamp(position, 0L, static_cast<long>(text().size()))));
}

void TextBox::InsertTyped(const QString& given) {
    if (isReadOnly()) return;
    QString text = given;
    qsizetype lineBreak = text.indexOf(QRegularExpression("[\r\n]"));
    if (lineBreak >= 0) text.truncate(lineBreak);
    if (maxLength_ > 0) {
        qsizetype room = maxLength_ - (this->text().size() - selectedText().size());
        text.truncate(std::max<qsizetype>(room, 0));
    }
    if (text.isEmpty()) return;
    insert(text);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        InsertTyped(QGuiApplication::clipboard()->text());
        return;
    }
    bool typing = !event->text().isEmpty() && event->text()[0].isPrint();
    if (typing && maxLength_ > 0 && !hasSelectedText() && text().size() >= maxLength_) return;
    QLineEdit::keyPressEvent(event);
}

// The box's own menu, whose Paste goes through the same limits as the keys. Its loop runs inside
// the right click's handling, which WatchControlMenus counts as every control's menu.
void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        // Qt names the entry only from 6.5 on; before, it is known by the caption Qt gives it, in
        // the same translation, before the tab that leads its shortcut.
        if (action->objectName() != "edit-paste" &&
            action->text().section('\t', 0, 0) != QLineEdit::tr("&Paste"))
            continue;
        action->disconnect();
        QObject::connect(action, &QAction::triggered, this,
                         [this] { InsertTyped(QGuiApplication::clipboard()->text()); });
    }
    menu->exec(event->globalPos());
}

// The middle button pastes nothing: the original platform had no such paste.
void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) {
        Control<QLineEdit>::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    Fire(MouseUp, MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()),
         static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent, const char* name, int x, int y, int width,
                                   int height)
    : Control<QPlainTextEdit>(parent, name, x, y, width, height) {
    StartNoTextDrag(*this);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { Fire(Change); });
}

std::string MultiLineTextBox::Text() const {
    return WithCrLf(FromQt(toPlainText()));
}

void MultiLineTextBox::SetText(std::string_view text) {
    setPlainText(ToQt(WithoutCr(text)));
}

void MultiLineTextBox::SetSelStart(long position) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(static_cast<int>(LfPosition(Text(), position)));
    setTextCursor(cursor);
}

CommandButton::CommandButton(QWidget* parent, const char* name, int x, int y, int width, int height,
                             std::string_view caption)
    : Control<QPushButton>(parent, name, x, y, width, height) {
    SetCaption(caption);
    QObject::connect(this, &QPushButton::clicked, this, [this] { Fire(Click); });
}

void CommandButton::SetCaption(std::string_view caption) {
    setText(ToQt(caption));
    setAccessibleName(ToQt(caption));
}

std::string CommandButton::Caption() const {
    return FromQt(text());
}

void CommandButton::PerformClick() {
    click();
}

CheckBox::CheckBox(QWidget* parent, const char* name, int x, int y, int width, int height,
                   std::string_view caption)
    : Control<QCheckBox>(parent, name, x, y, width, height) {
    SetCaption(caption);
    QObject::connect(this, &QCheckBox::clicked, this, [this] { Fire(Click); });
}

void CheckBox::SetValue(int value) {
    bool ticked = value != 0;
    if (ticked == isChecked()) return;
    setChecked(ticked);
    Fire(Click);
}

void CheckBox::SetCaption(std::string_view caption) {
    setText(ToQt(caption));
    if (!caption.empty()) setAccessibleName(ToQt(caption));
}

// Qt's own radio buttons move their arrow keys among every one below the parent, those of the
// frames inside it too, by place on the screen, and a lone one lets a click clear it. A group of
// the container's own options, kept with the container, holds both to the container.
OptionButton::OptionButton(QWidget* parent, const char* name, int x, int y, int width, int height,
                           std::string_view caption)
    : Control<QRadioButton>(parent, name, x, y, width, height) {
    SetCaption(caption);
    if (parent) {
        auto* group = parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
        if (!group) group = new QButtonGroup(parent);
        group->addButton(this);
    }
    QObject::connect(this, &QRadioButton::clicked, this, [this] { Fire(Click); });
    QObject::connect(this, &QRadioButton::toggled, this, [this] { PlaceTabStop(); });
}

void OptionButton::SetValue(bool value) {
    if (value == isChecked()) {
        if (value) Fire(Click);
        return;
    }
    if (!value && group()) {
        // An exclusive group keeps its chosen button: it lets go only while not exclusive.
        group()->setExclusive(false);
        setChecked(false);
        group()->setExclusive(true);
        return;
    }
    setChecked(value);
    if (value) Fire(Click);
}

// The arrows go round the container's options in the order they were made, which is their tab
// order, passing over hidden and disabled ones, and choose the one they reach as a click does.
// The focus moves first: a Click that opens a window finds it on its option. The focus may rest on
// an option that is not chosen (a press dragged off it, a choice the program made); an arrow onto
// the chosen one then only moves the focus, and its Click, which may open a dialog, does not run
// again.
void OptionButton::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        default:
            Control<QRadioButton>::keyPressEvent(event);
            return;
    }
    const QList<OptionButton*> members = Options();
    const qsizetype count = members.size();
    const qsizetype at = members.indexOf(this);
    for (qsizetype i = 1; i < count; ++i) {
        OptionButton* next = members[(at + step * i + count) % count];
        if (next->isHidden() || !next->isEnabled()) continue;
        next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        if (!next->isChecked()) next->click();
        event->accept();
        return;
    }
    // A lone option has nowhere to go: the key travels on, as Qt's own buttons let it.
    event->ignore();
}

bool OptionButton::event(QEvent* event) {
    const bool handled = Control<QRadioButton>::event(event);
    switch (event->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::EnabledChange:
            PlaceTabStop();
            break;
        default:
            break;
    }
    return handled;
}

void OptionButton::focusInEvent(QFocusEvent* event) {
    for (OptionButton* member : Options()) member->focusedLast_ = false;
    focusedLast_ = true;
    Control<QRadioButton>::focusInEvent(event);
}

void OptionButton::focusOutEvent(QFocusEvent* event) {
    PlaceTabStop();
    Control<QRadioButton>::focusOutEvent(event);
}

// Qt makes the option that takes the focus the only one of its group that Tab stops at, so Tab
// comes back into the group where the focus last was, also after the program chose another, and
// at the first option while none has had the focus. The run time came back at the chosen option.
// So while the focus is outside the group, the chosen option is its tab stop where it can take the
// focus (shown, enabled and made to take it); where it cannot, or none is chosen, the stop is where
// Qt puts it: the option that last had the focus, or every option while none has had it. Where the
// option that last had the focus cannot take it either, Qt would pass over the whole group, so the
// first option that can is the stop. Options made to take no focus are left alone.
void OptionButton::PlaceTabStop() {
    const QList<OptionButton*> members = Options();
    if (members.contains(dynamic_cast<OptionButton*>(QApplication::focusWidget()))) return;
    // Relative to the container: a window not yet shown still has its stops placed.
    auto takesFocus = [](const OptionButton* option) {
        return !option->isHidden() && option->isEnabledTo(option->parentWidget()) &&
               (option->focusPolicy() & Qt::ClickFocus);
    };
    OptionButton* stop = nullptr;
    OptionButton* focusedLast = nullptr;
    for (OptionButton* member : members) {
        if (member->isChecked() && takesFocus(member)) stop = member;
        if (member->focusedLast_) focusedLast = member;
    }
    if (!stop && focusedLast) {
        stop = focusedLast;
        if (!takesFocus(stop)) {
            const auto first = std::find_if(members.begin(), members.end(), takesFocus);
            if (first != members.end()) stop = *first;
        }
    }
    for (OptionButton* member : members) {
        const Qt::FocusPolicy policy = member->focusPolicy();
        if (!(policy & Qt::ClickFocus)) continue;
        const bool tabs = !stop || member == stop;
        member->setFocusPolicy(tabs ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                    : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// The group is the container's and holds only options, yet a member that is not one is passed
// over rather than trusted.
QList<OptionButton*> OptionButton::Options() const {
    QList<OptionButton*> options;
    if (!group()) return options;
    for (QAbstractButton* member : group()->buttons())
        if (auto* option = dynamic_cast<OptionButton*>(member)) options.append(option);
    return options;
}

void OptionButton::SetCaption(std::string_view caption) {
    setText(ToQt(caption));
    if (!caption.empty()) setAccessibleName(ToQt(caption));
}

Frame::Frame(QWidget* parent, const char* name, int x, int y, int width, int height,
             std::string_view caption)
    : Control<QGroupBox>(parent, name, x, y, width, height) {
    SetCaption(caption);
}

void Frame::SetCaption(std::string_view caption) {
    setTitle(ToQt(caption));
}

ComboBox::ComboBox(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<QComboBox>(parent, name, x, y, width, height) {
    // Typed text never becomes an entry, also where a window makes the box editable later: the
    // entries are the program's alone, and an index it never filled would name nothing.
    setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(this, &QComboBox::activated, this, [this](int) { Fire(Click); });
}

void ComboBox::AddItem(std::string_view item) {
    // Adding to an empty box must not select the entry: the run time leaves the index at -1.
    QSignalBlocker quiet(this);
    int before = currentIndex();
    addItem(ToQt(item));
    if (before == -1) setCurrentIndex(-1);
}

void ComboBox::Clear() {
    QSignalBlocker quiet(this);
    clear();
}

std::string ComboBox::List(long index) const {
    if (index < 0 || index >= count()) return "";
    return FromQt(itemText(static_cast<int>(index)));
}

void ComboBox::SetListIndex(long index) {
    if (index < -1 || index >= count()) rt::Raise(rt::kInvalidArgument);
    {
        QSignalBlocker quiet(this);
        setCurrentIndex(static_cast<int>(index));
    }
    Fire(Click);
}

std::string ComboBox::Text() const {
    return FromQt(currentText());
}

// Qt gives the text field of an editable box a completer, which takes "Fi" typed for the entry
// "Fire" it begins, and Enter then chooses that entry. The original box kept the text as typed.
// The field is made whenever the window makes the box editable, and its completer just after:
// the completer goes at the field's first event, which comes before any key can reach it.
void ComboBox::childEvent(QChildEvent* event) {
    Control<QComboBox>::childEvent(event);
    if (event->added()) event->child()->installEventFilter(this);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (QLineEdit* field = lineEdit(); field == watched && field->completer())
        field->setCompleter(nullptr);
    return Control<QComboBox>::eventFilter(watched, event);
}

ScrollBar::ScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, int x, int y,
                     int width, int height)
    : Control<QScrollBar>(parent, name, x, y, width, height) {
    setOrientation(orientation);
    QObject::connect(this, &QScrollBar::valueChanged, this, [this](int) { Fire(Change); });
}

Shape::Shape(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<QWidget>(parent, name, x, y, width, height),
      width_(static_cast<float>(width)),
      height_(static_cast<float>(height)) {}

void Shape::SetWidth(float width) {
    width_ = width;
    Resize();
}

void Shape::SetHeight(float height) {
    height_ = height;
    Resize();
}

void Shape::Resize() {
    auto pixels = [](float figure) {
        return figure > 0 ? static_cast<int>(std::lround(std::min(figure, 100000.0f))) : 0;
    };
    resize(pixels(width_), pixels(height_));
}

void Shape::SetFillColor(const QColor& colour) {
    fill_ = colour;
    update();
}

void Shape::SetBorderColor(const QColor& colour) {
    border_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(border_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Menu::Menu(const char* name, std::string_view caption) : name_(name), caption_(caption) {}

Menu& Menu::Add(const char* name, std::string_view caption) {
    entries_.push_back(std::make_unique<Menu>(name, caption));
    return *entries_.back();
}

Menu* Menu::Find(std::string_view name) {
    if (name_ == name) return this;
    for (auto& entry : entries_) {
        if (Menu* found = entry->Find(name)) return found;
    }
    return nullptr;
}

void Menu::PerformClick() {
    if (enabled_) Fire(Click);
}

namespace {

PopupResponder& Responder() {
    static PopupResponder responder;
    return responder;
}

void Fill(QMenu& qmenu, Menu& menu, std::vector<std::pair<QAction*, Menu*>>& actions) {
    for (const auto& entry : menu.Entries()) {
        if (!entry->Visible()) continue;
        if (entry->Caption() == "-") {
            qmenu.addSeparator();
            continue;
        }
        if (!entry->Entries().empty()) {
            QMenu* sub = qmenu.addMenu(ToQt(entry->Caption()));
            Fill(*sub, *entry, actions);
            continue;
        }
        QAction* action = qmenu.addAction(ToQt(entry->Caption()));
        action->setEnabled(entry->Enabled());
        action->setCheckable(entry->Checked());
        action->setChecked(entry->Checked());
        actions.emplace_back(action, entry.get());
    }
}

}  // namespace

void PopupMenu(Menu& menu, QWidget& at, int x, int y) {
    if (Responder()) {
        if (Menu* chosen = Responder()(menu)) chosen->PerformClick();
        return;
    }
    QMenu qmenu(&at);
    std::vector<std::pair<QAction*, Menu*>> actions;
    Fill(qmenu, menu, actions);
    QAction* chosen = nullptr;
    {
        EventLevel wait(EventLevel::Kind::Hold);
        chosen = qmenu.exec(at.mapToGlobal(QPoint(x, y)));
    }
    for (auto& [action, entry] : actions) {
        if (action == chosen) entry->PerformClick();
    }
}

void SetPopupResponder(PopupResponder responder) {
    Responder() = std::move(responder);
}

}  // namespace pf
