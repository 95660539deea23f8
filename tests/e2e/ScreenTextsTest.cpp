// Every label of every screen the screenshot scripts (tools/screens) show, in every language of
// the list: its key resolves, the frame of the screenshot drew it, with letters inside its box,
// from a picture of its own text that was still kept when the frame was shown (a picture that
// went before then left its label blank or showing another label's words), no drawing of the
// run was refused, and a language with digits of its own shows no Latin ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "e2e/RunKickline.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = KL_TEST_ASSETS_DIR;

struct ScreenRun {
    std::string script;    // the name under tools/screens, without ".txt"
    std::string language;  // a code of the language list
    bool first = false;    // the list's default: the script runs as it is
};

void PrintTo(const ScreenRun& run, std::ostream* out) {
    *out << run.script << " in " << run.language;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Each screen script once per listed language, the default one first.
std::vector<ScreenRun> Runs() {
    std::vector<ScreenRun> runs;
    std::ifstream in(kAssets / "Languages" / "languages.json");
    const json list = json::parse(in, nullptr, false);
    if (list.is_discarded()) return runs;
    const std::string fallback = list.value("default", "");
    std::vector<std::string> scripts;
    for (const auto& entry : fs::directory_iterator(kAssets.parent_path() / "tools" / "screens"))
        if (entry.path().extension() == ".txt") scripts.push_back(entry.path().stem().string());
    std::sort(scripts.begin(), scripts.end());
    for (const std::string& script : scripts) {
        runs.push_back({script, fallback, true});
        for (const json& language : list.at("languages"))
            if (language.at("code") != fallback)
                runs.push_back({script, language.at("code").get<std::string>(), false});
    }
    return runs;
}

/// The digits the language list gives `language`, Latin unless given.
std::string Digits(const std::string& language) {
    std::ifstream in(kAssets / "Languages" / "languages.json");
    const json list = json::parse(in, nullptr, false);
    if (!list.is_discarded())
        for (const json& entry : list.at("languages"))
            if (entry.at("code") == language) return entry.value("digits", "0123456789");
    return "0123456789";
}

/// A label's letters landed inside its box: some ink, none past the box's edges (a pixel of
/// rounding allowed).
void ExpectInkInBox(const std::string& path, const std::string& shown, const json& drawn) {
    const json& ink = drawn.at("ink");
    const json& box = drawn.at("box");
    const float x = ink.at(0), y = ink.at(1), w = ink.at(2), h = ink.at(3);
    const float bx = box.at(0), by = box.at(1), bw = box.at(2), bh = box.at(3);
    EXPECT_TRUE(w > 0.0f && h > 0.0f) << path << " drew no ink: " << shown;
    constexpr float kRounding = 1.0f;
    EXPECT_TRUE(x >= bx - kRounding && y >= by - kRounding && x + w <= bx + bw + kRounding &&
                y + h <= by + bh + kRounding)
        << path << ": " << shown << ": ink " << ink << " reaches past its box " << box;
}

class ScreenTexts : public ::testing::TestWithParam<ScreenRun> {};

TEST_P(ScreenTexts, EveryShownLabelDrawsItsOwnTextInsideItsBox) {
    const ScreenRun& run = GetParam();
    const std::string steps =
        ReadText(kAssets.parent_path() / "tools" / "screens" / (run.script + ".txt"));
    ASSERT_FALSE(steps.empty()) << run.script;
    std::string args;
    if (const auto at = steps.find("# args: "); at != std::string::npos)
        args = steps.substr(at + 8, steps.find('\n', at) - at - 8);
    kl::test::TempDir dir;
    // As scripts/screens runs it, then what the last frame showed.
    e2e::WriteFile(
        dir.Path(), "s.txt",
        (run.first ? "" : "language " + run.language + "\n") + steps + "\ndump texts.json\n");
    const auto result =
        e2e::RunKickline(dir.Path(), "--headless --data-dir data --script s.txt " + args);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::istringstream log(result.output);
    for (std::string line; std::getline(log, line);)
        if (line.find("render: ") != std::string::npos) ADD_FAILURE() << "the run logged " << line;

    std::ifstream in(dir.Path() / "texts.json");
    const json dump = json::parse(in);
    ASSERT_EQ(dump.at("language"), run.language);
    const auto frame = dump.at("frame").get<long long>();
    // Ten characters 0 to 9, as the language list gives them.
    const std::string digits = Digits(run.language);
    std::map<long long, std::string> pictures;  // the text each drawn picture showed
    // Per screen and row, the size its labels were drawn at and the first label drawn.
    std::map<std::string, std::pair<int, std::string>> rows;
    for (const json& text : dump.at("texts")) {
        const std::string path = text.at("path");
        const std::string shown = text.at("text");
        EXPECT_EQ(shown.find("MISSING LANG:"), std::string::npos) << path << ": " << shown;
        if (text.contains("key")) {
            EXPECT_FALSE(shown.empty()) << path << " (" << text["key"] << ")";
        }
        if (shown.empty()) continue;
        ASSERT_TRUE(text.contains("drawn")) << path << " was never drawn";
        const json& drawn = text.at("drawn");
        EXPECT_EQ(drawn.at("frame"), frame) << path << " was not drawn in the last frame";
        // Faded out on purpose (a group at alpha 0, an entry still to come): nothing to show.
        if (drawn.at("alpha").get<float>() <= 0.0f) continue;
        EXPECT_GT(drawn.at("pixelSize").get<int>(), 0) << path << ": " << shown;
        EXPECT_GT(drawn.at("size").at(0).get<int>(), 0) << path << ": " << shown;
        EXPECT_GT(drawn.at("size").at(1).get<int>(), 0) << path << ": " << shown;
        ExpectInkInBox(path, shown, drawn);
        // The picture is the label's own text, still kept: one dropped while the frame named it
        // was refused or replaced by whichever string took its texture.
        ASSERT_TRUE(drawn.contains("picture")) << path;
        EXPECT_EQ(drawn.at("shows"), shown) << path << " drew another picture than its text";
        const auto [seen, added] = pictures.emplace(drawn.at("picture").get<long long>(), shown);
        EXPECT_TRUE(added || seen->second == shown)
            << path << " (" << shown << ") shows the picture of " << seen->second;
        if (text.contains("row")) {
            const std::string screen = path.substr(0, path.find('/', path.find('/') + 1));
            const int size = drawn.at("pixelSize");
            const auto [row, first] = rows.emplace(
                screen + " row " + text.at("row").get<std::string>(), std::pair{size, path});
            EXPECT_TRUE(first || row->second.first == size)
                << path << " is drawn at " << size << " px, " << row->second.second
                << " of its row at " << row->second.first;
        }
        if (digits != "0123456789") {
            EXPECT_EQ(shown.find_first_of("0123456789"), std::string::npos)
                << path << " shows Latin digits in " << run.language << ": " << shown;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ToolsScreens, ScreenTexts, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<ScreenRun>& info) {
                             std::string name = info.param.script + "_" + info.param.language;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });

}  // namespace
