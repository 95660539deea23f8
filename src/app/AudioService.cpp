/*
 * Gives the run its audio object, deciding in order: simulation first, then runs without a window,
 * then a window.
 */
#include "app/AudioService.h"

#include <memory>
#include <utility>

#include "app/CommandLine.h"
#include "app/RunServices.h"
#include "platform/audio/DeferredAudio.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"

namespace Brivo::Kickline::App {

void AddAudio(RunServices& run, const CommandLine& cl, const std::filesystem::path& assets,
              bool window) {
    kl::Services& s = run.services;
    if (cl.simulate) {
        s.audio = std::make_unique<kl::SilentAudio>();
        return;
    }
    kl::MixerAudio::Options a;
    a.soundsDir = assets / "sounds";
    a.log = s.log.get();
    a.output = cl.headless ? kl::MixerAudio::Output::Dummy : kl::MixerAudio::Output::System;
    if (!window) {
        s.audio = kl::MixerAudio::OpenOrSilent(a);
        return;
    }
    // Reaching the sound server can take longer than the first picture: it waits.
    a.reportOpen = true;
    // The options are captured by value because the lambda can run after this function has
    // returned.
    auto deferred = std::make_unique<kl::DeferredAudio>(
        [a] { return std::unique_ptr<kl::Audio>(kl::MixerAudio::OpenOrSilent(a)); });
    // The plain pointer must be taken before the move empties deferred; s.audio owns the object.
    run.deferredAudio = deferred.get();
    s.audio = std::move(deferred);
}

}  // namespace Brivo::Kickline::App
