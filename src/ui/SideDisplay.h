#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kl {
class Image;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::Catalog {
struct Team;
}

namespace Brivo::Kickline::UI {

class TextTable;

/// A team's name in the interface language: the name that language's names file gives it, else
/// its English name (so a language without names shows the English ones).
std::string TeamName(const Catalog::Team& team, const TextTable* texts);

/// The two sides as the match screens show them: each side's flag and its goals. Null widgets
/// are skipped; without a score only the flags change.
void ShowSides(kl::Image* logo1, kl::Image* logo2, const std::array<kl::Text*, 2>& scores,
               const Catalog::Content& content, const Catalog::DataStorage& profile,
               const std::array<std::int32_t, 2>* score);

}  // namespace Brivo::Kickline::UI
