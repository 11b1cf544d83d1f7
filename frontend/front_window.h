// What the front end's windows share in how they stand on the screen: a fixed frame without
// minimise and maximise buttons, a black ground, and a place in the middle of the screen.
#pragma once

#include <QWidget>

// A fixed single border without minimise and maximise buttons; `closeBox` keeps the close button.
void SetFixedSingleBorder(QWidget& window, bool closeBox);

void SetBlackBackground(QWidget& window);

// Moves the window so that it stands centred on its screen.
void CentreOnScreen(QWidget& window);
