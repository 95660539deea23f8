#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace kl {

/// Audio for tests: records what was played; clips listed in `missing` fail to load.
class RecordingAudio final : public Audio {
public:
    struct Shot {
        std::string clip;
        float pitch = 1.0f;
        float volume = 1.0f;  // the master volume when it was played
        bool operator==(const Shot&) const = default;
    };

    std::set<std::string> missing;
    std::vector<std::string> loadedEffects;  // every LoadEffect call, in order
    std::vector<std::string> loadedMusic;    // every LoadMusic call, in order
    std::vector<Shot> shots;
    std::vector<std::string> musicStarts;  // every PlayMusic, in order
    std::string music;                     // on the music stream now; empty when stopped
    bool musicLoops = false;

    bool LoadEffect(const std::string& clip) override {
        loadedEffects.push_back(clip);
        return !missing.count(clip);
    }
    bool LoadMusic(const std::string& clip) override {
        loadedMusic.push_back(clip);
        return !missing.count(clip);
    }
    void PlayOneShot(const std::string& clip, float pitch) override {
        if (!missing.count(clip)) shots.push_back({clip, pitch, m_Volume});
    }
    void PlayMusic(const std::string& clip, bool loop) override {
        musicStarts.push_back(clip);
        music = missing.count(clip) ? std::string() : clip;
        musicLoops = loop;
    }
    void StopMusic() override { music.clear(); }
    bool MusicPlaying() const override { return !music.empty(); }
    void SetMasterVolume(float volume) override { m_Volume = std::clamp(volume, 0.0f, 1.0f); }
    float MasterVolume() const override { return m_Volume; }

private:
    float m_Volume = 1.0f;
};

}  // namespace kl
