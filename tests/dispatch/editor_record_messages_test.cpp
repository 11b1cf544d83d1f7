// The editors' record loads: each record message stores its record and opens its editor, the
// modal ones holding the dispatch (and, in play, the game loop) while later messages are handled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QListView>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "editors/frm_quest_editor.h"
#include "editors/map_editing.h"
#include "engine/game_loop.h"
#include "frontend/startup.h"
#include "platform/list_box.h"
#include "platform/program.h"
#include "support/play_sheets.h"
#include "support/playing_child.h"
#include "tryout/scripted_server.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;
using testsupport::ScriptedServer;

// What the record editors were shown: the window's name and the row it filled from.
std::vector<std::string> Opened;

// The map and quest editors are left out on purpose of the watch: their cases look at the window
// after the message, so it must not be closed for them.
bool IsRecordEditor(const QString& name) {
    return name == "frmItemEditor" || name == "frmNpcEditor" || name == "frmShopEditor" ||
           name == "frmSpellEditor" || name == "frmSignEditor";
}

// Calls `shown` with every record editor window as it is shown.
class EditorShowWatch : public QObject {
public:
    // Made a child of the application object, which deletes it; callers can create one with new
    // and forget it.
    explicit EditorShowWatch(std::function<void(pf::Form&)> shown)
        : QObject(qApp), shown_(std::move(shown)) {
        // A filter on the application sees the events of every object in it, so windows that do
        // not exist yet are covered too.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Spontaneous show events come from the window system, for instance when a window is
        // restored; skipping them keeps it to one call for each time the program shows an editor.
        if (event->type() != QEvent::Show || event->spontaneous()) return false;
        auto* form = dynamic_cast<pf::Form*>(watched);
        if (form && IsRecordEditor(form->objectName())) shown_(*form);
        // False in every case: the event is only looked at and still has to reach the window.
        return false;
    }

private:
    std::function<void(pf::Form&)> shown_;
};

// Notes the row each record editor shows and closes it as soon as the event queue runs, as a
// Cancel would.
void WatchRecordEditors() {
    // Static, so however many rows call this there is one filter; a second would note every editor
    // twice.
    static EditorShowWatch* watch = new EditorShowWatch([](pf::Form& editor) {
        Opened.push_back(editor.objectName().toStdString() + " " + std::to_string(EditRecordNum));
        // Unloading here would destroy the window in the middle of being shown, so it waits for
        // the event queue. For a modal editor it is that window's own waiting that runs the queue,
        // and the unload then lets the message handler return. With the editor as context, the
        // timer does nothing if the window is already gone.
        QTimer::singleShot(0, &editor, [&editor] { pf::Unload(editor); });
    });
    (void)watch;
}

// The map editor opens only with its tile sheet in the program's folder.
void WriteTileSheet() {
    testsupport::WritePlaySheets(pf::ProgramFolder());
}

// Both ends are included, so Numbers(1, 33) gives 33 fields and field n holds n.
std::vector<std::string> Numbers(long first, long last) {
    std::vector<std::string> fields;
    for (long n = first; n <= last; ++n) fields.push_back(std::to_string(n));
    return fields;
}

// Twenty-three fields: record 5, a name with leading blanks, the numbers 3 to 22 and a text. Each
// number equals its field's position, so a value stored in the wrong place gives away where it
// came from.
std::vector<std::string> ItemFields() {
    std::vector<std::string> fields = {"5", "  Old Axe"};
    for (long n = 3; n <= 22; ++n) fields.push_back(std::to_string(n));
    fields.push_back("  burns  ");
    return fields;
}

// The 32 numbers after the fifth field make eight trades of four. Each is ten times its position,
// so trade 1 is 60 to 90 and trade 8, from fields 34 to 37, is 340 to 370.
std::vector<std::string> ShopFields() {
    std::vector<std::string> fields = {"7", "Smithy", "Welcome", "Bye", "1"};
    for (long n = 6; n <= 37; ++n) fields.push_back(std::to_string(n * 10));
    return fields;
}

// Works on its own copy. A count above the length would add empty fields instead of cutting.
std::vector<std::string> Head(std::vector<std::string> fields, std::size_t count) {
    fields.resize(count);
    return fields;
}

