// Shared set-up of the fuzz targets.
#include "fuzz_support.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageLogContext>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/program_version.h"
#include "frontend/game_state.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "platform/program.h"

namespace fuzzsupport {

namespace {

std::vector<std::pair<QPointer<pf::Form>, bool>>& StartingWindows() {
    static std::vector<std::pair<QPointer<pf::Form>, bool>> windows;
    return windows;
}

// The text and list controls of the starting windows as they were: what an input appends to them
// (a pager line, a guild chat line, a list row) is taken back out, so nothing piles up over inputs.
struct RichContent {
    QPointer<QTextEdit> box;
    QString html;
    int characters = 0;
};
struct ListContent {
    QPointer<pf::ListBox> list;
    std::vector<std::string> rows;
    long current = -1;
    // Set by the list's own signals when its entries change: most inputs leave most lists alone,
    // and comparing the chooser's 1,500 lines after every input was a twentieth of the time.
    std::shared_ptr<bool> changed = std::make_shared<bool>(false);
};
struct Contents {
    std::vector<RichContent> rich;
    std::vector<std::pair<QPointer<QPlainTextEdit>, QString>> plain;
    std::vector<ListContent> lists;
};

Contents& StartingContents() {
    static Contents contents;
    return contents;
}

std::vector<std::string> Rows(const pf::ListBox& list) {
    std::vector<std::string> rows;
    for (long i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
    return rows;
}

void TakeContents(pf::Form& form) {
    Contents& contents = StartingContents();
    for (QTextEdit* box : form.findChildren<QTextEdit*>())
        contents.rich.push_back(
            {box, box->document()->toHtml(), box->document()->characterCount()});
    for (QPlainTextEdit* box : form.findChildren<QPlainTextEdit*>())
        contents.plain.emplace_back(box, box->toPlainText());
    for (pf::ListBox* list : form.findChildren<pf::ListBox*>()) {
        ListContent content{list, Rows(*list), list->ListIndex()};
        std::shared_ptr<bool> changed = content.changed;
        auto mark = [changed] { *changed = true; };
        QAbstractItemModel* model = list->model();
        QObject::connect(model, &QAbstractItemModel::dataChanged, list, mark);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, list, mark);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, mark);
        QObject::connect(model, &QAbstractItemModel::modelReset, list, mark);
        contents.lists.push_back(std::move(content));
    }
}

// Only what changed is put back, and only by its length: an edit in place does not pile up.
void PutContentsBack() {
    Contents& contents = StartingContents();
    for (RichContent& content : contents.rich) {
        if (!content.box || content.box->document()->characterCount() == content.characters)
            continue;
        content.box->setHtml(content.html);
        content.characters = content.box->document()->characterCount();
    }
    for (auto& [box, text] : contents.plain) {
        if (box && box->document()->characterCount() != text.size() + 1) box->setPlainText(text);
    }
    // The list refills in place, which costs little when an input left its rows as they were.
    for (ListContent& content : contents.lists) {
        if (!content.list) continue;
        pf::ListBox& list = *content.list;
        if (*content.changed) list.ReplaceItems(content.rows);
        *content.changed = false;
        if (list.ListIndex() != content.current) list.Select(content.current);
    }
}

// The files of the program folder at the start: what an input writes beside them (a map it was
// sent, the debug log's error lines) goes again, so the folder does not fill up over a long run.
std::set<std::filesystem::path>& StartingFiles() {
    static std::set<std::filesystem::path> files;
    return files;
}

std::vector<std::filesystem::path> FolderEntries() {
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entry(pf::ProgramFolder(), error);
    for (; !error && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error))
        entries.push_back(entry->path());
    return entries;
}

// The system tells of every entry made in the starting folders, so the folder is walked only after
// an input that made one: walking it after every input was a thirtieth of the time.
int FolderWatch() {
    static const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    return watch;
}

void WatchFolders(const std::vector<std::filesystem::path>& entries) {
    if (FolderWatch() < 0) return;
    ::inotify_add_watch(FolderWatch(), pf::ProgramFolder().c_str(), IN_CREATE | IN_MOVED_TO);
    for (const std::filesystem::path& path : entries) {
        std::error_code error;
        if (std::filesystem::is_directory(path, error))
            ::inotify_add_watch(FolderWatch(), path.c_str(), IN_CREATE | IN_MOVED_TO);
    }
}

