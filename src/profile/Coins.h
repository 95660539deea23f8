#pragma once

#include <cstdint>
#include <limits>

namespace Brivo::Kickline::Catalog {

/// The balance after earning `amount` (0 or more): it saturates at the largest 32-bit value
/// instead of wrapping, and a balance found below 0 counts as 0.
constexpr std::int32_t Earn(std::int32_t balance, std::int32_t amount) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    const std::int64_t from = balance < 0 ? 0 : balance;
    const std::int64_t sum = from + (amount < 0 ? 0 : amount);
    return static_cast<std::int32_t>(sum > kMost ? kMost : sum);
}

/// Takes `price` from `balance` when it holds at least that much; false (nothing taken)
/// otherwise, so a balance never goes below 0.
constexpr bool Spend(std::int32_t& balance, std::int32_t price) {
    if (price < 0 || balance < price) return false;
    balance -= price;
    return true;
}

}  // namespace Brivo::Kickline::Catalog
