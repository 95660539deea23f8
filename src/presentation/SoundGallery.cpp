/*
 * Builds a name-to-clip table on creation and plays clips from it on one shared audio source. The
 * static calls look up the published gallery each time and pass on to Play, so callers need no
 * reference to it.
 */
#include "presentation/SoundGallery.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

void SoundGallery::OnCreated() {
    m_Published = MainSoundGallery.Publish(*this);
    SoundList.clear();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        std::string key = sounds[i].name;
        // The index is added only when the name is already taken, so the first clip keeps its
        // plain name.
        if (SoundList.count(key)) key += std::to_string(i);
        SoundList.emplace(key, sounds[i]);
    }
    // Decoded now, so the first click does not wait for the disk.
    if (kl::Audio* audio = Ctx().audio())
        for (const auto& clip : sounds)
            audio->LoadEffect(clip.name);
}

void SoundGallery::PlaySound(const std::string& sound) {
    if (SoundGallery* gallery = MainSoundGallery.Get()) gallery->Play(sound, 1.0f);
}

void SoundGallery::PlaySoundPitch(const std::string& sound, float pitch) {
    if (SoundGallery* gallery = MainSoundGallery.Get()) gallery->Play(sound, pitch);
}

void SoundGallery::Play(const std::string& sound, float pitch) {
    // Looked up on each play, so no pointer to the source is held between calls.
    auto* source = GetObject().GetComponent<kl::AudioSource>();
    if (!source) {
        Ctx().log().Write("sound gallery " + GetObject().Name() + " has no audio source");
        return;
    }
    // The pitch belongs to the shared source, so every play sets it.
    source->pitch = pitch;
    // Uses find because operator[] would add an empty clip under an unknown name.
    const auto it = SoundList.find(sound);
    if (it == SoundList.end()) {
        Ctx().log().Write("sound gallery has no sound " + sound);
        return;
    }
    source->PlayOneShot(it->second);
}
