#pragma once

#include <algorithm>

#include "platform/audio/Audio.h"

namespace kl {

/// Audio without a device: plays nothing but keeps the master volume, so muting still shows.
class SilentAudio final : public Audio {
public:
    bool LoadEffect(const std::string&) override { return true; }
    bool LoadMusic(const std::string&) override { return true; }
    void PlayOneShot(const std::string&, float) override {}
    void PlayMusic(const std::string&, bool) override {}
    void StopMusic() override {}
    bool MusicPlaying() const override { return false; }
    void SetMasterVolume(float volume) override { m_Volume = std::clamp(volume, 0.0f, 1.0f); }
    float MasterVolume() const override { return m_Volume; }

private:
    float m_Volume = 1.0f;
};

}  // namespace kl
