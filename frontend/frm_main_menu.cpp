// The main menu.
#include "frontend/frm_main_menu.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <optional>

#include "core/settings.h"
#include "engine/chat_output.h"
#include "engine/game_loop.h"
#include "frontend/frm_credits.h"
#include "frontend/frm_delete_account.h"
#include "frontend/frm_gui.h"
#include "frontend/frm_guide.h"
#include "frontend/frm_intro.h"
#include "frontend/frm_login.h"
#include "frontend/frm_new_account.h"
#include "frontend/front_window.h"
#include "platform/desktop.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "platform/text_codec.h"
#include "windows/skin.h"

namespace {

constexpr const char* kDefaultIntroMovie = "http://www.brindlewood.example/BrindlewoodMov.swf";
constexpr const char* kDefaultUpdatesPage = "http://www.brindlewood.example/updates.php";
// The company named in the program's version information.
constexpr const char* kCompanyName = "Quillmere";

// The time in the system's long time format. Qt's long format adds the time zone, which a long
// time of day never showed, so it is left out.
std::string LongTimeText(const QTime& time) {
    // The pattern comes from the system locale, so the order of the parts and the 12 or 24 hour
    // clock follow the user's own settings.
    QLocale locale = QLocale::system();
    QString format = locale.timeFormat(QLocale::LongFormat);
    QString withoutZone;
    // Apostrophes in a Qt time format enclose literal text, so a t between them is an ordinary
    // letter and must stay. Outside them t stands for the time zone. A doubled apostrophe flips
    // the flag twice and leaves it as it was.
    bool quoted = false;
    for (QChar c : format) {
        if (c == '\'') quoted = !quoted;
        if (!quoted && c == 't') continue;
        withoutZone += c;
    }
    // Dropping the zone can leave a blank at either end: "HH:mm:ss t" becomes "HH:mm:ss " and is
    // trimmed to "HH:mm:ss".
    return pf::FromQt(locale.toString(time, withoutZone.trimmed()));
}

// White text, centred and set against the top edge; the form behind these labels is black until
// its picture is loaded.
void FontAndColour(pf::Label& label, const char* family, double points, bool bold) {
    label.SetFont(family, points, bold);
    label.SetForeColor(Qt::white);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

}  // namespace

std::string IntroMovieAddress() {
    return WebAddressSetting("IntroMovie", kDefaultIntroMovie);
}

std::string UpdatesPageAddress() {
    return WebAddressSetting("UpdatesPage", kDefaultUpdatesPage);
}

namespace forms {

// The five buttons form a column with a step of 64: tops at 128, 192, 256, 320 and 384, each 55
// high. The last ends at 439, just above the two links at 440, so a taller button or another row
// means moving the links and lblResolution too.
frmMainMenu::frmMainMenu(pf::FormKey)
    : pf::Form("frmMainMenu"),
      imgOpenFlame(this, "imgOpenFlame", 120, 104, 309, 357),
      imgFlame(this, "imgFlame", 40, 416, 65, 97),
      imgFlame1(this, "imgFlame1", 472, 408, 65, 105),
      imgchar(this, "imgchar", 0, 0, 32, 32),
      lblVersion(this, "lblVersion", 112, 96, 321, 17),
      lblViewUpdates(this, "lblViewUpdates", 112, 112, 321, 17, "View Current Updates"),
      picNewAccount(this, "picNewAccount", 112, 128, 320, 55, "New Account"),
      picDeleteAccount(this, "picDeleteAccount", 112, 192, 320, 55, "Delete Account"),
      picLogin(this, "picLogin", 112, 256, 320, 55, "Login"),
      picCredits(this, "picCredits", 112, 320, 320, 55, "Credits"),
      picQuit(this, "picQuit", 112, 384, 320, 55, "Quit"),
      Label2(this, "Label2", 112, 440, 97, 17, "Watch Intro Movie"),
      Label1(this, "Label1", 328, 440, 105, 17, "Change Ingame GUI"),
      lblResolution(this, "lblResolution", 112, 456, 321, 65) {
    SetCaption("Brindlewood 2D RPG");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, false);
    SetBlackBackground(*this);

    // Their pictures belong to the game's art, which this program does not carry.
    for (pf::Image* decoration : {&imgOpenFlame, &imgFlame, &imgFlame1, &imgchar})
        decoration->SetVisible(false);
    FontAndColour(lblVersion, "Verdana", 8.25, true);
    FontAndColour(lblViewUpdates, "Arial", 8.25, false);
    FontAndColour(Label2, "Verdana", 6.75, false);
    FontAndColour(Label1, "Verdana", 6.75, false);
    FontAndColour(lblResolution, "Arial", 6.75, true);
    // The hand cursor marks the three labels that act as links; each gets its Click handler
    // further down.
    for (pf::Label* link : {&lblViewUpdates, &Label2, &Label1})
        link->setCursor(Qt::PointingHandCursor);