// Sets the row an editor fills itself from, which is separate from the record number in the
// message. It also starts the watch: a modal editor opened without it would have nobody to close
// it.
void ChoseRecord(long n) {
    EditRecordNum = static_cast<std::int16_t>(n);
    WatchRecordEditors();
}

const HandlerCase kCases[] = {
    {"EditItemStoresEveryFieldThenOpensTheItemEditorOnTheChosenRow", [] { ChoseRecord(5); },
     Msg("edititem", ItemFields()),
     [] {
         const Item& item = Items(5);
         EXPECT_EQ(item.Name, rt::FixedText("  Old Axe", kNameLength)) << "leading blanks kept";
         // From here on each expected number is the position of its field in the message.
         EXPECT_EQ(item.Pic, 3);
         EXPECT_EQ(item.Type, 4);
         EXPECT_EQ(item.Data1, 5);
         EXPECT_EQ(item.Element, 8);
         EXPECT_EQ(item.IntBonus, 13);
         EXPECT_EQ(item.ItemClass, 15);
         EXPECT_EQ(item.Spare, 16);
         EXPECT_EQ(item.SellValue, 19);
         EXPECT_EQ(item.CanSell, 20);
         EXPECT_EQ(item.CanProc, 21);
         EXPECT_EQ(item.ProcDamage, 22);
         // This text is trimmed, while the name above keeps its leading blanks.
         EXPECT_EQ(item.ProcText, "burns");
         EXPECT_EQ(Opened, std::vector<std::string>{"frmItemEditor 5"});
         EXPECT_EQ(ItemEditing, false) << "the record message leaves the flags alone";
     }},
    {"EditItemForAnotherRowStillStoresItButTheEditorShowsTheChosenRow", [] { ChoseRecord(9); },
     Msg("edititem", ItemFields()),
     [] {
         // The message decides which record is stored, the chosen row which one the editor shows;
         // nothing makes the two agree.
         EXPECT_EQ(Items(5).Pic, 3);
         EXPECT_EQ(Opened, std::vector<std::string>{"frmItemEditor 9"});
     }},
    {"EditItemStoppingAfterField21ReadsField22AsZeroAndOpensNothing",
     [] {
         ChoseRecord(5);
         // Set beforehand so that the 0 found later must have been written. Field 22 is the empty
         // one after the closing separator and reads as 0; field 23 does not exist, and the error
         // raised there comes before the editor is opened.
         Items(5).ProcDamage = 4;
     },
     Msg("edititem", Head(ItemFields(), 21)),
     [] {
         EXPECT_EQ(Items(5).CanProc, 21);
         EXPECT_EQ(Items(5).ProcDamage, 0);
         EXPECT_TRUE(Opened.empty());
     },
     {rt::kSubscript}},
    {"EditItemAbove32767IsOutsideTheTable",
     [] { ChoseRecord(5); },
     Msg("edititem",
         [] {
             auto f = ItemFields();
             // Here the number is read without trouble and then misses the table, hence the
             // subscript error; a shop with the same number already overflows while it is read.
             f[0] = "40000";
             return f;
         }()),
     [] { EXPECT_TRUE(Opened.empty()); },
     {rt::kSubscript}},
    {"EditItemWithNoRecordChosenStoresItAndOpensNothing",
     [] { ChoseRecord(0); },
     Msg("edititem", ItemFields()),
     [] {
         // The record is stored before the editor is opened, so it stays although row 0 makes the
         // editor fail.
         EXPECT_EQ(Items(5).Pic, 3);
         EXPECT_TRUE(Opened.empty());
     },
     {rt::kSubscript}},
    {"EditNpcStoresEveryFieldInItsOrder", [] { ChoseRecord(2); },
     Msg("editnpc",
         [] {
             // Position n holds n except where a text belongs. Indexes count from 0, so f[20] is
             // field 21, the action text, and f[23] is field 24, the quest text.
             std::vector<std::string> f = Numbers(1, 33);
             f[0] = "2";
             f[1] = "Wolf";
             f[2] = "Grr";
             f[20] = "Sniffs";
             f[23] = " Pelts ";
             return f;
         }()),
     [] {
         const Npc& npc = Npcs(2);
         EXPECT_EQ(npc.Name, rt::FixedText("Wolf", kNameLength));
         EXPECT_EQ(npc.AttackSay, rt::FixedText("Grr", kLongTextLength));
         EXPECT_EQ(npc.Sprite, 4);
         EXPECT_EQ(npc.Behavior, 6);
         EXPECT_EQ(npc.DropChance, 8);
         EXPECT_EQ(npc.ExpGiven, 20);
         EXPECT_EQ(npc.ActionSay, rt::FixedText("Sniffs", kLongTextLength));
         EXPECT_EQ(npc.DropGold, 22);
         // The blanks are kept here, whereas the short "updatenpc" message trims the same text.
         EXPECT_EQ(npc.QuestSay, rt::FixedText(" Pelts ", kLongTextLength));
         EXPECT_EQ(npc.WeaponItem, 25);
         EXPECT_EQ(npc.DropChance2, 28);
         EXPECT_EQ(npc.CriticalChance, 33);
         EXPECT_EQ(Opened, std::vector<std::string>{"frmNpcEditor 2"});
     }},
    {"EditShopStoresItsTradesWhole", [] { ChoseRecord(7); }, Msg("editshop", ShopFields()),
     [] {
         const Shop& shop = Shops(7);
         EXPECT_EQ(shop.JoinSay, rt::FixedText("Welcome", kLongTextLength));
         EXPECT_EQ(shop.FixesItems, 1);
         // Four fields in a row make one trade: fields 6 to 9 for the first.
         EXPECT_EQ(shop.TradeItem(1), (ShopTrade{60, 70, 80, 90}));
         EXPECT_EQ(shop.TradeItem(8), (ShopTrade{340, 350, 360, 370}));
         EXPECT_EQ(Opened, std::vector<std::string>{"frmShopEditor 7"});
     }},
    {"EditShopStoppingAfterField35KeepsTheLastTradeAsItWas",
     [] {
         ChoseRecord(7);
         // Known values for the trade that will not arrive whole. With 35 fields and the closing
         // separator, field 36 is empty and field 37 is missing, so trade 8 must not be changed
         // even in part.
         Shops(7).TradeItem(8) = ShopTrade{1, 2, 3, 4};
     },
     Msg("editshop", Head(ShopFields(), 35)),
     [] {
         EXPECT_EQ(Shops(7).TradeItem(7), (ShopTrade{300, 310, 320, 330}));
         EXPECT_EQ(Shops(7).TradeItem(8), (ShopTrade{1, 2, 3, 4}));
         EXPECT_TRUE(Opened.empty());
     },
     {rt::kSubscript}},
    {"EditShopAbove32767Overflows",
     [] { ChoseRecord(7); },
     Msg("editshop",
         [] {
             auto f = ShopFields();
             // Too large for 16 bits, so it fails on being read and no record is looked up.
             f[0] = "40000";
             return f;
         }()),
     [] { EXPECT_TRUE(Opened.empty()); },
     {rt::kOverflow}},
    {"EditSpellStoresEveryFieldInItsOrder", [] { ChoseRecord(3); },
     Msg("editspell",
         [] {
             std::vector<std::string> f = Numbers(1, 15);
             f[0] = "3";
             f[1] = "Frost";
             return f;
         }()),
     [] {
         const Spell& spell = Spells(3);
         EXPECT_EQ(spell.Name, rt::FixedText("Frost", kNameLength));
         EXPECT_EQ(spell.ClassReq, 3);
         EXPECT_EQ(spell.LevelReq, 4);
         EXPECT_EQ(spell.Element, 9);
         // Read from field 11; the short "updatespell" message uses the record number instead.
         EXPECT_EQ(spell.Num, 11);
         EXPECT_EQ(spell.Sound, 15);
         EXPECT_EQ(Opened, std::vector<std::string>{"frmSpellEditor 3"});
     }},
    {"EditSpellWithAByteTooLargeStopsThere",
     [] { ChoseRecord(3); },
     Msg("editspell",
         {"3", "Frost", "256", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}),
     [] {
         // The name is stored, then 256 does not fit the byte of the class requirement; the level
         // after it is never reached.
         EXPECT_EQ(Spells(3).Name, rt::FixedText("Frost", kNameLength));
         EXPECT_EQ(Spells(3).LevelReq, 0);
         EXPECT_TRUE(Opened.empty());
     },
     {rt::kOverflow}},
    {"EditSignStoresItAndOpensTheSignEditorWithoutWaiting", [] { ChoseRecord(4); },
     Msg("editsign", {"4", "  Mind the step  "}),
     [] {
         EXPECT_EQ(Signs(4).Num, 4);
         EXPECT_EQ(Signs(4).Text, rt::FixedText("Mind the step", kLongTextLength));
         EXPECT_EQ(Opened, std::vector<std::string>{"frmSignEditor 4"});
         pf::Form* editor = pf::FindLoadedForm("frmSignEditor");
         // Stops here if the window is not loaded, as the next line uses the pointer.
         ASSERT_NE(editor, nullptr);
         // The watch has already asked for this window to close, but its timer needs a running
         // event queue. Still being open shows that the sign editor did not wait in a loop of its
         // own, as a modal one would have.
         EXPECT_TRUE(editor->Visible()) << "still open after the message was handled";
     }},
    {"EditMapKeepsABackupOfTheMapAndEntersEditing",
     [] {
         WriteTileSheet();
         // Makes the current map differ from an empty one, so finding it equal to the staging map
         // afterwards proves the copy.
         CurrentMap.Name = rt::FixedText("Meadow", kNameLength);
     },
     Msg("editmap"),
     [] {
         EXPECT_TRUE(MapEditing);
         EXPECT_EQ(StagingMap, CurrentMap);
         pf::Form* editor = pf::FindLoadedForm("frmMapEditor");
         ASSERT_NE(editor, nullptr);
         EXPECT_TRUE(editor->findChild<QWidget*>("picMapEditor")->isVisibleTo(editor));
         EXPECT_TRUE(editor->Visible()) << "shown also when not asked for by the admin panel";
         // A second one takes the map as it then is.
         CurrentMap.Tile(3, 3).Ground = 99;
         // Sent while editing is already on, and the backup is simply replaced; the edit on tile
         // (3, 3) becomes part of it.
         HandleServerMessage(Msg("editmap"));
         EXPECT_EQ(StagingMap.Tile(3, 3).Ground, 99);
     }},
    {"EditMapWithoutTheTileSheetSaysSoAndEntersNoEditing",
     [] {
         CurrentMap.Name = rt::FixedText("Meadow", kNameLength);
         // States the box in advance, since a box nobody expects fails the test.
         testsupport::ExpectBox(
             "The map editor cannot open: the tile sheet graphics\\tiles.bmp is missing.");
     },
     Msg("editmap"),
     [] {
         EXPECT_FALSE(MapEditing);
         EXPECT_NE(StagingMap, CurrentMap) << "no backup taken";
         // The window does get loaded, so only its visibility tells that editing was not entered.
         EXPECT_FALSE(pf::FindLoadedForm("frmMapEditor")->Visible());
     }},
    {"QuestEditorFillsBothListsWithLinesTwoTo250", nullptr,
     Msg("questeditor",
         [] {
             std::vector<std::string> f = Numbers(1, 252);
             f[1] = "  hello  ";
             return f;
         }()),
     [] {
         forms::frmQuestEditor& editor = frmQuestEditor();
         EXPECT_TRUE(editor.Visible());
         ASSERT_EQ(editor.lstKeyword.ListCount(), 249);
         ASSERT_EQ(editor.lstResponse.ListCount(), 249);
         EXPECT_EQ(editor.lstKeyword.List(0), "2: hello");
         EXPECT_EQ(editor.lstKeyword.List(248), "250: 250");
         EXPECT_EQ(editor.lstResponse.List(0), "2: 4");
         EXPECT_EQ(editor.lstResponse.List(248), "250: 252");
         EXPECT_EQ(editor.lstKeyword.ListIndex(), 0);
     }},
    {"QuestEditorTooShortLeavesTheLinesAddedSoFar",
     nullptr,
     MsgCut("questeditor", Numbers(1, 100)),
     [] {
         forms::frmQuestEditor& editor = frmQuestEditor();
         EXPECT_TRUE(editor.Visible());
         EXPECT_EQ(editor.lstKeyword.ListCount(), 98);
         EXPECT_EQ(editor.lstResponse.ListCount(), 97);
     },
     {rt::kSubscript}},
};

