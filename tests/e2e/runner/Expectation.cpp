/*
 * Turns one entry of a case's JSON into a check and runs it against the files a run left behind.
 * FromJson validates the entry and settles how the file is read: as JSON, as plain text or as a
 * picture. Check finds the file through Matches, reduces it to one JSON value (the node pointed
 * at, the whole text as a string, or the position from InkCentre) and passes that to CheckValue
 * for comparing. A malformed entry throws std::invalid_argument, while a check that does not hold
 * comes back as a message. Check relies on the combinations FromJson has already ruled out.
 */
#include "Expectation.h"

#include <SDL_image.h>
#include <fnmatch.h>

#include <memory>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// FromJson refuses a key that is not listed here, so a misspelt check cannot pass unnoticed. A new
// key needs an entry here as well as its parsing.
const std::set<std::string> kKeys{"file",      "pointer", "exists", "equals", "contains",
                                  "excludes",  "size",    "min",    "max",    "near",
                                  "tolerance", "why",     "ink"};

/// A value as it would be written in the case file, cut short when it is a whole document.
std::string Show(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 240) text = text.substr(0, 240) + "...";
    return text;
}

// The caller makes sure `key` is there first: operator[] on a const object must not be given a
// missing key.
double Number(const Json& entry, const char* key) {
    if (!entry[key].is_number())
        throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
    return entry[key].get<double>();
}

/// Whether `value` holds `part`: an element of an array, a key of an object, a piece of a string.
std::optional<bool> Holds(const Json& value, const Json& part) {
    if (value.is_array()) return std::find(value.begin(), value.end(), part) != value.end();
    if (value.is_object() && part.is_string()) return value.contains(part.get<std::string>());
    if (value.is_string() && part.is_string())
        return value.get<std::string>().find(part.get<std::string>()) != std::string::npos;
    // No answer is kept apart from "no": without it, "excludes" would pass on a value that cannot
    // hold anything, such as the number 5.
    return std::nullopt;
}

}  // namespace

Expectation Expectation::FromJson(const Json& entry) {
    if (!entry.is_object()) throw std::invalid_argument("an expectation is an object");
    for (const auto& [key, value] : entry.items())
        if (!kKeys.count(key)) throw std::invalid_argument("unknown key \"" + key + "\"");

    Expectation e;
    if (!entry.contains("file") || !entry["file"].is_string() || entry["file"] == "")
        throw std::invalid_argument("\"file\" (a path in the run folder) is required");
    e.m_File = entry["file"].get<std::string>();
    const fs::path file(e.m_File);
    // The test for ".." looks at the whole string, so it also refuses a name like "a..b.json".
    if (file.is_absolute() || e.m_File.find("..") != std::string::npos)
        throw std::invalid_argument("\"file\" must stay inside the run folder");
    if (file.parent_path().string().find_first_of("*?[") != std::string::npos)
        throw std::invalid_argument("only the last part of \"file\" may hold wildcards");

    // A pointer makes the file JSON whatever its extension. Without one, a .json file gets the
    // empty pointer, which stands for the whole document, and other files are read as text.
    if (entry.contains("pointer")) {
        if (!entry["pointer"].is_string())
            throw std::invalid_argument("\"pointer\" must be a string like \"/match/state\"");
        try {
            e.m_Pointer = Json::json_pointer(entry["pointer"].get<std::string>());
        } catch (const Json::exception& ex) {
            // Rethrown as std::invalid_argument because that is the type GameCase::Load catches to
            // add the case file and the entry's number.
            throw std::invalid_argument("bad \"pointer\": " + std::string(ex.what()));
        }
    } else if (file.extension() == ".json") {
        e.m_Pointer = Json::json_pointer();
    } else {
        e.m_Text = true;
    }

    if (entry.contains("ink")) {
        const Json& box = entry["ink"];
        if (file.extension() != ".png" || e.m_Pointer)
            throw std::invalid_argument("\"ink\" looks at a .png screenshot, without a pointer");
        if (!box.is_array() || box.size() != 4 ||
            !std::all_of(box.begin(), box.end(),
                         [](const Json& v) { return v.is_number_integer(); }))
            throw std::invalid_argument("\"ink\" is a box [x, y, width, height] in pixels");
        e.m_Ink = {box[0].get<int>(), box[1].get<int>(), box[2].get<int>(), box[3].get<int>()};
        if ((*e.m_Ink)[2] <= 0 || (*e.m_Ink)[3] <= 0)
            throw std::invalid_argument("\"ink\" needs a box of some size");
        // The picture yields a number, so the text flag set above for a file without a pointer has
        // to go; otherwise the check further down would refuse "min", "max" and "near".
        e.m_Text = false;
    }
    if (entry.contains("exists")) {
        if (!entry["exists"].is_boolean())
            throw std::invalid_argument("\"exists\" must be true or false");
        e.m_Exists = entry["exists"].get<bool>();
    }
    if (entry.contains("equals")) e.m_Equals = entry["equals"];
    if (entry.contains("contains")) e.m_Contains = entry["contains"];
    if (entry.contains("excludes")) e.m_Excludes = entry["excludes"];
    if (entry.contains("size")) {
        // The parser stores whole numbers from zero up as unsigned, so this refuses both -1 and
        // 2.5.
        if (!entry["size"].is_number_unsigned())
            throw std::invalid_argument("\"size\" must be a whole number");
        e.m_Size = entry["size"].get<std::size_t>();
    }
    if (entry.contains("min")) e.m_Min = Number(entry, "min");
    if (entry.contains("max")) e.m_Max = Number(entry, "max");
    if (entry.contains("near")) e.m_Near = Number(entry, "near");
    if (entry.contains("tolerance")) {
        if (!e.m_Near) throw std::invalid_argument("\"tolerance\" belongs with \"near\"");
        e.m_Tolerance = Number(entry, "tolerance");
    }
    if (entry.contains("why")) {
        if (!entry["why"].is_string()) throw std::invalid_argument("\"why\" must be a string");
        e.m_Why = entry["why"].get<std::string>();
    }

    // These are optionals, so what counts is that a check was given, not its value: "min": 0 is a
    // check like any other.
    const bool valueCheck =
        e.m_Equals || e.m_Contains || e.m_Excludes || e.m_Size || e.m_Min || e.m_Max || e.m_Near;
    if (!valueCheck && !e.m_Exists)
        throw std::invalid_argument(
            "nothing to check: give \"equals\", \"contains\", \"excludes\", \"size\", \"min\", "
            "\"max\", \"near\" or \"exists\"");
    if (e.m_Text && (e.m_Min || e.m_Max || e.m_Near))
        throw std::invalid_argument("numbers need a JSON file and a \"pointer\"");
    // Comparing the optional with false is true only when "exists" was given as false; an absent
    // "exists" does not match.
    if (e.m_Exists == false && valueCheck)
        throw std::invalid_argument("\"exists\": false leaves no value to check");
    return e;
}

