// Sound effects and music, each gated by the "Allow Sounds" option at the moment of the call.
#pragma once

#include <string_view>

// The map music last started by PlayMapMusic; 0 until one has started.
extern long CurrentMusic;

// Plays a wave file of the sfx folder in the background; a new effect cuts off the last one. A
// missing file sounds the default beep.
void PlaySfx(std::string_view file);
// Plays a wave file of the sfx folder and returns when it has ended; nothing when another effect
// is still playing or the file is missing.
void PlaySfxWait(std::string_view file);
// Opens and plays a MIDI file of the music folder in the game window's music control.
void PlayMidi(std::string_view file);
// Closes the music control, whatever the option says.
void StopMidi();
// Starts the current map's music unless the map has none or it is already the one playing.
void PlayMapMusic();