class EditorRecordMessages : public dispatchtest::HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        // Global, so it would otherwise still hold what an earlier case in the same process had
        // opened.
        Opened.clear();
    }
};

TEST_P(EditorRecordMessages, Case) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(Table, EditorRecordMessages, ::testing::ValuesIn(kCases),
                         dispatchtest::CaseName);

// Runs in the child process of the death test: play runs, the server sends a record, and while
// its editor is open a later message arrives and is handled; the editor then closes, the record
// message's handling ends and the game loop goes on until the server closes the link.
std::vector<std::string> Trail;

// The item editor, once open, asks the server for something; it closes once the answer has been
// handled meanwhile.
void ProbeFromTheItemEditor(pf::Form& editor) {
    Trail.push_back("editor open on " + rt::Trim(Items(EditRecordNum).Name));
    QTimer* poll = new QTimer(&editor);
    // The timer belongs to the editor and dies with it, and the editor as context ends the
    // connection as well.
    QObject::connect(poll, &QTimer::timeout, &editor, [poll, &editor] {
        // NPC 3 gets this name only from the server's answer to the probe. Seeing it here means
        // that the answer was handled while the editor was still open.
        if (rt::Trim(Npcs(3).Name) != "Wolf") return;
        poll->stop();
        Trail.push_back("editor closed");
        pf::Unload(editor);
    });
    poll->start(10);
    // Sent last, when the timer that looks for the answer is already running.
    SendToServer(BuildMessage("probe", {}));
}

