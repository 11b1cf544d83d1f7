// Sound effects and music on the silent audio driver: what is asked of the sound service, and that
// nothing missing ever stops the program.
#include "engine/sound.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "core/maps.h"
#include "platform/program.h"
#include "platform/sound.h"
#include "support/pump.h"
#include "support/temp_folder.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

namespace {

namespace fs = std::filesystem;
using Kind = pf::SoundRequest::Kind;

// A silent 16-bit mono wave of the given length.
void WriteWave(const fs::path& file, int milliseconds) {
    const std::uint32_t rate = 22050;
    std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    std::uint32_t dataBytes = samples * 2;
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    std::string bytes = "RIFF" + u32(36 + dataBytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
                        u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(dataBytes) +
                        std::string(dataBytes, '\0');
    std::ofstream(file, std::ios::binary) << bytes;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        fs::create_directories(folder_.Path() / "sfx");
        fs::create_directories(folder_.Path() / "music");
        WriteWave(folder_.Path() / "sfx" / "swing.wav", 50);
        // Plays on through whatever a test does meanwhile, however slowly the machine runs.
        WriteWave(folder_.Path() / "sfx" / "long.wav", 30000);
        WriteWave(folder_.Path() / "sfx" / "click.wav", 1);
        Silence();
        pf::SetSoundListener(
            [this](const pf::SoundRequest& request) { requests_.push_back(request); });
    }
    void TearDown() override {
        pf::SetSoundListener(nullptr);
        Silence();
    }

    // Ends the effect playing, if any: one left by a test before would make a waited effect
    // return at once. The next effect cuts the playing one short.
    void Silence() {
        if (!pf::WavePlaying()) return;
        pf::PlayWaveAsync(folder_.Path() / "sfx" / "click.wav");
        EXPECT_TRUE(testsupport::PumpUntil([] { return !pf::WavePlaying(); }))
            << "the effect plays on";
    }

    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const auto& request : requests_) kinds.push_back(request.kind);
        return kinds;
    }
    std::string FileName(std::size_t i) const {
        return fs::path(requests_.at(i).file).filename().string();
    }

    testsupport::TempFolder folder_;
    std::vector<pf::SoundRequest> requests_;
};

// The wait's limit, for a device that stops consuming sound, is timed by the program's clock; held,
// the limit cannot end the wait on a slow machine, so the wait returns when the effect ends and
// only then.
TEST_F(SoundTest, EffectsPlayOnTheSilentDriver) {
    testsupport::HeldClock clock;
    const auto started = std::chrono::steady_clock::now();
    PlaySfxWait("SWING.WAV");
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::WaveWait}));
    EXPECT_EQ(FileName(0), "swing.wav") << "names are found without regard to case";
    if (pf::WavePlaying() || took < std::chrono::milliseconds(30))
        ADD_FAILURE() << "the wait should last the effect";

    PlaySfx("swing.wav");
    EXPECT_EQ(Kinds().back(), Kind::WaveAsync);
    EXPECT_EQ(fs::path(requests_.back().file), folder_.Path() / "sfx" / "swing.wav");
}

// With the clock held a wait can end only when the voice falls silent, so the long effect still
// playing after it shows that there was no wait.
TEST_F(SoundTest, AWaitedEffectWhileAnotherPlaysReturnsAtOnce) {
    testsupport::HeldClock clock;
    PlaySfx("long.wav");
    if (!pf::WavePlaying()) GTEST_SKIP() << "no sound device here, not even the silent one";
    PlaySfxWait("swing.wav");
    EXPECT_TRUE(pf::WavePlaying()) << "the playing effect goes on";
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::WaveAsync, Kind::WaveWait}));
}

