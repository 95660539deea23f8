/*
 * Publishes the player, finds its audio source and loads the tracks on creation; Start then gives
 * the source its first clip, and StartMusic swaps clips by index.
 */
#include "presentation/MusicPlayer.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"

void MusicPlayer::OnCreated() {
    m_Published = Current.Publish(*this);
    MyAudio = GetObject().GetComponent<kl::AudioSource>();
    if (kl::Audio* audio = Ctx().audio())
        for (const auto& clip : Musics)
            audio->LoadMusic(clip.name);
}

void MusicPlayer::Start() {
    // Only assigns the clip; an empty list leaves the source's own clip alone.
    if (MyAudio && !Musics.empty()) MyAudio->clip = Musics.front();
}

void MusicPlayer::StartMusic(std::int32_t num) {
    if (!MyAudio || num < 0 || static_cast<std::size_t>(num) >= Musics.size()) return;
    MyAudio->Stop();
    MyAudio->clip = Musics[static_cast<std::size_t>(num)];
    MyAudio->Play();
}

void MusicPlayer::StopMusic() {
    if (MyAudio) MyAudio->Stop();
}
