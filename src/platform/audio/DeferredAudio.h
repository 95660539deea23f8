#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace kl {

/// Sound whose device opens later: a window's first picture need not wait for the sound server.
/// Until Start it keeps what the game asks for (the clips to load, the music to play, the
/// volumes) and drops effects, which could not be heard yet; Start opens the real output and
/// hands all of it over, and from then on every call goes straight to it.
class DeferredAudio final : public Audio {
public:
    using Opener = std::function<std::unique_ptr<Audio>()>;

    explicit DeferredAudio(Opener open);
    /// Opens the real output once; later calls do nothing.
    void Start();
    bool Started() const { return m_Real != nullptr; }

    /// Before Start: true, the clip is loaded when the output opens.
    bool LoadEffect(const std::string& clip) override;
    bool LoadMusic(const std::string& clip) override;
    void PlayOneShot(const std::string& clip, float pitch = 1.0f) override;
    void PlayMusic(const std::string& clip, bool loop = true) override;
    void StopMusic() override;
    /// Before Start: whether music is waiting to play.
    bool MusicPlaying() const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override;
    void SetMixVolumes(float music, float effects) override;

private:
    struct Music {
        std::string clip;
        bool loop = true;
    };

    Opener m_Open;
    std::unique_ptr<Audio> m_Real;
    std::vector<std::string> m_Effects;  // to load at Start
    std::vector<std::string> m_Musics;
    std::optional<Music> m_Music;
    float m_MasterVolume = 1.0f;
};

}  // namespace kl
