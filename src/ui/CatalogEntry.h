#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Brivo::Kickline::UI {

/// The catalogue entry at a profile index, or null when the index is out of the list: the
/// profile can hold any number, the screens must not index past their lists.
template <class T>
const T* EntryAt(const std::vector<T>& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace Brivo::Kickline::UI
