// Setting the link up at start-up, as the progress window tells it.
#pragma once

// The link's settings, the status caption that tells of them, and the game window, whose
// data-arrival handler reads the link, created hidden.
void InitSocketSettings();
