// crate-duel-sim --host and --join: two simulator processes play one match and print the match
// line one process prints for the same seed and fighters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "faults/binary_run.h"
#include "online/lossy_relay.h"
#include "support/harness.h"

namespace {

TEST(SimOnline, HostAndGuestPrintTheOneProcessMatchLine) {
    // Each process gets a home directory of its own, so nothing one run stores can reach another.
    testing_support::TempDir host, guest, out;
    const std::string port = std::to_string(cd::testing_online::FreePort());
    const char* dir = std::getenv("CRATE_DUEL_BINARY_DIR");
    const std::string exe = std::string(dir ? dir : ".") + "/crate-duel-sim";
    // The kill after 60 seconds keeps a process that waits for a lost peer from hanging the test.
    auto command = [&](const testing_support::TempDir& home, const std::string& args,
                       const std::string& name) {
        return "env CRATE_DUEL_HOME='" + home.path().string() + "' timeout -s KILL 60 '" + exe +
               "' " + args + " >'" + (out.path() / name).string() + "' 2>&1";
    };
    // The host goes to the background so the guest can run beside it, and wait holds the shell
    // until the host has ended too, so both output files are complete when read. The guest is
    // given no seed, so a matching line shows it played the host's match.
    const std::string both =
        command(host, "--host " + port + " --seed 3 --bot plan", "host") + " & " +
        command(guest, "--join 127.0.0.1:" + port + " --bot plan", "guest") + "; wait";
    ASSERT_EQ(std::system(both.c_str()), 0);
    testing_support::TempDir alone;
    ASSERT_EQ(std::system(command(alone, "--seed 3 --bot plan", "alone").c_str()), 0);
    // With no newline, find returns npos and substr keeps the whole text.
    auto firstLine = [&](const char* name) {
        const std::string text = faults::ReadText(out.path() / name);
        return text.substr(0, text.find('\n'));
    };
    const std::string line = firstLine("alone");
    EXPECT_EQ(line.find("\"winner\": \"none\""), std::string::npos) << line;  // played to its end
    EXPECT_EQ(firstLine("host"), line);
    EXPECT_EQ(firstLine("guest"), line);
}

}  // namespace
