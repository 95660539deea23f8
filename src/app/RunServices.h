#pragma once

#include "platform/core/Context.h"

namespace kl {
class DeferredAudio;
class ScriptedAdService;
class ScriptedDevice;
class SdlRenderer;
}  // namespace kl

namespace Brivo::Kickline::App {

/// The engine services of one run, and the concrete pieces of them its loop drives itself.
/// The pointers are owned by `services`.
struct RunServices {
    kl::Services services;
    kl::SdlRenderer* renderer = nullptr;  // null: nothing is drawn
    /// A script's stand-ins for the phone; null in other runs.
    kl::ScriptedDevice* scriptedDevice = nullptr;
    kl::ScriptedAdService* scriptedAds = nullptr;
    /// A window's sound, opened after its first picture; null otherwise.
    kl::DeferredAudio* deferredAudio = nullptr;
};

}  // namespace Brivo::Kickline::App
