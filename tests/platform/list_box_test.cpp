// The list box control.
#include "platform/list_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/text_codec.h"

namespace {

TEST(ListBox, CarriesItsNameAndKeepsEntriesInTheOrderAdded) {
    QWidget parent;
    pf::ListBox list(&parent, "lstNames", 4, 8, 100, 120);
    EXPECT_EQ(list.objectName(), "lstNames");
    EXPECT_EQ(list.accessibleName(), "lstNames");
    EXPECT_EQ(list.geometry(), QRect(4, 8, 100, 120));

    list.AddItem("zeta");
    list.AddItem("alpha");
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(0), "zeta");
    EXPECT_EQ(list.List(1), "alpha");
    // With two entries, index 2 is one past the end. Reading outside the range gives empty text,
    // where SetListIndex raises an error.
    EXPECT_EQ(list.List(2), "");
    EXPECT_EQ(list.List(-1), "");
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
}

TEST(ListBox, EntriesAreWindows1252TextShownPlain) {
    QWidget parent;
    pf::ListBox list(&parent, "lstNames", 0, 0, 100, 100);
    list.AddItem("<b>Caf\xE9</b> \x80");
    // The byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so a
    // plain Latin-1 conversion would fail here. The tags stay in the text as ordinary characters.
    EXPECT_EQ(list.Entry(0).data().toString(), QString::fromUtf8("<b>Café</b> €"));
    EXPECT_EQ(list.List(0), "<b>Caf\xE9</b> \x80");
}

TEST(ListBox, SettingListIndexSelectsAnEntryOrNoneAndFiresClick) {
    QWidget parent;
    pf::ListBox list(&parent, "lstNames", 0, 0, 100, 100);
    int clicks = 0;
    // The handler is attached before the entries are added, so a Click fired by AddItem would be
    // counted.
    list.Click = [&] { ++clicks; };
    EXPECT_EQ(list.ListIndex(), -1);
    list.AddItem("a");
    list.AddItem("b");
    EXPECT_EQ(clicks, 0);
    list.SetListIndex(1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_TRUE(list.selectionModel()->isRowSelected(1));
    EXPECT_EQ(clicks, 1);
    // -1 is a valid index meaning no entry, and setting it counts as a change that fires Click
    // like any other.
    list.SetListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(list.selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(clicks, 2);
    // With two entries the accepted range is -1 to 1, so these are the nearest values outside it
    // on either side. ADD_FAILURE is reached if the call returns without throwing.
    for (long index : {-2L, 2L}) {
        try {
            list.SetListIndex(index);
            ADD_FAILURE() << index;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.Number(), rt::kInvalidArgument);
        }
    }
    EXPECT_EQ(clicks, 2);
    // Clear drops the current entry silently: the count stays at 2.
    list.Clear();
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 2);
}

// Entries are one line each of the list's one font: all are sized as the first is, so a long list
// is not laid out text by text on every fill, selection and show, and an entry wider than the list
// ends in an ellipsis instead of widening the scroll range.
TEST(ListBox, SizesEveryEntryAsTheFirst) {
    // Counts how often the view asks for an entry's size. The counter is mutable because sizeHint
    // is const.
    class CountingDelegate : public QStyledItemDelegate {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        QSize sizeHint(const QStyleOptionViewItem& option,
                       const QModelIndex& index) const override {
            ++asked;
            return QStyledItemDelegate::sizeHint(option, index);
        }
        mutable int asked = 0;
    };
    QWidget parent;
    parent.resize(200, 200);
    pf::ListBox list(&parent, "lstIndex", 0, 0, 120, 100);
    // The delegate has the list as its parent but is a local declared after it, so it is destroyed
    // first and takes itself out of the list's children. Declared before the list, it would be
    // deleted by the list and then destroyed again.
    CountingDelegate delegate(&list);
    list.setItemDelegate(&delegate);
    parent.show();
    list.AddItem("1: Gold");
    // 200 wide letters cannot fit in a list 120 pixels wide, so this entry would widen the scroll
    // range if its own size were used.
    list.AddItem("2: " + std::string(200, 'W'));
    for (int n = 3; n <= 1500; ++n) list.AddItem(std::to_string(n) + ": ");
    list.SetListIndex(0);
    // The view puts off layout until events are handled, so they are processed before the count is
    // read.
    QCoreApplication::processEvents();
    // Measuring entry by entry would ask at least 1500 times. The bound of 10 leaves room for a
    // few repeated layouts without fixing their exact number.
    EXPECT_LE(delegate.asked, 10);
    EXPECT_EQ(list.visualRect(list.Entry(1)).height(), list.visualRect(list.Entry(0)).height());
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
}

