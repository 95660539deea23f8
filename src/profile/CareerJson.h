#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/CareerRecord.h"

namespace Brivo::Kickline::Catalog {

struct Content;

/// The career as the profile stores it: one JSON text under the settings key kCareerKey
/// (docs/data-formats.md, "Career").
struct CareerJson {
    static constexpr const char* kCareerKey = "Career";

    static nlohmann::json Write(const CareerRecord& record);

    /// What a stored text gives: the record, and one line per part dropped because the game
    /// could not have written it (`match 3: team "Atlantis" is not in the catalogue`).
    struct Reading {
        CareerRecord record;
        std::vector<std::string> problems;
    };
    /// Reads `text`; an empty text is a new career. With `content` every team must be one of
    /// its teams. A bad match or team tally is dropped alone; bad totals are counted again from
    /// the matches kept; a text that is not a record at all gives a new career.
    static Reading Read(const std::string& text, const Content* content);
};

}  // namespace Brivo::Kickline::Catalog
