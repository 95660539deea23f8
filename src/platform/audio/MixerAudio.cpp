#include "platform/audio/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/PcmWav.h"
#include "platform/audio/PitchShift.h"
#include "platform/audio/SilentAudio.h"
#include "platform/audio/SoundFile.h"
#include "platform/core/AssetFile.h"
#include "platform/core/Log.h"

namespace kl {
namespace {

// One-shots are resampled per hundredth of a pitch, within two octaves either way.
constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.0f;
constexpr int kPitchSteps = 100;

int ToMixer(float volume) {
    return static_cast<int>(std::lround(volume * static_cast<float>(MIX_MAX_VOLUME)));
}

}  // namespace

MixerAudio::Device::Device(Output output, const MixerLibrary& mixer) : m_Mixer(mixer) {
    // The driver is chosen when SDL's audio part starts: a dummy run must not reach for a
    // real device, and a real run follows SDL_AUDIODRIVER again after a dummy one.
    if (output == Output::Dummy)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("cannot start SDL audio: ") + SDL_GetError());
    // Every sound of the game is mono at 22050 Hz: mixed as it is, nothing is resampled or
    // doubled on the way (at 44100 Hz stereo that took a third of the sound thread). 512 frames
    // keep the 23 ms a kick takes to be heard.
    if (m_Mixer.OpenAudioDevice(
            kRate, AUDIO_S16SYS, 1, 512, nullptr,
            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open an audio device: " + why);
    }
    // Mix_Quit is left to the process's end: it does not count its users.
    m_Mixer.Init(MIX_INIT_OGG);
    m_Mixer.AllocateChannels(kChannels);
}

MixerAudio::Device::~Device() {
    m_Mixer.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const MixerLibrary& MixerAudio::Library(const Options& options) {
    std::string why;
    if (!options.mixerLibrary.empty() && options.mixerLibrary != MixerLibrary::kSoname)
        why = MixerLibrary::LoadError(options.mixerLibrary.c_str());
    const MixerLibrary* mixer = why.empty() ? MixerLibrary::Get(&why) : nullptr;
    if (!mixer) throw std::runtime_error("cannot load SDL_mixer (" + why + ")");
    return *mixer;
}

MixerAudio::MixerAudio(const Options& options)
    : m_Options(options), m_Mixer(Library(options)), m_Device(options.output, m_Mixer) {
    SetMasterVolume(1.0f);
}

MixerAudio::~MixerAudio() {
    m_Mixer.HaltChannel(-1);
    m_Mixer.HaltMusic();
}

std::unique_ptr<Audio> MixerAudio::OpenOrSilent(const Options& options) {
    try {
        auto audio = std::make_unique<MixerAudio>(options);
        if (!options.reportOpen) return audio;
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        audio->m_Mixer.QuerySpec(&rate, &format, &channels);
        audio->Write("sound open through " + std::string(MixerLibrary::kSoname) + " at " +
                     std::to_string(rate) + " Hz, " + std::to_string(channels) + " channel(s)");
        return audio;
    } catch (const std::runtime_error& e) {
        if (options.log)
            options.log->Write("audio: " + std::string(e.what()) + "; the game runs silent");
        return std::make_unique<SilentAudio>();
    }
}

std::filesystem::path MixerAudio::FileOf(const std::string& clip) const {
    return m_Options.soundsDir / (clip + ".ogg");
}

void MixerAudio::Write(const std::string& line) const {
    if (m_Options.log) m_Options.log->Write("audio: " + line);
}

bool MixerAudio::Exists(const std::filesystem::path& file) const {
    if (AssetFile::Exists(file)) return true;
    Write("missing sound file " + file.string());
    return false;
}

Mix_Chunk* MixerAudio::Effect(const std::string& clip) {
    if (auto it = m_Effects.find(clip); it != m_Effects.end()) return it->second.get();
    const auto file = FileOf(clip);
    UniqueChunk chunk;
    if (Exists(file)) {
        std::string error;
        if (const auto bytes = SoundFile::Read(file, error))
            chunk = SoundFile::Decode(m_Mixer, *bytes, file.string(), error);
        if (!chunk) Write("cannot load sound file " + error);
    }
    return m_Effects.emplace(clip, std::move(chunk)).first->second.get();
}

Mix_Chunk* MixerAudio::EffectAt(const std::string& clip, float pitch) {
    Mix_Chunk* plain = Effect(clip);
    if (!plain) return nullptr;
    const int step =
        static_cast<int>(std::lround(std::clamp(pitch, kMinPitch, kMaxPitch) * kPitchSteps));
    if (step == kPitchSteps) return plain;
    const auto key = std::make_pair(clip, step);
    if (auto it = m_Pitched.find(key); it != m_Pitched.end()) return it->second.chunk.get();

    SampleFormat format;
    m_Mixer.QuerySpec(&format.rate, &format.format, &format.channels);
    Pitched pitched;
    pitched.samples = PitchShift(plain->abuf, plain->alen, format,
                                 static_cast<float>(step) / static_cast<float>(kPitchSteps));
    if (pitched.samples.empty()) return plain;
    // The chunk does not own its samples (QuickLoad): they live beside it in the cache.
    pitched.chunk.reset(
        m_Mixer.QuickLoad_RAW(pitched.samples.data(), static_cast<Uint32>(pitched.samples.size())));
    if (!pitched.chunk) return plain;
    return m_Pitched.emplace(key, std::move(pitched)).first->second.chunk.get();
}

MixerAudio::LoadedMusic MixerAudio::LoadMusicFile(const std::filesystem::path& file) const {
    LoadedMusic loaded;
    std::string error;
    const auto bytes = SoundFile::Read(file, error);
    if (!bytes) {
        Write("cannot load sound file " + error);
        return loaded;
    }
    // The game's music is loops of a few seconds: decoded once, they play from memory, and
    // the sound thread decodes nothing all game long (the Ogg stream was most of its work).
    // A long piece is streamed as it plays.
    if (bytes->size() <= static_cast<std::size_t>(kDecodedMusicFileBytes)) {
        const UniqueChunk pcm = SoundFile::Decode(m_Mixer, *bytes, file.string(), error);
        SampleFormat format;
        if (pcm && m_Mixer.QuerySpec(&format.rate, &format.format, &format.channels) != 0)
            loaded.wav = PcmWav(pcm->abuf, pcm->alen, format);
    }
    if (!loaded.wav.empty())
        loaded.music.reset(m_Mixer.LoadMUSType_RW(
            SDL_RWFromConstMem(loaded.wav.data(), static_cast<int>(loaded.wav.size())), MUS_WAV,
            1));
    if (!loaded.music) {
        loaded.wav.clear();
        loaded.music.reset(
            m_Mixer.LoadMUS_RW(AssetFile::Open(file).release(), 1));  // music owns it
    }
    if (!loaded.music) Write("cannot load sound file " + file.string() + ": " + Mix_GetError());
    return loaded;
}

Mix_Music* MixerAudio::Music(const std::string& clip) {
    if (auto it = m_Music.find(clip); it != m_Music.end()) return it->second.music.get();
    const auto file = FileOf(clip);
    LoadedMusic loaded;
    if (Exists(file)) loaded = LoadMusicFile(file);
    return m_Music.emplace(clip, std::move(loaded)).first->second.music.get();
}

bool MixerAudio::LoadEffect(const std::string& clip) {
    return Effect(clip) != nullptr;
}

bool MixerAudio::LoadMusic(const std::string& clip) {
    return Music(clip) != nullptr;
}

void MixerAudio::PlayOneShot(const std::string& clip, float pitch) {
    // With every channel busy the newest effect is the one dropped.
    if (Mix_Chunk* chunk = EffectAt(clip, pitch)) m_Mixer.PlayChannelTimed(-1, chunk, 0, -1);
}

void MixerAudio::PlayMusic(const std::string& clip, bool loop) {
    Mix_Music* music = Music(clip);
    if (!music) {
        m_Mixer.HaltMusic();
        return;
    }
    if (m_Mixer.PlayMusic(music, loop ? -1 : 1) != 0)
        Write("cannot play sound file " + FileOf(clip).string() + ": " + Mix_GetError());
}

void MixerAudio::StopMusic() {
    m_Mixer.HaltMusic();
}

bool MixerAudio::MusicPlaying() const {
    return m_Mixer.PlayingMusic() != 0;
}

void MixerAudio::SetMasterVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void MixerAudio::SetMixVolumes(float music, float effects) {
    Audio::SetMixVolumes(music, effects);
    ApplyVolumes();
}

void MixerAudio::ApplyVolumes() {
    // The master volume reaches the effect channels only; the music has its own.
    m_Mixer.MasterVolume(ToMixer(m_Volume * m_EffectsVolume));
    m_Mixer.VolumeMusic(ToMixer(m_Volume * m_MusicVolume));
}

float MixerAudio::MasterVolume() const {
    return m_Volume;
}

int MixerAudio::PlayingEffects() const {
    return m_Mixer.Playing(-1);
}

std::size_t MixerAudio::EffectBytes(const std::string& clip, float pitch) {
    const Mix_Chunk* chunk = EffectAt(clip, pitch);
    return chunk ? chunk->alen : 0;
}

}  // namespace kl
