/*
 * Checks the desktop device: the network state it reports, its local date and time, its quit flag
 * and which URLs it agrees to open. The fixture writes a fake routing table and interface state
 * files into a temporary directory and builds a device that reads those instead of the system's,
 * with a log the tests can look into. Tables of cases drive the routing rules, the environment
 * variable that overrides them, and the URL check.
 */
#include "platform/device/DesktopDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/device/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

// The game names its own variable; the engine must use whichever it is given.
constexpr const char* kVariable = "KL_TEST_NETWORK";

// The columns of /proc/net/route. Addresses are hexadecimal with their bytes last to first on a
// little-endian machine: 010200C0 is C0, 00, 02, 01, or 192, 0, 2 and 1.
constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// Default route via 192.0.2.1, and the local /24 behind it.
constexpr const char* kEth0Default =
    "eth0\t00000000\t010200C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
// Flags 0001 means up; the default route's 0003 adds the gateway bit. Mask 00FFFFFF, read last
// byte first, is 255, 255, 255, 0.
constexpr const char* kEth0Local = "eth0\t000200C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";

// One interface's state files; a field left empty means that file is not written.
struct Interface {
    std::string name;
    // Hexadecimal text whose lowest bit means up: 0x1003 is up, 0x1002 is not.
    std::string flags;
    std::string operstate;
};

// An ofstream does not create folders, so the parents are made first. The temporary stream closes
// at the end of its statement, so the file is complete before a device reads it.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class DesktopDeviceTest : public ::testing::Test {
protected:
    // A fake /proc/net/route (none when `route` is empty) and /sys/class/net.
    kl::DesktopDevice Device(const std::optional<std::string>& route,
                             const std::vector<Interface>& interfaces = {},
                             const std::string& variable = kVariable) {
        // No value and an empty string differ: the first writes no file, the second an empty one,
        // and the cases cover both.
        if (route) WriteText(RouteFile(), *route);
        for (const auto& i : interfaces) {
            if (!i.flags.empty()) WriteText(NetDir() / i.name / "flags", i.flags + "\n");
            if (!i.operstate.empty())
                WriteText(NetDir() / i.name / "operstate", i.operstate + "\n");
        }
        // The device also logs after it is built, as OpenUrl does, so it must not outlive the
        // fixture's log.
        return kl::DesktopDevice(&m_Log, variable, RouteFile(), NetDir());
    }
    fs::path RouteFile() const { return m_Dir / "route"; }
    fs::path NetDir() const { return m_Dir / "net"; }

    // Clears the variable, so a value set in the shell that runs the tests cannot decide a result.
    // The override tests put their values in through Set.
    kl::test::ScopedEnv m_NoOverride{kVariable, nullptr};
    kl::test::TempDir m_Dir;
    kl::Log m_Log{kl::Log::Sink{}};
};

struct RouteCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::optional<std::string> route;
    std::vector<Interface> interfaces;
    kl::Reachability expected;
};

// GoogleTest prints a case through this; without it, a failure would show the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const RouteCase& c) {
    return out << c.name;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RouteTableTest : public DesktopDeviceTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTableTest, DecidesReachability) {
    const auto& c = GetParam();
    EXPECT_EQ(Device(c.route, c.interfaces).InternetReachability(), c.expected);
}

const Interface kEth0Up{"eth0", "0x1003", "up"};
// The header is put in first, so Table({}) is a table with no routes.
std::string Table(std::initializer_list<const char*> lines) {
    std::string text = kHeader;
    for (const char* line : lines)
        text += line;
    return text;
}

