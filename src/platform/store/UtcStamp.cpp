/*
 * Formats the system clock to whole seconds, so calls close together can return equal stamps.
 */
#include "platform/store/UtcStamp.h"

#include <array>
#include <ctime>

namespace kl {

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // Fills the local `utc`, where plain gmtime would share static storage between threads.
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    const std::size_t n = std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text.data(), n);
}

}  // namespace kl
