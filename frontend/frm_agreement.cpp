// The terms window.
#include "frontend/frm_agreement.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTextBlockFormat>
#include <QTextCursor>

#include "core/settings.h"
#include "engine/chat_output.h"
#include "engine/game_loop.h"
#include "frontend/frm_main_menu.h"
#include "frontend/front_window.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"

namespace forms {

namespace {

// Builds a read-only page of terms by appending styled pieces in reading order, then waits for one
// of two buttons. Form_Load feeds the text through AddTerms and AddTermsTitle, which differ only
// in the style they ask of AppendTerms. Agreeing needs the ticked box, stores the answer to a
// second question and leads to the main menu; disagreeing shuts the game down. An event filter on
// the text box turns a left click into a move of focus to the tick box.
constexpr const char* kIndent = "      ";

// The terms: five paragraphs of the operators' rights, disclaimers and the rules on tampering.
constexpr const char* kParagraphs[] = {
    "Quillmere and the operators of Brindlewood own the game world, its servers and every "
    "record kept on them, the accounts, characters, items and gold included. An account is lent "
    "to you for play; it is not your property, it has no value outside the game and it may not "
    "be sold, traded or given away for anything outside the game.",
    "The operators may change, reset, suspend or delete any account, character or item at any "
    "time, with or without notice, to keep the game fair, to repair faults or for any other "
    "reason. Staff decisions are final.",
    "Brindlewood is offered as it is, without any warranty. The operators answer for no loss of "
    "data, time or anything else that comes from playing, from faults of the program or the "
    "servers, or from the game being unavailable.",
    "You may not alter, take apart or patch the program or its files, nor read, change, replay "
    "or forge the traffic between the program and the servers, nor use any tool that plays for "
    "you or gives you an advantage that the game does not offer to every player.",
    "Cheating, abusing faults of the game, harassing other players and pretending to be staff "
    "are against these rules. Breaking any of these rules ends your account without warning and "
    "without any return of what it held.",
};

}  // namespace

// The layout keeps a margin of 16: the text box ends at 16 + 505 = 521, as does the right button
// at 371 + 150, and the client width is 537.
frmAgreement::frmAgreement(pf::FormKey)
    : pf::Form("frmAgreement"),
      txtCredits(this, "txtCredits", 16, 16, 505, 356),
      chkTrust(this, "chkTrust", 16, 380, 505, 36,
               "I swear to follow the rules stated above, and I accept that breaking them ends "
               "my account."),
      cmdAgree(this, "cmdAgree", 16, 428, 150, 52),
      cdmDeny(this, "cdmDeny", 371, 428, 150, 52) {
    SetCaption("Brindlewood Terms of Use Agreement");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, false);
    SetBlackBackground(*this);
    txtCredits.setReadOnly(true);
    QPalette palette = txtCredits.palette();
    palette.setColor(QPalette::Base, Qt::black);
    txtCredits.setPalette(palette);
    QFont small("Verdana");
    small.setPointSizeF(7);
    small.setBold(true);
    chkTrust.setFont(small);
    chkTrust.setStyleSheet("QCheckBox { color: white; }");
    cmdAgree.SetOutlineText("I Agree");
    cdmDeny.SetOutlineText("I Disagree");
    cmdAgree.setCursor(Qt::PointingHandCursor);
    cdmDeny.setCursor(Qt::PointingHandCursor);
    CentreOnScreen(*this);

    cmdAgree.Click = [this] { cmdAgree_Click(); };
    cdmDeny.Click = [this] { cdmDeny_Click(); };
    // Mouse events of a scrolling text box arrive at its viewport, so the filter is installed
    // there and not on the box itself.
    txtCredits.viewport()->installEventFilter(this);
}