    // Each button receives the two pictures it switches between through ShowNormal and
    // ShowPressed. Form_Load makes the first ShowNormal call.
    picNewAccount.SetPictures("graphics\\New.gif", "graphics\\New1.gif");
    picDeleteAccount.SetPictures("graphics\\Delete.gif", "graphics\\Delete1.gif");
    picLogin.SetPictures("graphics\\Login.gif", "graphics\\Login1.gif");
    picCredits.SetPictures("graphics\\Credits.gif", "graphics\\Credits1.gif");
    picQuit.SetPictures("graphics\\Quit.gif", "graphics\\Quit1.gif");

    // Pressing a button only changes its look; the action hangs on MouseUp. The lambdas capture
    // this, which holds because the buttons storing them are members of the same form.
    picNewAccount.MouseDown = [this](int b, int s, int x, int y) {
        picNewAccount_MouseDown(b, s, x, y);
    };
    picDeleteAccount.MouseDown = [this](int b, int s, int x, int y) {
        picDeleteAccount_MouseDown(b, s, x, y);
    };
    picLogin.MouseDown = [this](int b, int s, int x, int y) { picLogin_MouseDown(b, s, x, y); };
    picCredits.MouseDown = [this](int b, int s, int x, int y) { picCredits_MouseDown(b, s, x, y); };
    picQuit.MouseDown = [this](int b, int s, int x, int y) { picQuit_MouseDown(b, s, x, y); };
    picNewAccount.MouseUp = [this](int b, int s, int x, int y) {
        picNewAccount_MouseUp(b, s, x, y);
    };
    picDeleteAccount.MouseUp = [this](int b, int s, int x, int y) {
        picDeleteAccount_MouseUp(b, s, x, y);
    };
    picLogin.MouseUp = [this](int b, int s, int x, int y) { picLogin_MouseUp(b, s, x, y); };
    picCredits.MouseUp = [this](int b, int s, int x, int y) { picCredits_MouseUp(b, s, x, y); };
    picQuit.MouseUp = [this](int b, int s, int x, int y) { picQuit_MouseUp(b, s, x, y); };
    Label1.Click = [this] { Label1_Click(); };
    Label2.Click = [this] { Label2_Click(); };
    lblViewUpdates.Click = [this] { lblViewUpdates_Click(); };
    CentreOnScreen(*this);
}

void frmMainMenu::Form_Load() {
    lblVersion.SetCaption("[Client Version: 3.0i]");

    // A second copy ends before it shows anything. It leaves the graphics sheets alone: masking
    // them, as the game's teardown does, would pull them from under the first copy.
    if (pf::AnotherInstanceRunning()) pf::EndProgram();

    // Measured once, before the question about the resolution, so the caption built below reports
    // the size found at start whatever the player answers.
    pf::ScreenSize measured = pf::MeasureScreen();
    // One dimension below its minimum is enough to ask: 1280 x 720 does because of its height,
    // while exactly 1024 x 768 does not. Any answer but Yes just carries on loading.
    if (measured.height < 768 || measured.width < 1024) {
        if (pf::MsgBox("You are using the wrong Resolution required, Set to required 1024 x 768?",
                       pf::Buttons::YesNo, pf::Icon::None, "Brindlewood") == pf::Answer::Yes)
            ChangeRes(1024, 768);
    }

    // Stays empty when the machine is online but reports neither a LAN nor a modem; the sentence
    // about the connection is then left out. LAN is tested first, so it wins when both are
    // reported.
    std::optional<std::string> connection;
    if (Online() && ViaLAN()) {
        connection = " with an active LAN/CABLE/DSL connection and a current resolution of ";
    } else if (Online() && ViaModem()) {
        connection = " with an active Dial-up connection and a current resolution of ";
    } else if (!Online()) {
        connection = " with no active connection and a current resolution of ";
    }
    if (connection) {
        lblResolution.SetCaption("You are currently running on " + GetComputerNameString() +
                                 *connection + std::to_string(measured.width) + " x " +
                                 std::to_string(measured.height) + ".");
    }

    picLogin.ShowNormal();
    picCredits.ShowNormal();
    picNewAccount.ShowNormal();
    picQuit.ShowNormal();
    picDeleteAccount.ShowNormal();
    pf::LoadFormPicture(*this, "graphics\\bg.jpg");

    // Adds three lines to the caption: the company, the time and the date with the month first. It
    // must come after the connection sentence is set, since that assignment replaces the whole
    // caption. The time is taken once here and does not tick on.
    lblResolution.SetCaption(rt::Trim(lblResolution.Caption()) + "\r\nCreated by " + kCompanyName +
                             ".\r\n" + LongTimeText(QTime::currentTime()) + "\r\n" +
                             pf::FromQt(QDate::currentDate().toString("MM-dd-yyyy")));
}

// Rounds to the nearest whole pixel instead of cutting off, so a width of 1023.9 asks for 1024.
void frmMainMenu::ChangeRes(float width, float height) {
    pf::ChangeDisplayMode(static_cast<int>(std::lround(width)),
                          static_cast<int>(std::lround(height)));
}

// A state that cannot be read counts as offline, so Form_Load then reports no active connection.
bool frmMainMenu::Online() {
    std::optional<pf::NetworkConnection> state = pf::ReadNetworkConnection();
    return state && state->online;
}

// Tells only the kind of connection, not whether it is up; Form_Load therefore asks Online()
// alongside it.
bool frmMainMenu::ViaLAN() {
    std::optional<pf::NetworkConnection> state = pf::ReadNetworkConnection();
    return state && state->viaLan;
}

// Like ViaLAN, false when the state cannot be read, and no proof by itself that the machine is
// online.
bool frmMainMenu::ViaModem() {
    std::optional<pf::NetworkConnection> state = pf::ReadNetworkConnection();
    return state && state->viaModem;
}

void frmMainMenu::picNewAccount_MouseDown(int, int, int, int) {
    picNewAccount.ShowPressed();
}

void frmMainMenu::picDeleteAccount_MouseDown(int, int, int, int) {
    picDeleteAccount.ShowPressed();
}

void frmMainMenu::picLogin_MouseDown(int, int, int, int) {
    picLogin.ShowPressed();
}

void frmMainMenu::picCredits_MouseDown(int, int, int, int) {
    picCredits.ShowPressed();
}

void frmMainMenu::picQuit_MouseDown(int, int, int, int) {
    picQuit.ShowPressed();
}

// The new window is shown before the menu hides, so there is no moment without a window. The
// leading :: is needed: inside namespace forms the plain name would find the class
// forms::frmNewAccount instead of the global function that returns the window.
void frmMainMenu::picNewAccount_MouseUp(int, int, int, int) {
    picNewAccount.ShowNormal();
    ::frmNewAccount().Show();
    Hide();
}

// The button goes back to its normal picture before the question, so it does not look pressed
// while the box is open. Any answer but Yes leaves the menu as it was.
void frmMainMenu::picDeleteAccount_MouseUp(int, int, int, int) {
    picDeleteAccount.ShowNormal();
    if (pf::MsgBox("You are on the path for a character deletion, are you sure you want to go "
                   "through with this?",
                   pf::Buttons::YesNo, pf::Icon::None, "Brindlewood") != pf::Answer::Yes)
        return;
    ::frmDeleteAccount().Show();
    Hide();
}

void frmMainMenu::picLogin_MouseUp(int, int, int, int) {
    picLogin.ShowNormal();
    ::frmLogin().Show();
    Hide();
}

void frmMainMenu::picCredits_MouseUp(int, int, int, int) {
    picCredits.ShowNormal();
    ::frmCredits().Show();
    Hide();
}

// The menu's own way out: it hands over to ShutdownGame and does not hide the window itself.
void frmMainMenu::picQuit_MouseUp(int, int, int, int) {
    picQuit.ShowNormal();
    ShutdownGame();
}

// Yes opens the skin window and leaves the menu visible behind it. Any other answer checks that
// the files of the skin now set exist, and falls back to skin 1 if one is missing.
void frmMainMenu::Label1_Click() {
    if (pf::MsgBox("Do you wish to change Brindlewood's Graphical User Intersurface?",
                   pf::Buttons::YesNo, pf::Icon::None, "Brindlewood") == pf::Answer::Yes) {
        ::frmGUI().Show();
        return;
    }
    // The skin number is read as the game window reads it, so "03" is skin 3 here as there.
    if (!FileExists(SkinFile("GUI"))) {
        pf::MsgBox("Trying to load an invalid GUI, loading Default.", pf::Buttons::Ok,
                   pf::Icon::Critical, "Brindlewood");
        WriteIniValue("SETUP", "GUI", "1", SetupIniPath());
    }
    // The window picture and the side bar share the one GUI setting, so a missing bar resets the
    // skin for both. This check runs after any reset made above.
    if (FileExists(SkinFile("GUIBar"))) return;
    pf::MsgBox("Trying to load an invalid GUI Side Bar, loading Default.", pf::Buttons::Ok,
               pf::Icon::Critical, "Brindlewood");
    WriteIniValue("SETUP", "GUI", "1", SetupIniPath());
}

// The menu is not hidden, so it is still there when the intro window goes away. The timer is
// switched on at each click.
void frmMainMenu::Label2_Click() {
    forms::frmIntro& intro = ::frmIntro();
    intro.Show();
    intro.Timer1.SetEnabled(true);
    // The movie is never fetched or played: the control only shows where it would come from.
    intro.ShockwaveFlash1.LoadMovie(0, IntroMovieAddress());
}

void frmMainMenu::lblViewUpdates_Click() {
    forms::frmGuide& guide = ::frmGuide();
    guide.Show();
    guide.txtWebSearch.SetText(UpdatesPageAddress());
    // In Qt repaint draws at once, where update would wait for the event loop, so the address is
    // on screen before the search begins.
    guide.repaint();
    // The address is read back from the text box, so the search uses exactly what the player sees
    // there.
    guide.Search(guide.txtWebSearch.Text());
}

}  // namespace forms

// Other windows return to the menu through this function, as the Cancel button of the new account
// window does.
forms::frmMainMenu& frmMainMenu() {
    return pf::Use<forms::frmMainMenu>();
}