using kl::Reachability;
// A route counts when it is up, its destination and mask are both zero, and its interface is not
// known to be down. Flags 0002 lack the up bit and mask 000000FF is not zero, so those rows fail.
// Missing state files or the state "unknown" do not rule a route out. One usable route is enough:
// with wlan0 down, the eth0 line after it still gives LocalAreaNetwork.
INSTANTIATE_TEST_SUITE_P(
    Cases, RouteTableTest,
    ::testing::Values(
        RouteCase{"DefaultRouteOnUpInterface",
                  Table({kEth0Default, kEth0Local}),
                  {kEth0Up},
                  Reachability::LocalAreaNetwork},
        RouteCase{"NoDefaultRoute", Table({kEth0Local}), {kEth0Up}, Reachability::NotReachable},
        RouteCase{"InterfaceAdministrativelyDown",
                  Table({kEth0Default}),
                  {{"eth0", "0x1002", "down"}},
                  Reachability::NotReachable},
        RouteCase{"CableUnplugged",
                  Table({kEth0Default}),
                  {{"eth0", "0x1003", "down"}},
                  Reachability::NotReachable},
        RouteCase{"RouteNotUp",
                  Table({"eth0\t00000000\t010200C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"}),
                  {kEth0Up},
                  Reachability::NotReachable},
        RouteCase{"ZeroDestinationWithMaskIsNotDefault",
                  Table({"eth0\t00000000\t010200C0\t0003\t0\t0\t100\t000000FF\t0\t0\t0\n"}),
                  {kEth0Up},
                  Reachability::NotReachable},
        RouteCase{"SecondDefaultRouteUp",
                  Table({"wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n",
                         kEth0Default}),
                  {{"wlan0", "0x1002", "down"}, kEth0Up},
                  Reachability::LocalAreaNetwork},
        RouteCase{"TunnelInUnknownState",
                  Table({"tun0\t00000000\t00000000\t0001\t0\t0\t50\t00000000\t0\t0\t0\n"}),
                  {{"tun0", "0x1091", "unknown"}},
                  Reachability::LocalAreaNetwork},
        RouteCase{"NoInterfaceStateTrustsTheRoute",
                  Table({kEth0Default}),
                  {},
                  Reachability::LocalAreaNetwork},
        RouteCase{"HeaderOnly", Table({}), {kEth0Up}, Reachability::NotReachable},
        RouteCase{"EmptyFile", std::string(), {kEth0Up}, Reachability::NotReachable},
        RouteCase{"Junk",
                  std::string("\x01\x02garbage\neth0 zz yy\n\n\t\t\n"),
                  {kEth0Up},
                  Reachability::NotReachable},
        RouteCase{"NoRouteFile", std::nullopt, {kEth0Up}, Reachability::NotReachable}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return info.param.name; });

struct OverrideCase {
    const char* name;
    const char* value;
    // Chooses between a table that gives LocalAreaNetwork and one that gives NotReachable.
    bool defaultRoute;
    Reachability expected;
    const char* logSays;
};

std::ostream& operator<<(std::ostream& out, const OverrideCase& c) {
    return out << c.name;
}

class NetworkOverrideTest : public DesktopDeviceTest,
                            public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(NetworkOverrideTest, WinsOverTheRouteTableWhenKnown) {
    const auto& c = GetParam();
    m_NoOverride.Set(c.value);
    const auto device = Device(Table({c.defaultRoute ? kEth0Default : kEth0Local}), {kEth0Up});
    EXPECT_EQ(device.InternetReachability(), c.expected);
    // One line in total for building the device and asking it once.
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_NE(m_Log.Lines()[0].find(c.logSays), std::string::npos) << m_Log.Lines()[0];
    EXPECT_NE(m_Log.Lines()[0].find(std::string(kVariable) + "=" + c.value), std::string::npos);
}

// Each forced row is paired with a table that would give a different answer, so a pass proves that
// the variable won. Values are matched exactly: "wifi" and "NONE" are logged as ignored and the
// routing table decides.
INSTANTIATE_TEST_SUITE_P(
    Values, NetworkOverrideTest,
    ::testing::Values(
        OverrideCase{"None", "none", true, Reachability::NotReachable, "forced"},
        OverrideCase{"Carrier", "carrier", true, Reachability::CarrierDataNetwork, "forced"},
        OverrideCase{"Lan", "lan", false, Reachability::LocalAreaNetwork, "forced"},
        OverrideCase{"UnknownWithRoute", "wifi", true, Reachability::LocalAreaNetwork, "ignoring"},
        OverrideCase{"UnknownWithoutRoute", "wifi", false, Reachability::NotReachable, "ignoring"},
        OverrideCase{"CaseMatters", "NONE", true, Reachability::LocalAreaNetwork, "ignoring"},
        OverrideCase{"Empty", "", true, Reachability::LocalAreaNetwork, "ignoring"}),
    [](const ::testing::TestParamInfo<OverrideCase>& info) { return info.param.name; });