void frmAgreement::Form_Load() {
    pf::LoadFormPicture(*this, "graphics\\bg.jpg");
    // Each call adds at the end, so the order of the calls is the order on the page.
    AddTermsTitle("TERMS OF USE\r\n\r\n", 15);
    for (std::size_t i = 0; i < std::size(kParagraphs); ++i) {
        // The last paragraph gets a second line break, which sets the closing lines apart from the
        // rules. With five paragraphs this is true at i = 4.
        bool last = i + 1 == std::size(kParagraphs);
        // Wrapping kIndent in a std::string makes + join text; two plain character pointers cannot
        // be added.
        AddTerms(std::string(kIndent) + kParagraphs[i] + (last ? "\r\n\r\n" : "\r\n"), 7);
    }
    AddTerms("We hope you enjoy your time in Brindlewood!\r\n", 7);
    AddTerms("The Quillmere Team\r\n", 7);
    AddTerms("www.quillmere.example\r\n", 7);
}

void frmAgreement::AddTerms(std::string_view text, long colour) {
    AppendTerms(text, colour, false);
}

void frmAgreement::AddTermsTitle(std::string_view text, long colour) {
    AppendTerms(text, colour, true);
}

void frmAgreement::AppendTerms(std::string_view text, long colour, bool title) {
    QColor screenColour = ConsoleColour(colour);
    // A cursor of its own finds the end, because the previous call left the box's caret one
    // character short of it.
    QTextCursor end(txtCredits.document());
    end.movePosition(QTextCursor::End);
    // Taken before the text goes in, as the end moves with the append; this is where the alignment
    // below has to start.
    int start = end.position();
    txtCredits.AppendText(text, pf::TextFormat{.color = screenColour,
                                               .bold = title,
                                               .italic = false,
                                               .fontName = "Arial",
                                               .fontSize = title ? 14 : 10});
    // Alignment belongs to paragraphs: the one the text begins in and every one it adds.
    QTextCursor range(txtCredits.document());
    range.setPosition(start);
    range.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QTextBlockFormat paragraph;
    paragraph.setAlignment(title ? Qt::AlignHCenter : Qt::AlignLeft);
    // Merging changes the alignment and leaves other paragraph settings alone. The title's final
    // line break leaves a centred empty paragraph, which the first body text begins in and turns
    // to left aligned.
    range.mergeBlockFormat(paragraph);
    txtCredits.SetSelStart(txtCredits.TextLength() - 1);
}

// The watch ends before the controls go: the window's own teardown sends events to the filter.
frmAgreement::~frmAgreement() {
    txtCredits.viewport()->removeEventFilter(this);
}

void frmAgreement::cmdAgree_Click() {
    // Without the tick nothing is stored and the window stays open for another try.
    if (chkTrust.Value() == 0) {
        pf::MsgBox(
            "You must agree to our agreement rules, Otherwise you may NOT play Brindlewood.....",
            pf::Buttons::Ok, pf::Icon::None, "Brindlewood");
        return;
    }
    pf::Answer answer = pf::MsgBox("Do you want a long-term agreement?", pf::Buttons::YesNo,
                                   pf::Icon::None, "Brindlewood");
    // Both answers go on to the main menu; they differ only in the stored value, "6" for Yes and
    // "7" for anything else.
    WriteIniValue("SETUP", "AGREEMENT", answer == pf::Answer::Yes ? "6" : "7", SetupIniPath());
    ::frmMainMenu().Show();
    // Kept as the last step, so that no member is touched once the window has been unloaded.
    pf::Unload(*this);
}

void frmAgreement::cdmDeny_Click() {
    ShutdownGame();
}

// Moves the focus from the terms, which cannot be edited, to the box the player has to tick.
void frmAgreement::txtCredits_Click() {
    chkTrust.SetFocus();
}

bool frmAgreement::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, since static_cast checks nothing and other kinds of
    // event pass through here too. Acting on the release makes it a click; other mouse buttons are
    // ignored.
    if (watched == txtCredits.viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        pf::RunHandler(this, [this] { txtCredits_Click(); });
    // The event is still passed on after a click, so the text box handles its own mouse release as
    // usual.
    return pf::Form::eventFilter(watched, event);
}

}  // namespace forms

// The function shares its name with the class in forms, so code inside that namespace has to write
// :: before the name to reach the function.
forms::frmAgreement& frmAgreement() {
    return pf::Use<forms::frmAgreement>();
}
