// The packet reader: every kind reads back as written, and bytes that are not exactly one
// well-formed packet are refused whole.
#include "online/packet.h"

#include <gtest/gtest.h>

namespace cd::online {
namespace {

TEST(OnlinePacket, EveryKindReadsBackAsWritten) {
    // Hello and Inputs come twice, once filled and once with an empty string, list or run of
    // frames. Values such as 0xfeedfacecafebeef need all 64 bits, so a field cut to 32 would not
    // compare equal.
    const Packet packets[] = {
        Hello{"0.1", 0xfeedfacecafebeefull, "CrateKid", "SkyFort", {"Magnet", "Armour"}},
        Hello{"0.1", 1, "Brick", "", {}},
        Refuse{"versions differ"},
        Inputs{7, 100, 98, 12345, 12000, {{kJumpDown}, {0}, {kShoot | kSpawn}}},
        Inputs{1, 0, 0, 1, 0, {}},
        Check{600, 0x0123456789abcdefull},
        Bye{},
    };
    for (const Packet& p : packets) {
        const std::vector<std::uint8_t> bytes = WritePacket(p);
        const std::optional<Packet> read = ReadPacket(bytes);
        // This has to be an assert, because the next line dereferences the optional.
        ASSERT_TRUE(read) << "kind " << p.index();
        EXPECT_EQ(*read, p) << "kind " << p.index();
    }
}

std::vector<std::uint8_t> Bytes(const Packet& p) {
    return WritePacket(p);
}

TEST(OnlinePacket, RefusesWhatIsNotExactlyOnePacket) {
    const std::vector<std::uint8_t> inputs = Bytes(Inputs{1, 0, 0, 1, 0, {{kShoot}, {0}}});
    const std::vector<std::uint8_t> hello = Bytes(Hello{"0.1", 1, "Brick", "SkyFort", {}});
    // The helpers take the bytes by value, so each case damages its own copy and the two originals
    // stay whole for the next one.
    auto with = [](std::vector<std::uint8_t> b, std::size_t at, std::uint8_t v) {
        b.at(at) = v;
        return b;
    };
    // n must not exceed the size, or the unsigned subtraction wraps round.
    auto cut = [](std::vector<std::uint8_t> b, std::size_t n) {
        b.resize(b.size() - n);
        return b;
    };
    auto grown = [](std::vector<std::uint8_t> b) {
        b.push_back(0);
        return b;
    };
    // The fixed offsets follow the layout WritePacket produces and must move with it. Byte 0 is
    // the kind. In hello, byte 1 is the first string's length, raised here from 3 to 200, and byte
    // 2 is its first character. In inputs, byte 21 is the frame count and the last two bytes are
    // the two frames, so size() - 2 is the first frame.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"nothing", {}},
        {"an unknown kind", {0x42}},
        {"a kind of zero", {0}},
        {"inputs cut short", cut(inputs, 1)},
        {"inputs with a byte after them", grown(inputs)},
        {"a frame with an unknown bit", with(inputs, inputs.size() - 2, 0x80)},
        {"more frames than a packet holds", with(inputs, 21, kMaxFramesInPacket + 1)},
        {"a frame number past the cap", with(inputs, 8, 0xff)},
        {"a name longer than its bytes", with(hello, 1, 200)},
        {"a name with a control byte", with(hello, 2, '\n')},
        {"an empty version", Bytes(Hello{"", 1, "Brick", "", {}})},
        {"a check without its value", cut(Bytes(Check{60, 5}), 8)},
        {"a goodbye with a tail", grown(Bytes(Bye{}))},
        {"more than a packet's bytes", std::vector<std::uint8_t>(kMaxPacketBytes + 1, 5)},
    };
    for (const auto& c : cases) EXPECT_FALSE(ReadPacket(c.bytes)) << c.what;
}

}  // namespace
}  // namespace cd::online
