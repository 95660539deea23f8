// kl_shape_persian: recomputes display-ready Persian texts from their logical sources.
//
//   kl_shape_persian [--check] --table SOURCE    SOURCE is a Persian table as typed,
//                                                Languages/FA/<name>.source.json: an object of
//                                                key to logical text (strings.source.json), or
//                                                of sections of them (catalog.source.json: the
//                                                catalogue's names); <name>.json beside it gets
//                                                every key, shaped, in the same order
//
// Without --check the table is rewritten (key order kept, two-space indent, UTF-8) and the
// number of changed texts printed. With --check nothing is written: each key that differs, is
// missing or has no source is printed and the exit status is 1 when there is any.
// Exit status 2: usage, unreadable file or bad JSON.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "PersianShaper.h"

namespace {

using Json = nlohmann::ordered_json;

int Usage() {
    std::cerr << "usage: kl_shape_persian [--check] --table Languages/FA/<name>.source.json\n";
    return 2;
}

bool ReadJson(const std::filesystem::path& file, Json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << file.string() << ": cannot open file\n";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        out = Json::parse(text.str());
    } catch (const Json::parse_error& error) {
        std::cerr << file.string() << ": invalid JSON: " << error.what() << "\n";
        return false;
    }
    return true;
}

/// Writes beside the file and renames over it, so a failed write leaves the old one whole.
bool WriteJson(const std::filesystem::path& file, const Json& root) {
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << root.dump(2) << "\n";
        if (!out.flush()) {
            std::cerr << temp.string() << ": cannot write file\n";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::cerr << file.string() << ": cannot replace file: " << ec.message() << "\n";
        return false;
    }
    return true;
}

/// `<name>.json` for `<name>.source.json`; empty for a file not named so.
std::filesystem::path TargetOf(const std::filesystem::path& source) {
    const std::string name = source.filename().string();
    const std::string suffix = ".source.json";
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    return source.parent_path() / (name.substr(0, name.size() - suffix.size()) + ".json");
}

/// Shapes every text of `logical` (texts, or sections of texts) into `shaped`, noting where the
/// stored table differs; false after a value that is neither.
bool Shape(const Json& logical, const Json& stored, const std::string& where, Json& shaped,
           std::vector<std::string>& problems, const std::filesystem::path& source) {
    for (const auto& [key, value] : logical.items()) {
        const std::string here = where.empty() ? key : where + "/" + key;
        const Json* old = stored.is_object() && stored.contains(key) ? &stored[key] : nullptr;
        if (value.is_object() && where.empty()) {
            shaped[key] = Json::object();
            if (!Shape(value, old ? *old : Json::object(), here, shaped[key], problems, source))
                return false;
            continue;
        }
        if (!value.is_string()) {
            std::cerr << source.string() << ": " << here << ": must be a text\n";
            return false;
        }
        shaped[key] = kl::tools::ShapePersianText(value.get<std::string>());
        if (!old)
            problems.push_back(here + ": missing");
        else if (*old != shaped[key])
            problems.push_back(here + ": is not the shaped form of its source");
    }
    if (stored.is_object())
        for (const auto& [key, value] : stored.items())
            if (!logical.contains(key))
                problems.push_back((where.empty() ? key : where + "/" + key) + ": has no source");
    return true;
}

/// The table beside `source` is every key of `source`, shaped.
int ShapeTable(const std::filesystem::path& source, bool check) {
    const std::filesystem::path target = TargetOf(source);
    if (target.empty()) {
        std::cerr << source.string() << ": not a <name>.source.json table\n";
        return 2;
    }
    Json logical;
    if (!ReadJson(source, logical)) return 2;
    if (!logical.is_object()) {
        std::cerr << source.string() << ": must be an object of key to text\n";
        return 2;
    }
    Json stored = Json::object();
    if (std::filesystem::exists(target) && !ReadJson(target, stored)) return 2;
    Json shaped = Json::object();
    std::vector<std::string> problems;
    if (!Shape(logical, stored, "", shaped, problems, source)) return 2;
    if (check) {
        for (const auto& p : problems)
            std::cout << target.string() << ": " << p << "\n";
        return problems.empty() ? 0 : 1;
    }
    if (!WriteJson(target, shaped)) return 2;
    std::cout << target.string() << ": " << problems.size() << " text(s) updated\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::filesystem::path file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "--table" && i + 1 < argc && file.empty()) {
            file = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        } else {
            return Usage();
        }
    }
    if (file.empty()) return Usage();
    return ShapeTable(file, check);
}