// An unset variable is not an unknown value: building the device logs nothing.
TEST_F(DesktopDeviceTest, UnsetOverrideSaysNothing) {
    Device(Table({kEth0Default}), {kEth0Up});
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(DesktopDeviceTest, OnlyTheNamedVariableOverrides) {
    m_NoOverride.Set("none");  // set, but not the variable these devices are given
    const kl::test::ScopedEnv unset("KL_OTHER_NETWORK", nullptr);
    // Both runs expect the routing table's answer and no log line, although kVariable holds a
    // value that would force NotReachable.
    for (const std::string variable : {"", "KL_OTHER_NETWORK"}) {
        const auto device = Device(Table({kEth0Default}), {kEth0Up}, variable);
        EXPECT_EQ(device.InternetReachability(), Reachability::LocalAreaNetwork) << variable;
    }
    EXPECT_TRUE(m_Log.Lines().empty());
}

// The Gregorian rule: 2024 and 2000 are leap years, 2100 is not.
bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The real clock cannot be compared with a fixed value, so this checks ranges and that the fields
// agree with each other.
TEST_F(DesktopDeviceTest, NowGivesAPlausibleLocalDate) {
    const kl::LocalDateTime now = Device(std::nullopt).Now();
    EXPECT_GE(now.year, 2024);
    EXPECT_LE(now.year, 2200);
    // These two stop the test on failure, because the month is used as an index into kDays below.
    ASSERT_GE(now.month, 1);
    ASSERT_LE(now.month, 12);
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int daysInMonth = kDays[now.month - 1] + (now.month == 2 && IsLeap(now.year) ? 1 : 0);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, daysInMonth);
    // Adds the full months before this one: 1 March 2024 gives 1 + 31 + 28 + 1 = 61.
    int dayOfYear = now.day;
    for (int m = 1; m < now.month; ++m)
        dayOfYear += kDays[m - 1] + (m == 2 && IsLeap(now.year));
    EXPECT_EQ(now.dayOfYear, dayOfYear) << "day of the year counts from 1";
    EXPECT_GE(now.hour, 0);
    EXPECT_LE(now.hour, 23);
    EXPECT_GE(now.minute, 0);
    EXPECT_LE(now.minute, 59);
    EXPECT_GE(now.second, 0);
    // 60 leaves room for a leap second.
    EXPECT_LE(now.second, 60);
}

TEST_F(DesktopDeviceTest, QuitSetsTheFlag) {
    auto device = Device(std::nullopt);
    EXPECT_FALSE(device.QuitRequested());
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
}

struct UrlCase {
    const char* url;
    bool openable;
};

std::ostream& operator<<(std::ostream& out, const UrlCase& c) {
    return out << '"' << c.url << '"';
}

class OpenableUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(OpenableUrlTest, OnlyWebUrls) {
    EXPECT_EQ(kl::DesktopDevice::IsOpenableUrl(GetParam().url), GetParam().openable);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, OpenableUrlTest,
    ::testing::Values(UrlCase{"https://example.com/store?id=1#top", true},
                      UrlCase{"http://example.com", true}, UrlCase{"HTTPS://Example.com", true},
                      UrlCase{"https://", false}, UrlCase{"http:///path", false},
                      UrlCase{"http:/example.com", false}, UrlCase{"httpx://example.com", false},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                      UrlCase{"ftp://example.com", false}, UrlCase{"example.com", false},
                      UrlCase{"", false}, UrlCase{"https://example.com/a b", false},
                      UrlCase{"https://example.com/\n--flag", false}));

// A line break copied from the URL would make one refusal look like two log entries.
TEST_F(DesktopDeviceTest, RefusedUrlIsLoggedOnOneLine) {
    auto device = Device(std::nullopt);
    device.OpenUrl("file:///etc/passwd\nsecond line");
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    const std::string& line = m_Log.Lines()[0];
    EXPECT_NE(line.find("file:///etc/passwd"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

// With the browser off nothing opens: the caller is told so (it shows the address) and the log
// says why, for a web address and for a refused one alike.
TEST_F(DesktopDeviceTest, WithTheBrowserOffNothingOpensAndTheLogSaysSo) {
    auto device = Device(std::nullopt);
    device.SetBrowserEnabled(false);
    EXPECT_FALSE(device.OpenUrl("https://example.com/store?id=1"));
    EXPECT_FALSE(device.OpenUrl("file:///etc/passwd"));
    ASSERT_EQ(m_Log.Lines().size(), 2u);
    EXPECT_EQ(m_Log.Lines()[0],
              "device: cannot open https://example.com/store?id=1 (no browser in this run)");
    // The refused address keeps its own message, so the log still tells a bad URL from a browser
    // that is switched off.
    EXPECT_NE(m_Log.Lines()[1].find("refusing"), std::string::npos) << m_Log.Lines()[1];
}

}  // namespace
