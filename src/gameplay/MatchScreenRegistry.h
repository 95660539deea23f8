#pragma once

namespace kl {
class Object;
}

namespace Brivo::Kickline::Gameplay {

/// The screens the match controller switches between, as the scene's screen registry
/// (`UI::UIControl`) holds them; null where the scene has no such screen. Declared on the match's
/// side so the match knows nothing of the screens, which read the match.
class MatchScreenRegistry {
public:
    virtual kl::Object* MatchDisplay() const = 0;
    virtual kl::Object* PauseScreen() const = 0;
    virtual kl::Object* MatchEndScreen() const = 0;
    /// The penalty shoot-out's tally, shown over the match while the kicks are taken.
    virtual kl::Object* ShootoutScreen() const = 0;

protected:
    ~MatchScreenRegistry() = default;
};

}  // namespace Brivo::Kickline::Gameplay
