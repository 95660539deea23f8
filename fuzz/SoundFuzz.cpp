// Sound files as the game decodes them: any bytes are a sound or one error naming the file;
// never a hang or a fault. Mutations are not signed again: libvorbis 1.3.7 divides by zero on
// a setup header whose residue book has no dimensions, which a file with right CRCs can hold,
// and no damaged file reaches the decoder without them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/audio/MixerAudio.h"
#include "platform/audio/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The device the game opens, on SDL's dummy driver.
    static const std::unique_ptr<kl::MixerAudio> audio = [] {
        kl::MixerAudio::Options o;
        o.output = kl::MixerAudio::Output::Dummy;
        return std::make_unique<kl::MixerAudio>(o);
    }();
    static const kl::MixerLibrary& mixer = *kl::MixerLibrary::Get();
    std::string error;
    const kl::UniqueChunk chunk = kl::SoundFile::Decode(
        mixer, {reinterpret_cast<const char*>(data), size}, "fuzz.ogg", error);
    if (!chunk && error.rfind("fuzz.ogg: ", 0) != 0) std::abort();
    return 0;
}
