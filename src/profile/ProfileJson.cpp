/*
 * Builds a JSON object by walking the field table and copying each member, whatever its type, from
 * the profile under its table name.
 */
#include "profile/ProfileJson.h"

#include <string>
#include <variant>

#include "profile/DataStorage.h"
#include "profile/ProfileFields.h"

namespace Brivo::Kickline::Catalog {

nlohmann::json ToJson(const DataStorage& d) {
    nlohmann::json out = nlohmann::json::object();
    for (const ProfileField& f : kProfileFields)
        std::visit([&](auto member) { out[std::string(f.name)] = d.*member; }, f.member);
    return out;
}

}  // namespace Brivo::Kickline::Catalog
