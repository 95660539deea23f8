#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Current.h"

namespace kl {
class AudioSource;
}

/// A scene's background music: the tracks, played one at a time on the audio source of the
/// player's own object. Whether the first plays at start, and whether it loops, is that
/// source's set-up (`playOnAwake`, `loop`).
class MusicPlayer : public kl::Component {
public:
    /// The most recently created player.
    static inline kl::Current<MusicPlayer> Current;

    /// At least one track.
    std::vector<kl::AudioClip> Musics;
    /// The source on this object; found when the player is created.
    kl::AudioSource* MyAudio = nullptr;

    /// Stops the source, makes track `num` its clip and plays it from the beginning; nothing
    /// for an index outside `Musics`.
    void StartMusic(std::int32_t num);
    void StopMusic();

    void OnCreated() override;
    void Start() override;

private:
    kl::Current<MusicPlayer>::Token m_Published;
};
