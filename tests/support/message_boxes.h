// Message boxes in tests: a test states every box it expects, with the answer a player gives;
// any other box fails the test with its text, and a stated box that never showed fails it too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/msgbox.h"

namespace testsupport {

// For `times`: any number of such boxes, none included, for a helper that hands the boxes it met
// back to the test, which checks them.
inline constexpr int kAnyTimes = -1;

// The test expects a box with exactly this text, `times` times, and answers it so. Boxes are
// matched by their text, each to the first stated box of that text not yet used up.
void ExpectBox(std::string text, pf::Answer answer = pf::Answer::Ok, int times = 1);

// The same, for a box whose answer depends on the moment it shows (or that does something while
// it is open, as a player might): `answer` is called with the box.
void ExpectBox(std::string text, std::function<pf::Answer(const pf::MsgBoxCall&)> answer,
               int times = 1);

// A box the test knows by more than a fixed text (an error report naming the procedure that
// raised it): `matches` picks it out; `what` names it in a failure.
void ExpectBoxWhere(std::string what, std::function<bool(const pf::MsgBoxCall&)> matches,
                    pf::Answer answer = pf::Answer::Ok, int times = 1);

// The same, with the answer given by `answer` at the moment the box shows.
void ExpectBoxWhere(std::string what, std::function<bool(const pf::MsgBoxCall&)> matches,
                    std::function<pf::Answer(const pf::MsgBoxCall&)> answer, int times);

// The test expects the menu Qt gives the control of that name of its own (a text box's, a scroll
// bar's: pf::ControlMenu) to open `times` times, for the test to choose in or close as a player
// would; one nobody closes within the tests' bound on waits fails the test naming the control, and
// is closed there. Any other such menu, opened while another is open among them, fails the test
// with its name and entries, and closes at once.
void ExpectMenuOf(std::string control, int times = 1);

// While it lives, input boxes are answered by `answer`; then the responder it replaced answers
// again (the box check's, which fails the test for an input box it did not expect), never none,
// which would show a real box and wait for a player.
class InputBoxAnswers {
public:
    explicit InputBoxAnswers(pf::InputBoxResponder answer);
    ~InputBoxAnswers();
    InputBoxAnswers(const InputBoxAnswers&) = delete;
    InputBoxAnswers& operator=(const InputBoxAnswers&) = delete;

private:
    pf::InputBoxResponder previous_;
};

// Every box shown in this test so far, expected or not, in order.
std::vector<pf::MsgBoxCall>& ShownBoxes();

// The texts of ShownBoxes(), for comparing whole.
std::vector<std::string> ShownBoxTexts();

// The harness's side: before each test, forgets what the last one stated and installs the
// responder that holds boxes to the statements, one that fails the test for any popup menu (a test
// that expects one answers it with pf::SetPopupResponder), and the check that holds the controls'
// own menus to the statements; after it, fails the test for every stated box or menu that never
// showed.
void StartBoxCheck();
void FinishBoxCheck();

}  // namespace testsupport
