// The front end's window frames.
#include "frontend/front_window.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

// Sets up a window's frame, background and position through plain Qt calls, each helper working
// alone on the window it is given. Qt hides a visible window when its flags change, so the frame
// belongs before showing.
void SetFixedSingleBorder(QWidget& window, bool closeBox) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    window.setWindowFlags(flags);
}

void SetBlackBackground(QWidget& window) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

void CentreOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    // The larger of frame and window size is used in each direction, so the centring never counts
    // less than the window itself.
    QSize size = window.frameGeometry().size().expandedTo(window.size());
    window.move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2);
}
