/*
 * Turns packets into bytes and back. Writing picks a Write overload by the variant's type and puts
 * a kind byte first, then the fields in a fixed order; Read switches on that byte and takes the
 * same fields in the same order, so the two must change together. Names and lists are cut to the
 * limits that reading enforces. The reader carries one failure flag through the whole packet, and
 * ReadPacket tests it at the end.
 */
#include "online/packet.h"

namespace cd::online {

namespace {

// These values go over the wire, so both machines must number them alike. None is 0, which is what
// a failed U8 gives, so a missing kind byte falls to the default case in Read.
enum Kind : std::uint8_t { kHello = 1, kRefuse, kInputs, kCheck, kBye };

struct Writer {
    std::vector<std::uint8_t> out;
    void U8(std::uint8_t v) { out.push_back(v); }
    void U32(std::uint32_t v) {
        // Lowest byte first, whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        U32(static_cast<std::uint32_t>(v));
        U32(static_cast<std::uint32_t>(v >> 32));
    }
    void Name(const std::string& s) {
        // A longer name is cut, not refused, so the length fits its byte and passes the limit in
        // Reader::Name.
        const std::size_t n = s.size() < kMaxName ? s.size() : kMaxName;
        U8(static_cast<std::uint8_t>(n));
        out.insert(out.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    }
};

// Every read checks what is left; one failed read fails the packet.
struct Reader {
    std::span<const std::uint8_t> in;
    std::size_t at = 0;
    bool ok = true;
    bool Take(std::size_t n) {
        // `at` never passes the end, so the subtraction cannot wrap, as `at + n` could. Once `ok`
        // is false it stays false, and later reads give 0 without moving.
        ok = ok && in.size() - at >= n;
        return ok;
    }
    std::uint8_t U8() { return Take(1) ? in[at++] : 0; }
    std::uint32_t U32() {
        if (!Take(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[at++]) << (8 * i);
        return v;
    }
    std::uint64_t U64() {
        // Read in a statement of its own: C++ does not fix the order in which the two operands of
        // | are evaluated, and the halves must be taken low first.
        const std::uint64_t low = U32();
        return low | static_cast<std::uint64_t>(U32()) << 32;
    }
    // Names are printable ASCII: they end up in logs and on screen.
    std::string Name() {
        const std::size_t n = U8();
        if (n > kMaxName || !Take(n)) return ok = false, std::string{};
        std::string s(in.begin() + static_cast<std::ptrdiff_t>(at),
                      in.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        // A byte from 0x80 up fails whether char is signed (it is negative) or unsigned (it is
        // above 0x7e).
        for (char c : s) ok = ok && c >= 0x20 && c < 0x7f;
        return s;
    }
    bool Done() const { return ok && at == in.size(); }
};

void Write(Writer& w, const Hello& h) {
    w.U8(kHello);
    w.Name(h.version);
    w.U64(h.seed);
    w.Name(h.fighter);
    w.Name(h.arena);
    const std::size_t n = h.perks.size() < kMaxPerks ? h.perks.size() : kMaxPerks;
    w.U8(static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) w.Name(h.perks[i]);
}
void Write(Writer& w, const Refuse& r) {
    w.U8(kRefuse);
    w.Name(r.reason);
}
void Write(Writer& w, const Inputs& p) {
    w.U8(kInputs);
    w.U32(p.sequence);
    w.U32(p.firstFrame);
    w.U32(p.ack);
    w.U32(p.sentMs);
    w.U32(p.echoMs);
    const std::size_t n =
        p.frames.size() < kMaxFramesInPacket ? p.frames.size() : kMaxFramesInPacket;
    w.U8(static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) w.U8(p.frames[i].bits);
}
void Write(Writer& w, const Check& c) {
    w.U8(kCheck);
    w.U32(c.frame);
    w.U64(c.value);
}
void Write(Writer& w, const Bye&) {
    w.U8(kBye);
}

std::optional<Packet> Read(Reader& r) {
    switch (r.U8()) {
        case kHello: {
            Hello h;
            h.version = r.Name();
            h.seed = r.U64();
            h.fighter = r.Name();
            h.arena = r.Name();
            const std::size_t n = r.U8();
            if (n > kMaxPerks) return std::nullopt;
            // Stops at the first failed read, so a short packet does not fill the list with empty
            // names.
            for (std::size_t i = 0; i < n && r.ok; ++i) h.perks.push_back(r.Name());
            // An empty arena passes here, because a guest sends none; Session::Settle tests the
            // host's.
            if (h.version.empty() || h.fighter.empty()) return std::nullopt;
            return h;
        }
        case kRefuse:
            return Refuse{r.Name()};
        case kInputs: {
            Inputs p;
            p.sequence = r.U32();
            p.firstFrame = r.U32();
            p.ack = r.U32();
            p.sentMs = r.U32();
            p.echoMs = r.U32();
            const std::size_t n = r.U8();
            if (n > kMaxFramesInPacket) return std::nullopt;
            // Frames past 2^31 would wrap the session's arithmetic; no match lasts that long.
            if (p.firstFrame > (1u << 31) || p.ack > (1u << 31)) return std::nullopt;
            for (std::size_t i = 0; i < n && r.ok; ++i) {
                const std::uint8_t bits = r.U8();
                // With seven input bits in use, this refuses a byte with 0x80 set.
                if (bits & ~kAllInputBits) return std::nullopt;
                p.frames.push_back({bits});
            }
            return p;
        }
        case kCheck: {
            Check c;
            c.frame = r.U32();
            c.value = r.U64();
            return c;
        }
        case kBye:
            return Bye{};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::vector<std::uint8_t> WritePacket(const Packet& packet) {
    Writer w;
    std::visit([&](const auto& p) { Write(w, p); }, packet);
    // A member is not moved by a plain return, so without std::move the bytes would be copied.
    return std::move(w.out);
}

std::optional<Packet> ReadPacket(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > kMaxPacketBytes) return std::nullopt;
    Reader r{bytes};
    std::optional<Packet> packet = Read(r);
    // Leftover bytes fail the packet too: a Bye is one byte, and a Bye followed by another byte is
    // refused.
    if (!packet || !r.Done()) return std::nullopt;
    return packet;
}

}  // namespace cd::online
