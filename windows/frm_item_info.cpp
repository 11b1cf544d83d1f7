// The item information window: its shape, transparency, drag bar and close label.
#include "windows/frm_item_info.h"

#include <QRegion>

#include "platform/program.h"
#include "platform/runtime.h"

namespace forms {

namespace {

constexpr int kWidth = 164;
constexpr int kHeight = 231;
constexpr int kLineWidth = 161;
constexpr int kLineHeight = 17;
constexpr std::int16_t kOpacity = 200;
const QColor kWhite(255, 255, 255);

}  // namespace

frmItemInfo::frmItemInfo(pf::FormKey)
    : pf::Form("frmItemInfo"),
      picBack(this, "picBack", 0, 0, kWidth, kHeight),
      lblMove(&picBack, "lblMove", -40, 0, 345, 11),
      lblClose(&picBack, "lblClose", 152, 0, 17, 17, "X"),
      IName(&picBack, "IName", 0, 10, kLineWidth, kLineHeight, "Name"),
      IType(&picBack, "IType", 0, 24, kLineWidth, kLineHeight),
      IClass(&picBack, "IClass", 0, 40, kLineWidth, kLineHeight),
      IDurability(&picBack, "IDurability", 0, 72, kLineWidth, kLineHeight),
      IStrength(&picBack, "IStrength", 0, 88, kLineWidth, kLineHeight),
      ISTRBonus(&picBack, "ISTRBonus", 0, 104, kLineWidth, kLineHeight),
      IDEFBonus(&picBack, "IDEFBonus", 0, 120, kLineWidth, kLineHeight),
      IMAGIBonus(&picBack, "IMAGIBonus", 0, 136, kLineWidth, kLineHeight),
      IDEXBonus(&picBack, "IDEXBonus", 0, 152, kLineWidth, kLineHeight),
      IINTBonus(&picBack, "IINTBonus", 0, 168, kLineWidth, kLineHeight),
      IELEMENT(&picBack, "IELEMENT", 0, 184, kLineWidth, kLineHeight),
      IREQ(&picBack, "IREQ", 0, 200, kLineWidth, kLineHeight),
      IProc(&picBack, "IProc", 0, 216, kLineWidth, kLineHeight) {
    SetClientSize(kWidth, kHeight);
    // No border, no caption bar, no task bar button.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    picBack.SetBackColor(QColor(14, 14, 14));
    lblMove.SetBackColor(Qt::black);
    lblClose.SetForeColor(kWhite);
    lblClose.SetBackColor(Qt::black);
    lblClose.SetFont("Verdana", 6.75, true);
    lblClose.raise();

    for (long k = 0; k <= 1; ++k) {
        pf::Shape& bar = shpDur.Create(k, &picBack, "shpDur", 16, 56, 131, 14);
        QColor colour = k == 0 ? QColor(192, 0, 0) : QColor(255, 255, 0);
        bar.SetFillColor(colour);
        bar.SetBorderColor(colour);
    }
    for (pf::Label* line :
         {&IName, &IType, &IClass, &IDurability, &IStrength, &ISTRBonus, &IDEFBonus, &IMAGIBonus,
          &IDEXBonus, &IINTBonus, &IELEMENT, &IREQ, &IProc}) {
        line->SetForeColor(kWhite);
        line->SetFont("Verdana", 8.25, true);
        line->setAlignment(Qt::AlignCenter);
    }
    IName.SetForeColor(QColor(224, 224, 224));
    IName.SetFont("Arial", 11.25, true);
    IClass.SetForeColor(QColor(128, 128, 128));
    IELEMENT.SetForeColor(QColor(255, 128, 0));

    lblClose.Click = [this] { lblClose_Click(); };
    lblMove.MouseDown = [this](int button, int shift, int x, int y) {
        lblMove_MouseDown(button, shift, x, y);
    };
    lblMove.MouseMove = [this](int button, int shift, int x, int y) {
        lblMove_MouseMove(button, shift, x, y);
    };
    lblMove.MouseUp = [this](int button, int shift, int x, int y) {
        lblMove_MouseUp(button, shift, x, y);
    };
}

// The window's shape is the union of what lies directly on it: the background, the whole window.
void frmItemInfo::Form_Load() {
    setMask(QRegion(picBack.geometry()));
    SetWindowTransparency(*this, kOpacity);
}

void frmItemInfo::lblClose_Click() {
    pf::Unload(*this);
}

// The bar works as a caption bar: held with any button, the window follows the mouse.
void frmItemInfo::lblMove_MouseDown(int button, int shift, int x, int y) {
    dragging_ = true;
    pressedAt_ = QPoint(x, y);
}

void frmItemInfo::lblMove_MouseMove(int button, int shift, int x, int y) {
    if (!dragging_ || button == 0) return;
    move(pos() + QPoint(x, y) - pressedAt_);
}

void frmItemInfo::lblMove_MouseUp(int button, int shift, int x, int y) {
    dragging_ = false;
}

}  // namespace forms

forms::frmItemInfo& frmItemInfo() {
    return pf::Use<forms::frmItemInfo>();
}

forms::frmItemInfo& NewItemInfoWindow() {
    return pf::NewInstance<forms::frmItemInfo>();
}

// A failure on the way is passed over, a fault with its trace in the error log; the result says
// that the window may not be see-through.
long SetWindowTransparency(QWidget& window, std::int16_t level) {
    if (level < 0 || level > 255) return 1;
    long result = 2;
    pf::GuardErrors(
        [&] {
            window.setWindowOpacity(level / 255.0);
            result = 0;
        },
        [](const rt::Error&) {});
    return result;
}
