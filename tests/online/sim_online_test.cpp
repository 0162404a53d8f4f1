// crate-duel-sim --host and --join: two simulator processes play one match and print the same
// match line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "faults/binary_run.h"
#include "online/lossy_relay.h"
#include "support/harness.h"

namespace {

TEST(SimOnline, HostAndGuestPrintTheSameMatchLine) {
    testing_support::TempDir host, guest, out;
    const std::string port = std::to_string(cd::testing_online::FreePort());
    const char* dir = std::getenv("CRATE_DUEL_BINARY_DIR");
    const std::string exe = std::string(dir ? dir : ".") + "/crate-duel-sim";
    auto command = [&](const testing_support::TempDir& home, const std::string& args,
                       const std::string& name) {
        return "env CRATE_DUEL_HOME='" + home.path().string() + "' timeout -s KILL 60 '" + exe +
               "' " + args + " --max-seconds 20 >'" + (out.path() / name).string() + "' 2>&1";
    };
    const std::string both = command(host, "--host " + port + " --seed 9", "host") + " & " +
                             command(guest, "--join 127.0.0.1:" + port, "guest") + "; wait";
    ASSERT_EQ(std::system(both.c_str()), 0);
    const std::string hostOut = faults::ReadText(out.path() / "host");
    const std::string guestOut = faults::ReadText(out.path() / "guest");
    const std::string hostLine = hostOut.substr(0, hostOut.find('\n'));
    EXPECT_NE(hostLine.find("\"match\": 1"), std::string::npos) << hostOut;
    EXPECT_EQ(hostLine, guestOut.substr(0, guestOut.find('\n'))) << guestOut;
}

}  // namespace
