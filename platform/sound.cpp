// The sound service over SDL2_mixer, audio only. The device is opened on first use; without one
// every request is a quiet no-op.
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <atomic>
#include <cstdlib>

#include "platform/control.h"
#include "platform/program.h"

namespace pf {

namespace {

constexpr int kEffectChannel = 0;
constexpr int kSampleRate = 44100;
// A waited-for effect never holds the program longer than its own length and this margin, even
// if the device stops consuming sound.
constexpr std::uint32_t kWaitMarginMs = 1000;

SoundListener& Listener() {
    static SoundListener listener;
    return listener;
}

void Notify(SoundRequest::Kind kind, std::string file = {}) {
    if (Listener()) Listener()({kind, std::move(file)});
}

std::atomic<unsigned> playingGeneration{0};
std::atomic<bool> halting{false};
MusicControl* activeControl = nullptr;
Mix_Chunk* currentEffect = nullptr;

void MusicFinishedOnAudioThread();

// Opens the device once; later calls only report whether it is there.
bool DeviceReady() {
    static int state = 0;  // 0 not tried, 1 ready, -1 no device
    if (state != 0) return state > 0;
    state = -1;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MID);
    if (!std::getenv("SDL_SOUNDFONTS")) {
        for (const char* font :
             {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
              "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
            std::error_code error;
            if (std::filesystem::is_regular_file(font, error)) {
                Mix_SetSoundFonts(font);
                break;
            }
        }
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_HookMusicFinished(MusicFinishedOnAudioThread);
    AtProgramEnd([opener = ::getpid()] {
        // A forked copy of the program has no audio thread: halting there would wait for ever on
        // the device's lock if that thread held it at the fork. The device is the opener's.
        if (::getpid() != opener) return;
        halting = true;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
    });
    state = 1;
    return true;
}

// Only regular files are handed to the decoder: a folder or a pipe must not stall it.
bool IsPlayableFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

Mix_Chunk* LoadEffect(const std::filesystem::path& file) {
    if (!IsPlayableFile(file) || !DeviceReady()) return nullptr;
    return Mix_LoadWAV(file.c_str());
}

void StartEffect(Mix_Chunk* effect) {
    Mix_HaltChannel(kEffectChannel);
    if (currentEffect) Mix_FreeChunk(currentEffect);
    currentEffect = effect;
    Mix_PlayChannel(kEffectChannel, effect, 0);
}

std::uint32_t EffectLengthMs(const Mix_Chunk* effect) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    std::uint64_t bytesPerSecond =
        static_cast<std::uint64_t>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    if (bytesPerSecond == 0) return 0;
    return static_cast<std::uint32_t>(std::uint64_t{effect->alen} * 1000 / bytesPerSecond);
}

}  // namespace

// The end of a piece is noticed on the audio thread; the control hears of it on the program's
// thread, and only if it is still playing that same piece.
struct MusicHooks {
    static void Ended(unsigned generation) {
        if (activeControl) activeControl->PlaybackEnded(generation);
    }
};

namespace {

void MusicFinishedOnAudioThread() {
    if (halting) return;
    unsigned generation = playingGeneration.load();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app, [generation] { MusicHooks::Ended(generation); }, Qt::QueuedConnection);
}

}  // namespace

void PlayWaveAsync(const std::filesystem::path& file) {
    Notify(SoundRequest::Kind::WaveAsync, file.string());
    Mix_Chunk* effect = LoadEffect(file);
    if (!effect) {
        Beep();
        return;
    }
    StartEffect(effect);
}

void PlayWaveAndWait(const std::filesystem::path& file) {
    Notify(SoundRequest::Kind::WaveWait, file.string());
    if (WavePlaying()) return;
    Mix_Chunk* effect = LoadEffect(file);
    if (!effect) return;
    StartEffect(effect);
    std::uint32_t limit = EffectLengthMs(effect) + kWaitMarginMs;
    std::uint32_t started = TickCount();
    while (Mix_Playing(kEffectChannel) && TicksBetween(started, TickCount()) < limit) SDL_Delay(5);
}

bool WavePlaying() {
    return DeviceReady() && Mix_Playing(kEffectChannel) != 0;
}

void Beep() {
    Notify(SoundRequest::Kind::Beep);
    QApplication::beep();
}

void SetSoundListener(SoundListener listener) {
    Listener() = std::move(listener);
}

MusicControl::MusicControl(QObject* owner, const char* name) : QObject(owner) {
    setObjectName(name);
}

MusicControl::~MusicControl() {
    Close();
    if (activeControl == this) activeControl = nullptr;
}

void MusicControl::SetCommand(std::string_view command) {
    std::string word;
    for (char c : command) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "open") {
        Notify(SoundRequest::Kind::MusicOpen, fileName_);
        Open();
    } else if (word == "play") {
        Notify(SoundRequest::Kind::MusicPlay);
        Play();
    } else if (word == "close") {
        Notify(SoundRequest::Kind::MusicClose);
        Close();
    }
}

long MusicControl::Position() const {
    if (ended_) return length_;
    if (!playing_) return 0;
    long elapsed =
        static_cast<long>(TicksBetween(static_cast<std::uint32_t>(startedAt_), TickCount()));
    return length_ >= 0 && elapsed > length_ ? length_ : elapsed;
}

void MusicControl::Open() {
    Close();
    if (!IsPlayableFile(fileName_) || !DeviceReady()) return;
    Mix_Music* music = Mix_LoadMUS(fileName_.c_str());
    if (!music) return;
    music_ = music;
    activeControl = this;
    double seconds = Mix_MusicDuration(music);
    length_ = seconds > 0 ? static_cast<long>(seconds * 1000) : -1;
}

void MusicControl::Play() {
    if (!music_ || playing_) return;
    playingGeneration = ++generation_;
    activeControl = this;
    if (Mix_PlayMusic(static_cast<Mix_Music*>(music_), 0) != 0) return;
    playing_ = true;
    ended_ = false;
    startedAt_ = static_cast<long>(TickCount());
}

void MusicControl::Close() {
    if (!music_) return;
    playingGeneration = ++generation_;
    halting = true;
    if (playing_) Mix_HaltMusic();
    halting = false;
    Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    music_ = nullptr;
    playing_ = false;
    ended_ = false;
    length_ = -1;
}

void MusicControl::PlaybackEnded(unsigned generation) {
    if (generation != generation_ || !playing_) return;
    long elapsed = Position();
    playing_ = false;
    ended_ = true;
    if (length_ < 0) length_ = elapsed;
    FireFrom(this, StatusUpdate);
}

}  // namespace pf
