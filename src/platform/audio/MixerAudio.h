#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/MixerHandles.h"
#include "platform/audio/MixerLibrary.h"

namespace kl {

class Log;

/// Audio through SDL_mixer: effects decoded whole into chunks and mixed on free channels,
/// music streamed, `Mix_MasterVolume` for the effects and the music volume following it.
/// Clips are `<soundsDir>/<name>.ogg`, each loaded once. SDL_mixer's device is one per
/// process, so keep one of these at a time.
class MixerAudio final : public Audio {
public:
    enum class Output {
        System,  // the system's device (or whatever SDL_AUDIODRIVER names)
        Dummy,   // SDL's dummy driver: mixed in real time, heard nowhere
    };
    struct Options {
        std::filesystem::path soundsDir;
        Log* log = nullptr;
        Output output = Output::System;
        /// Empty: SDL_mixer's own (MixerLibrary::kSoname). Another name is for trying one
        /// that does not load.
        std::string mixerLibrary;
        /// OpenOrSilent writes a line when the sound opens (a window's, which opens late).
        bool reportOpen = false;
    };

    static constexpr int kChannels = 16;
    /// Frames per second of the device: the rate every sound file is recorded at.
    static constexpr int kRate = 22050;
    /// Music files up to this size (about a quarter of a minute of Ogg) are decoded once at
    /// load and played from memory; longer ones are decoded as they play.
    static constexpr Sint64 kDecodedMusicFileBytes = 64 * 1024;

    /// Loads SDL_mixer and opens the device; throws std::runtime_error when either fails.
    explicit MixerAudio(const Options& options);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    /// A MixerAudio, or when SDL_mixer does not load or no device opens, silence and one log
    /// line saying why.
    static std::unique_ptr<Audio> OpenOrSilent(const Options& options);

    bool LoadEffect(const std::string& clip) override;
    bool LoadMusic(const std::string& clip) override;
    void PlayOneShot(const std::string& clip, float pitch) override;
    void PlayMusic(const std::string& clip, bool loop) override;
    void StopMusic() override;
    bool MusicPlaying() const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override;
    void SetMixVolumes(float music, float effects) override;

    std::filesystem::path FileOf(const std::string& clip) const;
    /// Effect channels playing now.
    int PlayingEffects() const;
    /// Sample bytes of the effect as it plays at `pitch` (0 when it did not load).
    std::size_t EffectBytes(const std::string& clip, float pitch);

private:
    /// SDL's audio part and SDL_mixer's device, open for this object's lifetime.
    class Device {
    public:
        Device(Output output, const MixerLibrary& mixer);
        ~Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;

    private:
        const MixerLibrary& m_Mixer;
    };
    /// A piece of music; when it was decoded at load, `music` plays from `wav`.
    struct LoadedMusic {
        std::vector<std::uint8_t> wav;
        UniqueMusic music;  // after `wav`: it goes first
    };
    /// An effect resampled for a pitch; the chunk points into `samples`.
    struct Pitched {
        std::vector<std::uint8_t> samples;
        UniqueChunk chunk;
    };

    Mix_Chunk* Effect(const std::string& clip);
    Mix_Chunk* EffectAt(const std::string& clip, float pitch);
    Mix_Music* Music(const std::string& clip);
    LoadedMusic LoadMusicFile(const std::filesystem::path& file) const;
    bool Exists(const std::filesystem::path& file) const;
    void Write(const std::string& line) const;
    void ApplyVolumes();

    static const MixerLibrary& Library(const Options& options);

    Options m_Options;
    const MixerLibrary& m_Mixer;
    Device m_Device;  // first in, last out: every chunk and music is freed before it closes
    std::map<std::string, UniqueChunk> m_Effects;  // null: failed, already reported
    std::map<std::pair<std::string, int>, Pitched> m_Pitched;
    std::map<std::string, LoadedMusic> m_Music;  // null music: failed, already reported
    float m_Volume = 1.0f;
};

}  // namespace kl
