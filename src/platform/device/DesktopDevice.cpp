/*
 * Works out network reachability from the kernel's text files, reads the local clock and passes
 * web links to the desktop through SDL. A reachability query consults the override variable first,
 * then scans the route table for a default route and checks the interface it names through its
 * sysfs files. The files are reopened on each query, so no answer is cached. Links are checked
 * before SDL sees them, and a failure to open one is logged when a log was given.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL.h>
#include <net/if.h>
#include <net/route.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"

namespace kl {
namespace {

// The whole text has to be a hex number that fits 32 bits: "0x1003" gives 4099, while "12G", an
// empty text or nine significant digits give nothing. The prefix is cut off by hand because
// std::from_chars does not accept it in base 16.
std::optional<std::uint32_t> ParseHex(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;)
        fields.push_back(field);
    return fields;
}

std::string FirstWord(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string word;
    in >> word;
    return word;
}

// `prefix` must already be lower case, since only the text's side is folded. The length test comes
// first because std::equal reads as many characters of `text` as the prefix has.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// Keeps a refused URL on one log line whatever bytes it holds.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            constexpr std::string_view kHex = "0123456789abcdef";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

DesktopDevice::DesktopDevice(Log* log, std::string overrideVariable,
                             std::filesystem::path routeFile, std::filesystem::path netClassDir)
    : m_Log(log),
      m_OverrideVariable(std::move(overrideVariable)),
      m_RouteFile(std::move(routeFile)),
      m_NetClassDir(std::move(netClassDir)) {
    // Said once up front, so a forced network state is never mistaken for the real one.
    const char* value = OverrideValue();
    if (!m_Log || !value) return;
    if (ParseOverride(value)) {
        m_Log->Write("device: network state forced by " + m_OverrideVariable + "=" + value);
    } else {
        m_Log->Write("device: ignoring " + m_OverrideVariable + "=" + value +
                     " (use none, carrier or lan)");
    }
}

const char* DesktopDevice::OverrideValue() const {
    return m_OverrideVariable.empty() ? nullptr : std::getenv(m_OverrideVariable.c_str());
}

std::optional<Reachability> DesktopDevice::ParseOverride(const char* value) {
    if (!value) return std::nullopt;
    const std::string_view v(value);
    if (v == "none") return Reachability::NotReachable;
    if (v == "carrier") return Reachability::CarrierDataNetwork;
    if (v == "lan") return Reachability::LocalAreaNetwork;
    return std::nullopt;
}

Reachability DesktopDevice::InternetReachability() const {
    // The variable is read again on each call. Carrier data can come only from here: the route
    // table tells just connected from not connected.
    if (const auto forced = ParseOverride(OverrideValue())) return *forced;
    return HasDefaultRoute() ? Reachability::LocalAreaNetwork : Reachability::NotReachable;
}

bool DesktopDevice::HasDefaultRoute() const {
    std::ifstream in(m_RouteFile);
    // The kernel's column order, unless the header says otherwise.
    std::size_t ifaceCol = 0, destCol = 1, flagsCol = 3, maskCol = 7;
    std::string line;
    for (bool first = true; std::getline(in, line); first = false) {
        const std::vector<std::string> fields = Fields(line);
        if (first && !fields.empty() && fields[0] == "Iface") {
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (fields[i] == "Destination") destCol = i;
                if (fields[i] == "Flags") flagsCol = i;
                if (fields[i] == "Mask") maskCol = i;
            }
            continue;
        }
        if (fields.size() <= std::max({ifaceCol, destCol, flagsCol, maskCol})) continue;
        const auto dest = ParseHex(fields[destCol]);
        const auto mask = ParseHex(fields[maskCol]);
        const auto flags = ParseHex(fields[flagsCol]);
        // A default route has destination and mask both zero. An unparsed field is an empty
        // optional, which compares unequal to 0, so a malformed row is skipped too. Flags 0003
        // pass because the RTF_UP bit (1) is set.
        if (dest != 0u || mask != 0u || !flags || (*flags & RTF_UP) == 0) continue;
        if (InterfaceUp(fields[ifaceCol])) return true;
    }
    return false;
}

bool DesktopDevice::InterfaceUp(const std::string& name) const {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        return false;
    }
    // The kernel keeps a route when the cable is pulled, so the interface's own state decides.
    // Without sysfs the route's up flag is all there is to go on.
    const std::filesystem::path dir = m_NetClassDir / name;
    // An unreadable flags file gives no value and leaves the decision to operstate; 0x1002 has the
    // IFF_UP bit (1) clear and ends the check here.
    if (const auto flags = ParseHex(FirstWord(dir / "flags")); flags && (*flags & IFF_UP) == 0) {
        return false;
    }
    const std::string state = FirstWord(dir / "operstate");
    // Loopback, tunnels and VPNs report "unknown" while working.
    return state.empty() || state == "up" || state == "unknown";
}

LocalDateTime DesktopDevice::Now() const {
    return LocalNow();
}

LocalDateTime DesktopDevice::LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime t;
    // tm counts years from 1900 and months and days of the year from 0, but days of the month from
    // 1: 1 March 2026 arrives as 126, 2, 59 and 1.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.dayOfYear = local.tm_yday + 1;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return t;
}

bool DesktopDevice::IsOpenableUrl(std::string_view url) {
    std::size_t schemeEnd = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeEnd = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeEnd = 7;
    } else {
        return false;
    }
    // The size test guards the index after it. When the scheme is followed at once by the end, a
    // path, a query or a fragment, the URL names no host.
    if (url.size() == schemeEnd || url[schemeEnd] == '/' || url[schemeEnd] == '?' ||
        url[schemeEnd] == '#') {
        return false;
    }
    // The URL goes to another program; spaces and control characters have no place in it.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, or a byte from 0x80 up could be negative and be refused as if it were a
        // control character.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    // Checked before the browser switch, so a run without a browser refuses the same URLs. Past
    // this point the URL holds no control characters, so the later messages can log it unescaped.
    if (!IsOpenableUrl(url)) {
        if (m_Log)
            m_Log->Write("device: refusing to open \"" + Printable(url) +
                         "\" (only http and https)");
        return false;
    }
    if (!m_BrowserEnabled) {
        if (m_Log) m_Log->Write("device: cannot open " + url + " (no browser in this run)");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        if (m_Log) m_Log->Write("device: cannot open " + url + " (" + SDL_GetError() + ")");
        return false;
    }
    return true;
}

}  // namespace kl
