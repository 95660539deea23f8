#pragma once

#include "platform/input/MenuCommand.h"

namespace Brivo::Kickline::UI {

/// A screen class that answers some menu commands itself, before its Back control and its
/// focus do: the match's pause, the pause screen's resume, the settings' wait for a key.
class MenuCommandTarget {
public:
    /// True when the screen took the command: it goes no further.
    virtual bool OnMenuCommand(const kl::MenuCommand& command) = 0;

protected:
    MenuCommandTarget() = default;
    ~MenuCommandTarget() = default;
    MenuCommandTarget(const MenuCommandTarget&) = default;
    MenuCommandTarget& operator=(const MenuCommandTarget&) = default;
};

}  // namespace Brivo::Kickline::UI