// Whether anything was made in the folders since last asked; without the system's notices, yes.
bool EntriesMade() {
    if (FolderWatch() < 0) return true;
    bool made = false;
    alignas(inotify_event) char notices[4096];
    while (::read(FolderWatch(), notices, sizeof notices) > 0) made = true;
    return made;
}

void RemoveNewFiles() {
    if (!EntriesMade()) return;
    for (const std::filesystem::path& path : FolderEntries()) {
        if (StartingFiles().count(path)) continue;
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
}

std::vector<pf::Form*> LoadedWindows() {
    std::vector<pf::Form*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<pf::Form*>(widget)) forms.push_back(form);
    }
    return forms;
}

void RunPostedEvents() {
    pf::DoEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether the window was shown at the start; a window the input created was not.
bool ShownAtStart(const pf::Form& form) {
    for (auto& [window, shown] : StartingWindows()) {
        if (window == &form) return shown;
    }
    return false;
}

// The screenless platform the targets run on says, for every window shown, that it can neither
// raise a window nor shape one. That is the platform, not the program: written out twice an input,
// it was a fiftieth of the receive target's time and 16 MB of each worker's log in half an hour.
// Everything else Qt says goes on to the handler it had.
QtMessageHandler& QtDefaultHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

void SkipPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        QtDefaultHandler()(type, context, text);
}

void RestoreWindows() {
    // Out of sight before the input's pending events run: they all still run, but a window the
    // input showed is not painted only to be hidden at once, which was a fifth of the receive
    // target's time. Where the handlers let events run, they painted it already.
    for (pf::Form* form : LoadedWindows()) {
        if (form->Visible() && !ShownAtStart(*form)) form->Hide();
    }
    RunPostedEvents();
    for (pf::Form* form : LoadedWindows()) {
        bool starting = false;
        for (auto& [window, shown] : StartingWindows()) {
            if (window != form) continue;
            starting = true;
            if (form->Visible() != shown) shown ? form->Show() : form->Hide();
        }
        // A window's unload may show a box or unload others; what it leaves is handled next time.
        if (!starting) pf::Unload(*form);
    }
    PutContentsBack();
    RunPostedEvents();
    RemoveNewFiles();
}

// The return every input ends with, made at Initialize: what it keeps is the process's start.
const StartingState& ProgramStart() {
    static const StartingState* state = [] {
        auto* made = new StartingState;
        AddProgramState(*made, {RestoreWindows, false});
        return made;
    }();
    return *state;
}

}  // namespace

void Initialize(int* argc, char*** argv) {
    ProgramStart();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    pf::SetProductName(kProgramName);
    QtDefaultHandler() = qInstallMessageHandler(SkipPlatformNotices);
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brindlewood-fuzz-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) {
        pf::SetProgramFolder(made);
        // Every run makes a folder of its own; a run that ends normally takes it away, so many
        // runs do not fill the temporary folder. A run that stops on a crash leaves it to look at.
        static const std::filesystem::path folder = made;
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        });
    }
    // The blank document the chat reset loads, as the play folder has it.
    std::ofstream(pf::ProgramFolder() / "blank.rtf", std::ios::binary) << "{\\rtf1\\ansi }";
    // A box would wait for a player; the readers' boxes are answered at once.
    pf::SetMsgBoxResponder([](const pf::MsgBoxCall&) { return pf::Answer::Ok; });
}

void WriteInput(const std::filesystem::path& relative, const std::uint8_t* data, std::size_t size) {
    std::filesystem::path path = pf::ProgramFolder() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void HideWindows() {
    for (pf::Form* form : LoadedWindows()) {
        if (form->Visible()) form->Hide();
    }
    RunPostedEvents();
}

void MarkStartingWindows() {
    RunPostedEvents();
    StartingWindows().clear();
    StartingContents() = {};
    const std::vector<std::filesystem::path> entries = FolderEntries();
    StartingFiles() = std::set<std::filesystem::path>(entries.begin(), entries.end());
    WatchFolders(entries);
    for (pf::Form* form : LoadedWindows()) {
        StartingWindows().emplace_back(form, form->Visible());
        TakeContents(*form);
    }
}

void ReturnToStart() {
    ProgramStart().Return();
}

}  // namespace fuzzsupport