// The audio thread takes the device's lock for every block it mixes; a copy of the program forked
// meanwhile (a test's death test) once waited for ever on that lock when it ended.
TEST_F(SoundTest, AForkedCopyEndsWhileAnotherThreadHoldsTheDevicesLock) {
    PlaySfx("long.wav");
    if (!pf::WavePlaying()) GTEST_SKIP() << "no sound device here, not even the silent one";
    struct Holder {
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false, release = false;
    } holder;
    // An SDL thread, whose SDL error text (set for every id with no device) is freed as it ends.
    SDL_Thread* thread = SDL_CreateThread(
        [](void* data) {
            auto& h = *static_cast<Holder*>(data);
            // Every device the process has open; an id with no device is passed over.
            for (SDL_AudioDeviceID id = 1; id <= 8; ++id) SDL_LockAudioDevice(id);
            std::unique_lock lock(h.mutex);
            h.held = true;
            h.changed.notify_all();
            h.changed.wait(lock, [&] { return h.release; });
            for (SDL_AudioDeviceID id = 1; id <= 8; ++id) SDL_UnlockAudioDevice(id);
            return 0;
        },
        "holder", &holder);
    ASSERT_NE(thread, nullptr);
    {
        std::unique_lock lock(holder.mutex);
        holder.changed.wait(lock, [&] { return holder.held; });
    }
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            ::alarm(10);
            pf::EndProgram();
        },
        ::testing::ExitedWithCode(0), "");
    {
        std::lock_guard lock(holder.mutex);
        holder.release = true;
    }
    holder.changed.notify_all();
    SDL_WaitThread(thread, nullptr);
}

TEST_F(SoundTest, MissingFilesNeverEndTheProgram) {
    PlaySfx("nothing.wav");
    PlaySfxWait("nothing.wav");
    PlayMidi("nothing.mid");
    StopMidi();
    // The default sound stands in for a missing effect; a waited effect stays silent.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::WaveAsync, Kind::Beep, Kind::WaveWait,
                                          Kind::MusicOpen, Kind::MusicPlay, Kind::MusicClose}));
    EXPECT_FALSE(frmVX().MidiPlayer.IsOpen());
    EXPECT_FALSE(frmVX().MidiPlayer.Playing());
}

TEST_F(SoundTest, AnEffectNameThatLeavesItsFolderIsAMissingFile) {
    std::ofstream(folder_.Path() / "Setup.ini") << "[SETUP]\r\n";
    PlaySfx("..\\Setup.ini");
    PlaySfx("../Setup.ini");
    EXPECT_EQ(Kinds(),
              (std::vector<Kind>{Kind::WaveAsync, Kind::Beep, Kind::WaveAsync, Kind::Beep}));
}

TEST_F(SoundTest, AllowSoundsIsReadAtEachCall) {
    frmOptions().chkOption7.SetValue(0);
    PlaySfx("swing.wav");
    PlaySfxWait("swing.wav");
    PlayMidi("music1.mid");
    CurrentMap.Music = 4;
    PlayMapMusic();
    StopMidi();
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::MusicClose})) << "only closing ignores the option";
    EXPECT_EQ(CurrentMusic, 0);

    frmOptions().chkOption7.SetValue(1);
    PlaySfx("swing.wav");
    EXPECT_EQ(Kinds().back(), Kind::WaveAsync);
}

TEST_F(SoundTest, MapMusicStartsOnlyForANewNumber) {
    struct Step {
        int music;
        bool starts;
    } steps[] = {{3, true}, {3, false}, {0, false}, {5, true}, {3, true}};
    long playing = 0;
    for (const Step& step : steps) {
        requests_.clear();
        CurrentMap.Music = static_cast<std::uint8_t>(step.music);
        PlayMapMusic();
        if (step.starts) {
            ASSERT_EQ(Kinds(),
                      (std::vector<Kind>{Kind::MusicClose, Kind::MusicOpen, Kind::MusicPlay}))
                << step.music;
            EXPECT_EQ(FileName(1), "music" + std::to_string(step.music) + ".mid");
            playing = step.music;
        } else {
            EXPECT_TRUE(requests_.empty()) << step.music;
        }
        EXPECT_EQ(CurrentMusic, playing);
    }
}

}  // namespace
