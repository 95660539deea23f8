#include "platform/core/AssetFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(AssetFile, ReadsEveryByteAndNothingForAMissingFile) {
    const kl::test::TempDir dir;
    const fs::path file = dir / "asset.bin";
    std::string bytes(40000, 'x');  // more than one read's worth
    bytes[3] = '\0';
    bytes.back() = '\xff';
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(kl::AssetFile::Read(file), bytes);
    EXPECT_TRUE(kl::AssetFile::Exists(file));
    fs::remove(file);
    EXPECT_EQ(kl::AssetFile::Read(file), std::nullopt);
    EXPECT_FALSE(kl::AssetFile::Exists(file));
    EXPECT_EQ(kl::AssetFile::Open(file), nullptr);
}

TEST(AssetFile, ListsTheFilesOfAFolderSorted) {
    const kl::test::TempDir temp;
    const fs::path dir = temp / "assets";
    fs::create_directories(dir / "sub");
    for (const char* name : {"b.ttf", "a.png"})
        std::ofstream(dir / name) << "x";
    EXPECT_EQ(kl::AssetFile::List(dir), (std::vector<std::string>{"a.png", "b.ttf"}))
        << "files only, sorted";
    fs::remove_all(dir);
    EXPECT_TRUE(kl::AssetFile::List(dir).empty());
}

// The phone reads assets out of the APK, which only SDL's file access can do: a loader that
// opens or lists files another way works on the desktop and finds nothing on the phone. So no
// game or engine source does either except through AssetFile, bar the few that never read
// assets.
TEST(AssetFile, IsTheOnlyWayTheSourcesOpenFiles) {
    const fs::path sources = fs::path(KL_TEST_ASSETS_DIR).parent_path() / "src";
    const std::set<std::string> notAssets = {
        "platform/core/AssetFile.cpp",        // the way itself
        "platform/store/SettingsStore.cpp",   // the profile, in the data directory
        "platform/device/DesktopDevice.cpp",  // the kernel's network state
        "app/Script.cpp",                     // an automation script named on the command line
        "app/AssetCheck.cpp",  // walks the source tree's folders (and opens through AssetFile)
        "replay/RecordingReader.cpp",  // a match recording: the data directory or --replay FILE
        "replay/RecordingShelf.cpp",   // the kept recordings, in the data directory
    };
    const std::regex direct(
        R"(\b(std::ifstream|std::fstream|directory_iterator)\b|)"
        R"(\b(fopen|IMG_Load|TTF_OpenFont|TTF_OpenFontIndex|Mix_LoadMUS|Mix_LoadWAV|)"
        R"(SDL_RWFromFile)\s*\()");
    std::vector<std::string> found;
    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string name = fs::relative(entry.path(), sources).generic_string();
        ++scanned;
        if (notAssets.count(name)) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const auto comment = line.find("//");
            if (std::regex_search(line.substr(0, comment), direct))
                found.push_back(name + ":" + std::to_string(number) + ": " + line);
        }
    }
    ASSERT_GT(scanned, 0) << sources;
    for (const auto& hit : found)
        ADD_FAILURE() << "opens a file outside AssetFile: " << hit;
}

// A picture, font or sound decoded straight from its file skips the check that the file is
// whole (libpng spun for ever on a cut sprite): each kind is decoded in one place only.
TEST(AssetFile, EachKindOfAssetIsDecodedInOnePlace) {
    const fs::path sources = fs::path(KL_TEST_ASSETS_DIR).parent_path() / "src";
    const struct {
        const char* name;  // what the call's name starts with
        std::regex call;
        std::string file;  // the one place it is made
    } kinds[] = {
        {"IMG_Load", std::regex(R"(\bIMG_Load\w*\s*\()"), "platform/render/PictureFile.cpp"},
        {"TTF_OpenFont", std::regex(R"(\bTTF_OpenFont\w*\s*\()"), "platform/render/FontFile.cpp"},
        {"LoadWAV", std::regex(R"(\b(Mix_)?LoadWAV\w*\s*\()"), "platform/audio/SoundFile.cpp"},
        // Music plays from bytes SoundFile has checked, or streams a file it has checked.
        {"LoadMUS", std::regex(R"(\b(Mix_)?LoadMUS\w*\s*\()"), "platform/audio/MixerAudio.cpp"},
    };
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string name = fs::relative(entry.path(), sources).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string code = line.substr(0, line.find("//"));
            for (const auto& kind : kinds)
                if (name != kind.file && code.find(kind.name) != std::string::npos &&
                    std::regex_search(code, kind.call))
                    ADD_FAILURE() << "decodes outside " << kind.file << ": " << name << ":"
                                  << number << ": " << line;
        }
    }
}

}  // namespace
