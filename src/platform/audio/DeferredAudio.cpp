/*
 * Holds sound requests until Start creates the real output, then replays them into it and forwards
 * what comes later. Whether m_Real is set picks the branch in each method, so nothing is queued
 * once Start has run.
 */
#include "platform/audio/DeferredAudio.h"

#include <algorithm>

#include "platform/audio/SilentAudio.h"

namespace kl {
namespace {

void AddOnce(std::vector<std::string>& list, const std::string& clip) {
    if (std::find(list.begin(), list.end(), clip) == list.end()) list.push_back(clip);
}

}  // namespace

DeferredAudio::DeferredAudio(Opener open) : m_Open(std::move(open)) {}

void DeferredAudio::Start() {
    if (m_Real) return;
    m_Real = m_Open ? m_Open() : nullptr;
    // A missing opener or a null result still has to leave an object here: with m_Real null,
    // requests would go on queuing and the next Start would open again.
    if (!m_Real) m_Real = std::make_unique<SilentAudio>();
    // Volumes go before the music, so that it starts at the level already asked for.
    m_Real->SetMasterVolume(m_MasterVolume);
    m_Real->SetMixVolumes(m_MusicVolume, m_EffectsVolume);
    for (const auto& clip : m_Effects)
        m_Real->LoadEffect(clip);
    for (const auto& clip : m_Musics)
        m_Real->LoadMusic(clip);
    if (m_Music) m_Real->PlayMusic(m_Music->clip, m_Music->loop);
    m_Effects.clear();
    m_Musics.clear();
    m_Music.reset();
}

bool DeferredAudio::LoadEffect(const std::string& clip) {
    if (m_Real) return m_Real->LoadEffect(clip);
    AddOnce(m_Effects, clip);
    return true;
}

bool DeferredAudio::LoadMusic(const std::string& clip) {
    if (m_Real) return m_Real->LoadMusic(clip);
    AddOnce(m_Musics, clip);
    return true;
}

void DeferredAudio::PlayOneShot(const std::string& clip, float pitch) {
    if (m_Real) m_Real->PlayOneShot(clip, pitch);
}

void DeferredAudio::PlayMusic(const std::string& clip, bool loop) {
    // Before Start a newer request overwrites the waiting one, so one piece at most begins when
    // the output opens.
    if (m_Real)
        m_Real->PlayMusic(clip, loop);
    else
        m_Music = Music{clip, loop};
}

void DeferredAudio::StopMusic() {
    if (m_Real)
        m_Real->StopMusic();
    else
        m_Music.reset();
}

bool DeferredAudio::MusicPlaying() const {
    return m_Real ? m_Real->MusicPlaying() : m_Music.has_value();
}

void DeferredAudio::SetMasterVolume(float volume) {
    // Clamped here as well, because MasterVolume answers from this copy before Start: 1.5 reads
    // back as 1.
    m_MasterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_Real) m_Real->SetMasterVolume(volume);
}

float DeferredAudio::MasterVolume() const {
    return m_Real ? m_Real->MasterVolume() : m_MasterVolume;
}

void DeferredAudio::SetMixVolumes(float music, float effects) {
    Audio::SetMixVolumes(music, effects);  // MusicVolume and EffectsVolume read these
    if (m_Real) m_Real->SetMixVolumes(music, effects);
}

}  // namespace kl