// An empty pointer means the whole document and adds nothing to the name, so the file stands
// alone.
std::string Expectation::Subject() const {
    if (m_Pointer && !m_Pointer->empty()) return m_File + " " + m_Pointer->to_string();
    return m_File;
}

std::vector<fs::path> Expectation::Matches(const fs::path& runDir) const {
    const fs::path pattern = runDir / m_File;
    if (m_File.find_first_of("*?[") == std::string::npos)
        return fs::exists(pattern) ? std::vector<fs::path>{pattern} : std::vector<fs::path>{};
    std::vector<fs::path> found;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and Check then reports the file as missing.
    for (const auto& item : fs::directory_iterator(pattern.parent_path(), ec))
        if (::fnmatch(pattern.filename().c_str(), item.path().filename().c_str(), 0) == 0)
            found.push_back(item.path());
    return found;
}

// Problems with finding or reading the file return at once with a single message, since there is
// no value to go on with. Only CheckValue can give several.
std::vector<std::string> Expectation::Check(const fs::path& runDir) const {
    const std::string why = m_Why.empty() ? "" : " (" + m_Why + ")";
    const auto files = Matches(runDir);
    const bool valueCheck =
        m_Equals || m_Contains || m_Excludes || m_Size || m_Min || m_Max || m_Near;
    // Here "exists" is about the file itself, and a wildcard may match several files. With a
    // pointer to a node inside the document it is about that node, which is settled after parsing.
    if (m_Exists && !(m_Pointer && !m_Pointer->empty())) {
        if (*m_Exists && files.empty()) return {m_File + ": expected the file, found none" + why};
        if (!*m_Exists && !files.empty())
            return {m_File + ": expected no such file, found " +
                    files.front().lexically_relative(runDir).string() + why};
        if (!valueCheck) return {};
    }
    // An "exists": false with a pointer to a node also ends here when there is no file: the node
    // must be absent from a document that was written.
    if (files.empty()) return {m_File + ": missing (the run did not write it)" + why};
    if (files.size() > 1)
        return {m_File + ": " + std::to_string(files.size()) + " files match, expected one"};

    if (m_Ink) {
        std::string error;
        // InkCentre has three outcomes: an error text, null when no pixel is bright enough, or the
        // position as a number. The error is tested first because null comes back with it too.
        const Json centre = InkCentre(files.front(), error);
        if (!error.empty()) return {Subject() + ": " + error + why};
        if (centre.is_null()) return {Subject() + ": no bright pixels in the box" + why};
        auto failures = CheckValue(centre);
        for (auto& f : failures)
            f = Subject() + " ink: " + f + why;
        return failures;
    }

    std::ifstream in(files.front(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Json value;
    if (m_Text) {
        // As a JSON string the text goes through the same CheckValue as a JSON node; "size" then
        // counts its bytes.
        value = text;
    } else {
        // With exceptions turned off, broken JSON gives a discarded value, which becomes an
        // ordinary failure message.
        Json doc = Json::parse(text, nullptr, false);
        if (doc.is_discarded()) return {m_File + ": not valid JSON" + why};
        const bool present = doc.contains(*m_Pointer);
        if (m_Exists == false) {
            if (!present) return {};
            return {Subject() + ": expected nothing there, got " + Show(doc.at(*m_Pointer)) + why};
        }
        if (!present) return {Subject() + ": nothing there" + why};
        value = doc.at(*m_Pointer);
    }

    auto failures = CheckValue(value);
    for (auto& f : failures)
        f = Subject() + ": " + f + why;
    return failures;
}

// Tests the checks one by one, so a value that breaks several gives a message for each kind. With
// no check set, as for a lone "exists": true on a node, the list stays empty and the expectation
// holds.
std::vector<std::string> Expectation::CheckValue(const Json& value) const {
    std::vector<std::string> failures;
    const std::string got = ", got " + Show(value);
    if (m_Equals && value != *m_Equals) failures.push_back("expected " + Show(*m_Equals) + got);
    if (m_Contains) {
        const auto holds = Holds(value, *m_Contains);
        if (!holds)
            failures.push_back("expected an array, object or string to look in" + got);
        else if (!*holds)
            failures.push_back("expected to contain " + Show(*m_Contains) + got);
    }
    if (m_Excludes) {
        const auto holds = Holds(value, *m_Excludes);
        if (!holds)
            failures.push_back("expected an array, object or string to look in" + got);
        else if (*holds)
            failures.push_back("expected not to contain " + Show(*m_Excludes) + got);
    }
    if (m_Size) {
        // The type is tested first because size() also answers for other values: 1 for a number, 0
        // for null. It gives 1 for a string too, so "abc" is counted through std::string, giving
        // 3.
        if (!value.is_array() && !value.is_object() && !value.is_string())
            failures.push_back("expected an array, object or string to count" + got);
        else if (const std::size_t n =
                     value.is_string() ? value.get<std::string>().size() : value.size();
                 n != *m_Size)
            failures.push_back("expected size " + std::to_string(*m_Size) + ", got size " +
                               std::to_string(n) + ": " + Show(value));
    }
    if (m_Min || m_Max || m_Near) {
        if (!value.is_number()) {
            failures.push_back("expected a number" + got);
            return failures;
        }
        // The bounds themselves pass: with "min": 3 the value 3 is accepted and 2.9 is not.
        const double v = value.get<double>();
        std::ostringstream expected;
        if (m_Min && v < *m_Min) expected << "at least " << *m_Min;
        if (m_Max && v > *m_Max) expected << "at most " << *m_Max;
        if (m_Near && std::abs(v - *m_Near) > m_Tolerance)
            expected << *m_Near << " within " << m_Tolerance;
        if (!expected.str().empty()) failures.push_back("expected " + expected.str() + got);
    }
    return failures;
}

Json Expectation::InkCentre(const fs::path& png, std::string& error) const {
    // The smart pointers free both surfaces on each way out, and skip the deleter when loading or
    // converting gave null.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(png.c_str()),
                                                                          &SDL_FreeSurface);
    if (!loaded) {
        error = std::string("cannot be read as a picture: ") + IMG_GetError();
        return nullptr;
    }
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on any byte order, so p[0] to
    // p[2] below are the colours whatever format the PNG had.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) {
        error = "cannot be converted";
        return nullptr;
    }
    // `m_Ink` must be set; Check calls this only when it is.
    const auto [x0, y0, w, h] = *m_Ink;
    if (x0 < 0 || y0 < 0 || x0 + w > rgba->w || y0 + h > rgba->h) {
        error = "the ink box lies outside the " + std::to_string(rgba->w) + "x" +
                std::to_string(rgba->h) + " picture";
        return nullptr;
    }
    double sum = 0.0;
    long count = 0;
    const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // Rows are `pitch` bytes apart, which can be more than width * 4.
            const unsigned char* p = pixels + y * rgba->pitch + x * 4;
            if (p[0] >= 200 && p[1] >= 200 && p[2] >= 200) {
                // Half a pixel is added to measure from pixel centres. In a box 20 wide, bright
                // pixels at offsets 4 and 5 give (4.5 + 5.5) / 2 / 20 = 0.25, and a box that is
                // bright all over gives exactly 0.5.
                sum += x - x0 + 0.5;
                ++count;
            }
        }
    if (count == 0) return nullptr;
    return sum / static_cast<double>(count) / w;
}

}  // namespace e2e