// Select leaves the same index and highlight as SetListIndex, for -1 as well, but without Click.
// Other tests here rely on that to set a starting entry without disturbing their counts.
TEST(ListBox, SelectingForTheProgramFiresNoClick) {
    QWidget parent;
    pf::ListBox list(&parent, "lstNames", 0, 0, 100, 100);
    list.AddItem("a");
    list.AddItem("b");
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    list.Select(1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_TRUE(list.selectionModel()->isRowSelected(1));
    list.Select(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(list.selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(clicks, 0);
}

TEST(ListBox, ThePlayerMovingTheSelectionFiresClick) {
    QWidget parent;
    pf::ListBox list(&parent, "lstNames", 0, 0, 100, 100);
    list.AddItem("a");
    list.AddItem("b");
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    // This is the view's own call, not one of the list's setters, so Click has to come from the
    // change of current entry itself.
    list.setCurrentIndex(list.Entry(1));
    EXPECT_EQ(clicks, 1);
}

// Taking the focus is no choice: a list with no current entry keeps none when the focus comes to
// it, however it comes, and fires no Click, also after a refill while it held the focus.
TEST(ListBox, TakingTheFocusChoosesNothingAndFiresNoClick) {
    // The children are created in the order before, list, after, which is also their Tab order:
    // Tab from the first and Shift+Tab from the last both land on the list. The form is declared
    // first so that it is destroyed last, when its children have already left it.
    struct Window {
        QWidget form;
        QLineEdit before{&form};
        pf::ListBox list{&form, "lstNames", 0, 40, 100, 100};
        QLineEdit after{&form};
        int clicks = 0;
        int gotFocus = 0;
        Window() {
            list.GotFocus = [this] { ++gotFocus; };
            form.resize(200, 200);
            after.move(0, 150);
            list.AddItem("Iron Shield");
            list.AddItem("Apple");
            list.Click = [this] { ++clicks; };
            form.show();
            // Focus goes to a widget of the active window, so the form is made active before the
            // focus is moved.
            QApplication::setActiveWindow(&form);
        }
    };
    const struct {
        const char* how;
        std::function<void(Window&)> focus;
    } ways[] = {
        {"Tab", [](Window& w) { QTest::keyClick(&w.before, Qt::Key_Tab); }},
        {"Shift+Tab",
         [](Window& w) {
             w.after.setFocus();
             QTest::keyClick(&w.after, Qt::Key_Backtab);
         }},
        {"the program", [](Window& w) { w.list.SetFocus(); }},
        {"its window active again",
         [](Window& w) {
             // Select is used because SetListIndex would fire Click and spoil the expected count
             // of 0.
             w.list.Select(0);
             w.list.setFocus();
             // A refill while the list holds the focus leaves it without a current entry.
             w.list.ReplaceItems({"Short Sword", "Apple"});
             QWidget other;
             other.show();
             QApplication::setActiveWindow(&other);
             // A failure here returns from the lambda and not from the test, so the checks in the
             // loop still run.
             ASSERT_NE(QApplication::focusWidget(), &w.list);
             // The setFocus above has already raised the count. Resetting it leaves the return to
             // the window as the one event counted.
             w.gotFocus = 0;
             QApplication::setActiveWindow(&w.form);
         }},
    };
    for (const auto& way : ways) {
        // A new window for each way starts both counts at 0 and leaves no current entry behind
        // from the way before.
        Window w;
        w.before.setFocus();
        way.focus(w);
        ASSERT_EQ(QApplication::focusWidget(), &w.list) << way.how;
        EXPECT_EQ(w.list.ListIndex(), -1) << way.how;
        EXPECT_TRUE(w.list.selectionModel()->selectedIndexes().isEmpty()) << way.how;
        EXPECT_EQ(w.clicks, 0) << way.how;
        EXPECT_EQ(w.gotFocus, 1) << way.how;
    }
}

// The player's choice, by the arrow keys from no entry or by a click, is still the list's Click.
TEST(ListBox, TheArrowKeysAndAClickChooseAfterTheFocusCame) {
    QWidget form;
    form.resize(200, 200);
    QLineEdit before(&form);
    pf::ListBox list(&form, "lstNames", 0, 40, 100, 100);
    for (const char* entry : {"a", "b", "c"}) list.AddItem(entry);
    std::vector<long> clicked;
    // ListIndex is read inside the handler, so the test also requires the index to be up to date
    // by the time Click fires.
    list.Click = [&] { clicked.push_back(list.ListIndex()); };
    form.show();
    QApplication::setActiveWindow(&form);
    before.setFocus();
    QTest::keyClick(&before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &list);

    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Up);
    // Mouse events go to the viewport, since visualRect is in its coordinates. The expected
    // indices are Down from none to 0, Down to 1, Up to 0, then the click on 2.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.Entry(2)).center());
    EXPECT_EQ(clicked, (std::vector<long>{0, 1, 0, 2}));
    EXPECT_TRUE(list.selectionModel()->isRowSelected(2));
}

// The rows the list highlights.
std::vector<long> Highlighted(const pf::ListBox& list) {
    std::vector<long> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    return rows;
}

// Only the left button and the keys choose; a left click on the chosen entry is a choice again;
// End and PageDown from no entry go to the last entry and a page on from the first. Whatever a
// Click handler does to the list (refills it, chooses another entry), the highlight shows
// ListIndex and nothing else.
TEST(ListBox, ChoosesByTheLeftButtonAndTheKeysAndHighlightsTheChoiceAlone) {
    using Act = std::function<void(pf::ListBox&)>;
    // Builds the action now and runs it later on a list that does not exist yet. The arguments are
    // therefore captured by value, and the entry's position is looked up when the click is made.
    auto click = [](Qt::MouseButton button, long row, Qt::KeyboardModifiers modifiers = {}) {
        return Act([=](pf::ListBox& list) {
            QTest::mouseClick(list.viewport(), button, modifiers,
                              list.visualRect(list.Entry(row)).center());
        });
    };
    auto key = [](Qt::Key key) {
        return Act([=](pf::ListBox& list) { QTest::keyClick(&list, key); });
    };
    auto refill = [](pf::ListBox& list) {
        list.Clear();
        for (int n = 1; n <= 30; ++n) list.AddItem("Design " + std::to_string(n));
    };
    auto replace = [](pf::ListBox& list) { list.ReplaceItems({"Short Sword", "Apple", "Herb"}); };
    // SetListIndex fires Click, which enters this handler again. The check ends that: from 3 it
    // chooses 0, and the second Click finds 0 and does nothing.
    auto chooseFirst = [](pf::ListBox& list) {
        if (list.ListIndex() != 0) list.SetListIndex(0);
    };
    // Marks a result that depends on how many rows fit in the list. It cannot be mistaken for a
    // real index, because the lowest one is -1.
    constexpr long kPageOn = -2;
    using Events = std::vector<std::string>;
    // Each case starts from the entry in before, runs act, and expects the index in after and the
    // exact order of events. A left click reports Click ahead of MouseDown, and the handlers get
    // 1, 2 and 4 for the left, right and middle buttons. An empty onClick leaves the list alone.
    const struct {
        const char* what;
        long before;
        Act act;
        Act onClick;
        long after;
        Events events;
    } cases[] = {
        {"a right click on an entry",
         -1,
         click(Qt::RightButton, 2),
         {},
         -1,
         {"MouseDown 2", "MouseUp 2"}},
        {"a right click on another entry",
         1,
         click(Qt::RightButton, 3),
         {},
         1,
         {"MouseDown 2", "MouseUp 2"}},
        {"a middle click", 1, click(Qt::MiddleButton, 3), {}, 1, {"MouseDown 4", "MouseUp 4"}},
        {"a left click on another entry",
         1,
         click(Qt::LeftButton, 3),
         {},
         3,
         {"Click 3", "MouseDown 1", "MouseUp 1"}},
        {"a left click on the chosen entry",
         1,
         click(Qt::LeftButton, 1),
         {},
         1,
         {"Click 1", "MouseDown 1", "MouseUp 1"}},
        {"a Control+click on the chosen entry",
         1,
         click(Qt::LeftButton, 1, Qt::ControlModifier),
         {},
         1,
         {"Click 1", "MouseDown 1", "MouseUp 1"}},
        {"a click whose handler refills the list",
         1,
         click(Qt::LeftButton, 2),
         refill,
         -1,
         {"Click 2", "MouseDown 1", "MouseUp 1"}},
        {"a click on the chosen entry whose handler refills the list",
         2,
         click(Qt::LeftButton, 2),
         refill,
         -1,
         {"Click 2", "MouseDown 1", "MouseUp 1"}},
        {"a click whose handler replaces the entries",
         -1,
         click(Qt::LeftButton, 1),
         replace,
         -1,
         {"Click 1", "MouseDown 1", "MouseUp 1"}},
        {"a click whose handler chooses another entry",
         -1,
         click(Qt::LeftButton, 3),
         chooseFirst,
         0,
         {"Click 3", "Click 0", "MouseDown 1", "MouseUp 1"}},
        {"End from no entry", -1, key(Qt::Key_End), {}, 29, {"Click 29"}},
        {"PageDown from no entry", -1, key(Qt::Key_PageDown), {}, kPageOn, {"Click page"}},
        {"Down from no entry", -1, key(Qt::Key_Down), {}, 0, {"Click 0"}},
        {"Home from no entry", -1, key(Qt::Key_Home), {}, 0, {"Click 0"}},
        {"End from an entry", 3, key(Qt::Key_End), {}, 29, {"Click 29"}},
    };
    struct Window {
        QWidget form;
        pf::ListBox list{&form, "lstGUI", 0, 0, 120, 100};
        Window() {
            form.resize(200, 200);
            // 30 entries overflow a list 100 pixels high, so a page is shorter than the whole
            // list, while the rows clicked in the cases lie near the top.
            for (int n = 1; n <= 30; ++n) list.AddItem("Design " + std::to_string(n));
            form.show();
            QApplication::setActiveWindow(&form);
            list.setFocus();
        }
    };
    // A page on from the first entry, as the view moves from it.
    long pageOn = 0;
    {
        Window reference;
        reference.list.Select(0);
        QTest::keyClick(&reference.list, Qt::Key_PageDown);
        pageOn = reference.list.ListIndex();
        // Above 1 the page step differs from a single Down, and below 29 it differs from End, so
        // the page case cannot pass by accident.
        ASSERT_GT(pageOn, 1);
        ASSERT_LT(pageOn, 29);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        // The starting entry is set silently and before the handlers are attached, so it leaves
        // nothing in events.
        w.list.Select(c.before);
        Events events;
        w.list.Click = [&, onClick = c.onClick] {
            // The index is recorded before onClick runs, because that handler may refill the list
            // or choose again. This is why choosing the first entry from 3 logs "Click 3" and then
            // "Click 0".
            const long index = w.list.ListIndex();
            // The word "page" replaces the number just in the case that expects it. Elsewhere an
            // index equal to pageOn is still written as a number.
            events.push_back("Click " + (index == pageOn && c.after == kPageOn
                                             ? std::string("page")
                                             : std::to_string(index)));
            if (onClick) onClick(w.list);
        };
        w.list.MouseDown = [&](int button, int, int, int) {
            events.push_back("MouseDown " + std::to_string(button));
        };
        w.list.MouseUp = [&](int button, int, int, int) {
            events.push_back("MouseUp " + std::to_string(button));
        };

        c.act(w.list);

        const long after = c.after == kPageOn ? pageOn : c.after;
        EXPECT_EQ(w.list.ListIndex(), after);
        // No choice means no highlighted row at all, and otherwise exactly one, even when the
        // handler changed the list in the middle of the click.
        EXPECT_EQ(Highlighted(w.list),
                  after == -1 ? std::vector<long>{} : std::vector<long>{after});
        EXPECT_EQ(events, c.events);
    }
}

}  // namespace

namespace {

// Comparing bytes would give another order: '<' is 60 and comes after the digits, and ':' is 58,
// which would put "10: Sword" before "1: Axe". Numbers are compared as text, so "10" precedes "2".
TEST(ListBox, ASortedListPlacesMarksBeforeDigitsBeforeLettersIgnoringCase) {
    QWidget parent;
    pf::ListBox list(&parent, "lstInv", 0, 0, 100, 100);
    // Sorting is switched on while the list is empty, so AddItem has to find the place of every
    // entry.
    list.SetSorted(true);
    for (const char* entry : {"10: Sword", "b", "<free inventory slot>", "1: Axe", "A", "2: Bow"})
        list.AddItem(entry);
    std::vector<std::string> shown;
    for (long i = 0; i < list.ListCount(); ++i) shown.push_back(list.List(i));
    EXPECT_EQ(shown, (std::vector<std::string>{"<free inventory slot>", "1: Axe", "10: Sword",
                                               "2: Bow", "A", "b"}));
}

// Replacing the entries ends as clearing and adding them one by one would, whatever the list held
// and whichever entry was selected, and fires no click.
TEST(ListBox, ReplacingTheEntriesEndsAsClearingAndAddingThem) {
    using Lines = std::vector<std::string>;
    // The cases fill an empty list, shrink, grow and empty a filled one, keep unsorted input, and
    // use bytes from 0x80 to 0x9F, where Windows-1252 and Latin-1 differ.
    const struct {
        Lines before;
        long selected;
        Lines after;
    } cases[] = {
        {{}, -1, {"1: Axe", "2: Bow"}},
        {{"1: Axe", "2: Bow", "3: Cap"}, 2, {"1: Axe", "2: Bag"}},
        {{"1: Axe"}, 0, {"1: Axe", "2: Bow", "3: Cap"}},
        {{"1: Axe", "2: Bow"}, 1, {}},
        {{"b", "a"}, 0, {"b", "a"}},
        {{"Caf\xE9 \x80", "\x80"}, 1, {"Caf\xE9 \x80", "\x88", "\x9F"}},
    };
    for (const auto& c : cases) {
        for (bool sorted : {false, true}) {
            QWidget parent;
            pf::ListBox list(&parent, "lstIndex", 0, 0, 100, 100);
            list.SetSorted(sorted);
            for (const std::string& line : c.before) list.AddItem(line);
            // In a sorted list this is the position after sorting: for "b", "a", index 0 selects
            // "a". The Click it fires is not counted, because the handler is attached afterwards.
            if (c.selected >= 0) list.SetListIndex(c.selected);
            int clicks = 0;
            list.Click = [&] { ++clicks; };

            list.ReplaceItems(c.after);

            // A fresh list filled entry by entry is the model, so the expected order for a sorted
            // list need not be written out.
            pf::ListBox expected(&parent, "lstExpected", 0, 0, 100, 100);
            expected.SetSorted(sorted);
            for (const std::string& line : c.after) expected.AddItem(line);
            // The shown text, from which the game text is read back.
            auto shown = [](const pf::ListBox& box) {
                QStringList texts;
                for (long i = 0; i < box.ListCount(); ++i) texts << box.Entry(i).data().toString();
                return texts;
            };
            EXPECT_EQ(shown(list), shown(expected)) << c.after.size() << " sorted " << sorted;
            // The loop below indexes c.after by the list's rows, so the test stops here if the
            // counts differ.
            ASSERT_EQ(list.ListCount(), expected.ListCount());
            for (long i = 0; i < list.ListCount(); ++i) {
                EXPECT_EQ(list.List(i), pf::FromQt(list.Entry(i).data().toString()));
                // A sorted list may reorder the lines, so the input order is compared for the
                // unsorted one.
                if (!sorted) {
                    EXPECT_EQ(list.List(i), c.after[static_cast<std::size_t>(i)]);
                }
            }
            // One more entry shows whether the refill left the list fit for adding: with sorting
            // on, "a" must go to its place among the new entries and not simply to the end.
            list.AddItem("a");
            expected.AddItem("a");
            EXPECT_EQ(shown(list), shown(expected)) << "an entry added after the refill";
            EXPECT_EQ(list.ListIndex(), -1);
            EXPECT_TRUE(list.selectionModel()->selectedIndexes().isEmpty());
            EXPECT_EQ(clicks, 0);
        }
    }
}

}  // namespace
