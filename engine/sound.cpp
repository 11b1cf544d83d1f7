// Sound effects and music.
#include "engine/sound.h"

#include <string>

#include "core/maps.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

long CurrentMusic = 0;

namespace {

// Read afresh at every call, so a click on the option takes effect at once.
bool SoundsAllowed() {
    return frmOptions().chkOption7.Value() == 1;
}

// Callers build effect names from fixed texts and numbers; a name that would leave its folder is
// not a file of that folder and is treated as missing.
bool IsBareFileName(std::string_view file) {
    return !file.empty() && file.find('/') == std::string_view::npos &&
           file.find('\\') == std::string_view::npos && file != "." && file != "..";
}

std::filesystem::path FileIn(std::string_view folder, std::string_view file) {
    if (!IsBareFileName(file)) return {};
    return pf::ResolvePath(std::string(folder) + "\\" + std::string(file));
}

}  // namespace

void PlaySfx(std::string_view file) {
    if (!SoundsAllowed()) return;
    pf::PlayWaveAsync(FileIn("sfx", file));
}

void PlaySfxWait(std::string_view file) {
    if (!SoundsAllowed()) return;
    pf::PlayWaveAndWait(FileIn("sfx", file));
}

void PlayMidi(std::string_view file) {
    if (!SoundsAllowed()) return;
    pf::MusicControl& player = frmVX().MidiPlayer;
    player.SetFileName(FileIn("music", file).string());
    player.SetCommand("Open");
    player.SetCommand("Play");
}

void StopMidi() {
    frmVX().MidiPlayer.SetCommand("Close");
}

void PlayMapMusic() {
    if (!SoundsAllowed()) return;
    long music = CurrentMap.Music;
    if (music == 0 || music == CurrentMusic) return;
    StopMidi();
    PlayMidi("music" + rt::NumberText(static_cast<long long>(music)) + ".mid");
    CurrentMusic = music;
}
