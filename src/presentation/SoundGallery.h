#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Current.h"

/// A scene's named sound effects, played by any code through the audio source on the
/// gallery's own object. Names are the clips' asset names; a later clip with an earlier one's
/// name is keyed with its index appended ("Click" at index 3 is "Click3").
class SoundGallery : public kl::Component {
public:
    /// The gallery that plays all effects; the most recently created one.
    static inline kl::Current<SoundGallery> MainSoundGallery;

    std::vector<kl::AudioClip> sounds;
    /// Built from `sounds` when the gallery is created.
    std::unordered_map<std::string, kl::AudioClip> SoundList;

    /// Plays the named effect once at pitch 1 through the main gallery's source; nothing
    /// without a main gallery, a log line for a name it does not hold.
    static void PlaySound(const std::string& sound);
    /// The same at `pitch` (1 normal, 2 an octave up). The pitch stays on the shared source
    /// until the next play sets it.
    static void PlaySoundPitch(const std::string& sound, float pitch);

    void OnCreated() override;

private:
    void Play(const std::string& sound, float pitch);
    kl::Current<SoundGallery>::Token m_Published;
};
