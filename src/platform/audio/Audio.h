#pragma once

#include <algorithm>
#include <string>

namespace kl {

/// Sound output: one-shot clips at a pitch, one music stream, a master volume. A clip is named
/// by its file's stem in the sounds folder ("Click" is `sounds/Click.ogg`); effects and music
/// are loaded separately because they are decoded differently (whole, or streamed).
class Audio {
public:
    virtual ~Audio() = default;

    /// Loads the effect once; later calls answer from the first. False when it cannot be loaded,
    /// which the first attempt reports with one log line naming the file.
    virtual bool LoadEffect(const std::string& clip) = 0;
    /// The same for a music clip.
    virtual bool LoadMusic(const std::string& clip) = 0;

    /// Plays an effect once, loading it first if needed; effects overlap. Pitch 1 is normal,
    /// 2 an octave up (and twice as fast).
    virtual void PlayOneShot(const std::string& clip, float pitch = 1.0f) = 0;
    /// Starts `clip` from its beginning on the music stream, replacing what played there.
    virtual void PlayMusic(const std::string& clip, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    virtual bool MusicPlaying() const = 0;

    /// 0 silent to 1 full (clamped), for effects and music alike.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;

    /// Music and effects each at their own level (0 to 1, clamped), both under the master
    /// volume: a master volume of 0 silences both whatever these say.
    virtual void SetMixVolumes(float music, float effects) {
        m_MusicVolume = std::clamp(music, 0.0f, 1.0f);
        m_EffectsVolume = std::clamp(effects, 0.0f, 1.0f);
    }
    float MusicVolume() const { return m_MusicVolume; }
    float EffectsVolume() const { return m_EffectsVolume; }

protected:
    float m_MusicVolume = 1.0f;
    float m_EffectsVolume = 1.0f;
};

}  // namespace kl
