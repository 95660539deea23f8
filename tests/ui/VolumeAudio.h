#pragma once

#include <string>

#include "platform/audio/Audio.h"

namespace menu_test {

/// Audio that plays nothing and keeps the master volume, so muting can be watched. Its members
/// cover the whole audio interface by name and signature, without marking which override.
class VolumeAudio : public kl::Audio {
public:
    bool LoadEffect(const std::string&) { return true; }
    bool LoadMusic(const std::string&) { return true; }
    void PlayOneShot(const std::string&, float) {}
    void PlayMusic(const std::string&) {}
    void PlayMusic(const std::string&, bool) {}
    void StopMusic() {}
    bool MusicPlaying() const { return false; }
    void SetMasterVolume(float v) { volume = v; }
    float MasterVolume() const { return volume; }

    float volume = 1.0f;
};

}  // namespace menu_test
