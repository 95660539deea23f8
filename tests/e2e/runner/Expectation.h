#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

/// One check on a file the run left in its folder: a value in a JSON file (found by a JSON
/// pointer), the text of any other file, where the ink of a screenshot lies in a box (`ink`),
/// or just whether the file is there.
class Expectation {
public:
    /// Reads one entry of a case's "expect" list; throws std::invalid_argument naming what is
    /// wrong with it.
    static Expectation FromJson(const nlohmann::json& entry);

    /// Checks against the files in `runDir`: one message per failed check, empty when all hold.
    std::vector<std::string> Check(const std::filesystem::path& runDir) const;
    /// "out.json /match/state", for messages.
    std::string Subject() const;

private:
    /// The file named by `m_File` (its last part may hold * and ?); several are an error.
    std::vector<std::filesystem::path> Matches(const std::filesystem::path& runDir) const;
    std::vector<std::string> CheckValue(const nlohmann::json& value) const;
    /// The horizontal middle of the bright (near-white) pixels of the `m_Ink` box of a PNG, as
    /// a fraction of the box's width (0 its left edge, 1 its right edge); null without any.
    nlohmann::json InkCentre(const std::filesystem::path& png, std::string& error) const;

    std::string m_File;
    std::optional<nlohmann::json::json_pointer> m_Pointer;  // set: the file is read as JSON
    bool m_Text = false;                                    // the file is read as text
    std::optional<std::array<int, 4>> m_Ink;                // x, y, width, height in pixels
    std::optional<bool> m_Exists;
    std::optional<nlohmann::json> m_Equals;
    std::optional<nlohmann::json> m_Contains;
    std::optional<nlohmann::json> m_Excludes;
    std::optional<std::size_t> m_Size;
    std::optional<double> m_Min;
    std::optional<double> m_Max;
    std::optional<double> m_Near;
    double m_Tolerance = 1e-3;
    std::string m_Why;
};

}  // namespace e2e
