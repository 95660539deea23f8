// kl_shape_persian: recomputes display-ready Persian texts from their logical sources.
//
//   kl_shape_persian [--check] [FILE]            the catalogue (FILE defaults to
//                                                assets/catalog.json): "FarsiName" from
//                                                "FarsiSource" and "m_Title" from
//                                                "m_TitleSource", wherever they occur
//   kl_shape_persian [--check] --table SOURCE    a language table: SOURCE is
//                                                Languages/<CODE>/strings.source.json (key to
//                                                logical text); strings.json beside it gets
//                                                every key, shaped, in the same order
//
// Without --check the file is rewritten (key order kept, two-space indent, UTF-8) and the number
// of changed texts printed. With --check nothing is written: each mismatch (for a table also
// each key missing or without a source) is printed and the exit status is 1 when there is any.
// Exit status 2: usage, unreadable file or bad JSON.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "PersianShaper.h"

namespace {

using Json = nlohmann::ordered_json;

/// Source field -> display-ready field.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kShapedFields{{
    {"FarsiSource", "FarsiName"},
    {"m_TitleSource", "m_Title"},
}};

struct Mismatch {
    std::string where;
    std::string field;
};

/// Fixes (or, with `check`, only records) every display field that differs from its source.
void Walk(Json& node, const std::string& where, bool check, std::vector<Mismatch>& out) {
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i)
            Walk(node[i], where + "[" + std::to_string(i) + "]", check, out);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [sourceKey, displayKey] : kShapedFields) {
        const std::string source(sourceKey);
        const std::string display(displayKey);
        if (!node.contains(source) || !node[source].is_string()) continue;
        const std::string shaped = kl::tools::ShapePersian(node[source].get<std::string>());
        if (node.contains(display) && node[display].is_string() &&
            node[display].get<std::string>() == shaped)
            continue;
        out.push_back({where.empty() ? std::string("(root)") : where, display});
        if (!check) node[display] = shaped;
    }
    for (auto it = node.begin(); it != node.end(); ++it)
        Walk(it.value(), where.empty() ? it.key() : where + "." + it.key(), check, out);
}

int Usage() {
    std::cerr << "usage: kl_shape_persian [--check] [FILE]\n"
                 "       kl_shape_persian [--check] --table Languages/<CODE>/strings.source.json\n";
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

/// The table mode: strings.json beside `source` is every key of `source`, shaped.
int ShapeTable(const std::filesystem::path& source, bool check) {
    Json logical;
    if (!ReadJson(source, logical)) return 2;
    if (!logical.is_object()) {
        std::cerr << source.string() << ": must be an object of key to text\n";
        return 2;
    }
    const std::filesystem::path target = source.parent_path() / "strings.json";
    Json stored = Json::object();
    if (std::filesystem::exists(target) && !ReadJson(target, stored)) return 2;
    Json shaped = Json::object();
    std::vector<std::string> problems;
    for (const auto& [key, value] : logical.items()) {
        if (!value.is_string()) {
            std::cerr << source.string() << ": " << key << ": must be a text\n";
            return 2;
        }
        shaped[key] = kl::tools::ShapePersianText(value.get<std::string>());
        if (!stored.is_object() || !stored.contains(key))
            problems.push_back(key + ": missing");
        else if (stored[key] != shaped[key])
            problems.push_back(key + ": is not the shaped form of its source");
    }
    if (stored.is_object())
        for (const auto& [key, value] : stored.items())
            if (!logical.contains(key)) problems.push_back(key + ": has no source");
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
    std::filesystem::path file = "assets/catalog.json";
    bool haveFile = false;
    bool table = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "--table" && i + 1 < argc && !haveFile) {
            table = true;
            file = argv[++i];
            haveFile = true;
        } else if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && !haveFile) {
            file = arg;
            haveFile = true;
        } else {
            return Usage();
        }
    }

    if (table) return ShapeTable(file, check);
    Json root;
    if (!ReadJson(file, root)) return 2;

    std::vector<Mismatch> mismatches;
    Walk(root, "", check, mismatches);

    if (check) {
        for (const auto& m : mismatches)
            std::cout << file.string() << ": " << m.where << ": " << m.field
                      << " is not the shaped form of its source\n";
        return mismatches.empty() ? 0 : 1;
    }

    if (!WriteJson(file, root)) return 2;
    std::cout << file.string() << ": " << mismatches.size() << " text(s) updated\n";
    return 0;
}
