// The sound service: wave effects on one voice, played in the background or waited for, and the
// music control that opens, plays and closes one MIDI piece and tells when it has ended. Without a
// sound device everything plays nothing and fails quietly.
#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pf {

// Starts the wave file and returns at once; an effect still playing is cut off. A file that cannot
// be played sounds the default beep instead.
void PlayWaveAsync(const std::filesystem::path& file);

// Plays the wave file and returns when it has ended, holding the program's thread meanwhile. When
// another effect is still playing, or the file cannot be played, nothing plays and it returns at
// once.
void PlayWaveAndWait(const std::filesystem::path& file);

// Whether an effect is playing now.
bool WavePlaying();

// The system's default sound.
void Beep();

// What the sound service was asked to do, for tests that listen; playing goes on as usual.
struct SoundRequest {
    enum class Kind { WaveAsync, WaveWait, Beep, MusicOpen, MusicPlay, MusicClose };
    Kind kind;
    std::string file;  // the file's path; empty for the beep and the music's Play and Close
};
using SoundListener = std::function<void(const SoundRequest&)>;
void SetSoundListener(SoundListener listener);

// The music control: one piece at a time, chosen by file name and driven by commands.
class MusicControl : public QObject {
public:
    MusicControl(QObject* owner, const char* name);
    ~MusicControl() override;

    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
    const std::string& FileName() const { return fileName_; }

    // "Open" loads the piece named by FileName, "Play" starts the open piece from its position,
    // "Close" stops it and frees it. Letter case does not matter; a piece that cannot be opened
    // leaves the control closed, and Play then does nothing.
    void SetCommand(std::string_view command);

    bool IsOpen() const { return music_ != nullptr; }
    bool Playing() const { return playing_; }

    // Milliseconds into the open piece and its length, -1 while the length is not known. Once the
    // piece has played to its end the two are equal.
    long Position() const;
    long Length() const { return length_; }

    // Fired on the program's thread when the open piece has played to its end.
    std::function<void()> StatusUpdate;

private:
    friend struct MusicHooks;
    void Open();
    void Play();
    void Close();
    void PlaybackEnded(unsigned generation);

    std::string fileName_;
    void* music_ = nullptr;
    bool playing_ = false;
    bool ended_ = false;
    long length_ = -1;
    long startedAt_ = 0;
    unsigned generation_ = 0;
};

}  // namespace pf
