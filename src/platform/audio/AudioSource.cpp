/*
 * Passes a component's sounds to the context's audio output, looked up anew on each call, while
 * m_Playing remembers that this source asked for music.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/core/Context.h"

namespace kl {

void AudioSource::Play() {
    Audio* audio = Ctx().audio();
    if (!audio || clip.name.empty()) return;
    audio->PlayMusic(clip.name, loop);
    m_Playing = true;
}

void AudioSource::Stop() {
    // A source that started no music leaves the shared stream alone, so disabling it does not cut
    // another's.
    if (!m_Playing) return;
    m_Playing = false;
    if (Audio* audio = Ctx().audio()) audio->StopMusic();
}

bool AudioSource::isPlaying() const {
    const Audio* audio = Ctx().audio();
    return m_Playing && audio && audio->MusicPlaying();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    if (Audio* audio = Ctx().audio(); audio && !oneShot.name.empty())
        audio->PlayOneShot(oneShot.name, pitch);
}

void AudioSource::OnEnabled() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

}  // namespace kl