void EditWhilePlaying() {
    testsupport::PlayingChild child;
    ScriptedServer& server = child.Server();
    OwnIndex = LoginIndex = 1;
    // The record number in ItemFields, so the editor opens on the record that has just been
    // stored.
    EditRecordNum = 5;
    new EditorShowWatch(ProbeFromTheItemEditor);
    // Stands in front of the dispatcher and notes the start and end of each message. A message
    // handled while another is waiting shows up between that one's two entries.
    SetMessageSink([&](const std::string& message) {
        std::string name = message.substr(0, message.find('\0'));
        Trail.push_back(name + " in " + CurrentProcName);
        HandleServerMessage(message);
        Trail.push_back(name + " done");
        // Sent only when handling the record has returned, which tells the server that the editor
        // is closed.
        if (name == "edititem") SendToServer(BuildMessage("handled", {}));
    });
    // The record comes once the game loop runs: the greeting on entering the game yields before
    // the loop starts.
    server.On("ready", {ScriptedServer::Frame("edititem", ItemFields())});
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&ready] {
        // Looks every 10 ms whether the game loop has taken over; asking for the record earlier
        // would open the editor outside the loop.
        if (CurrentProcName != "GameLoop") return;
        ready.stop();
        SendToServer(BuildMessage("ready", {}));
    });
    ready.start(10);
    server.On("probe", {ScriptedServer::Frame("updatenpc", {"3", "Wolf", "1", "1", "", "0"})});
    // On its own thread because this one is busy running the game. Three of the four messages are
    // ready, probe and handled, sent above. If they do not come within five seconds the link stays
    // open and the time limit below ends the child.
    std::thread closer([&server] {
        if (server.WaitForMessages(4, std::chrono::seconds(5))) server.CloseClient();
    });
    closer.detach();
    // Printed at the end of the program, since play ends by ending the process and does not come
    // back here. It goes to stderr because that is the output a death test reads.
    pf::AtProgramEnd([] {
        std::string trail;
        for (const std::string& step : Trail) trail += step + "; ";
        std::fprintf(stderr, "%s\n", trail.c_str());
    });
    server.Send(ScriptedServer::Frame("ingame"));
    // Ten seconds, longer than the closing thread waits, so this limit is met only when the run
    // has got stuck.
    std::uint32_t start = pf::TickCount();
    while (pf::TicksBetween(start, pf::TickCount()) < 10000) pf::WaitForEvents(50);
    std::fprintf(stderr, "the game loop never ended\n");
    // Any code but 0 fails the test; this one marks the time limit.
    std::exit(3);
}

TEST(EditorInPlay, ModalEditorHoldsTheGameLoopWhileLaterMessagesAreHandled) {
    // In this style the child starts the test program afresh and runs only this test, instead of
    // forking a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern may match anywhere in the output, so entries from before the record do no harm.
    // The order is the point: "updatenpc" starts and finishes between the opening and the closing
    // of the editor, and "edititem" is done only after that.
    EXPECT_EXIT(EditWhilePlaying(), ::testing::ExitedWithCode(0),
                "edititem in GameLoop; editor open on Old Axe; updatenpc in GameLoop; "
                "updatenpc done; editor closed; edititem done; ");
}

}  // namespace
