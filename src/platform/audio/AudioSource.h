#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace kl {

/// A sound source on an object. One-shots play at the source's pitch and overlap; `Play` puts
/// `clip` on the engine's single music stream, so the source that played last owns it. A
/// source stops what it plays when its object leaves the active hierarchy. Silent when the
/// engine has no audio.
class AudioSource : public Component {
public:
    AudioClip clip;
    float pitch = 1.0f;
    bool loop = false;
    /// Play `clip` whenever the object becomes active.
    bool playOnAwake = false;

    void Play();
    void Stop();
    /// Whether the music stream plays this source's clip.
    bool isPlaying() const;
    /// Plays `oneShot` once at this source's pitch, leaving `clip` alone.
    void PlayOneShot(const AudioClip& oneShot);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool m_Playing = false;
};

}  // namespace kl
