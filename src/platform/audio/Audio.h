#pragma once

#include <string>

namespace kl {

/// Sound output: one-shot clips at a pitch, one music source, a master volume.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void PlayOneShot(const std::string& clip, float pitch = 1.0f) = 0;
    virtual void PlayMusic(const std::string& clip) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
};

}  // namespace kl
