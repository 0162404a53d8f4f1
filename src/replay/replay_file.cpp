/*
 * Turns a Replay into the bytes of a replay file and back. Encode and Decode walk the same fields
 * in the same order, through a Writer that appends to a string and a Reader that eats from the
 * front of a view, so a change to WriteMatch or WriteRecord needs its twin in ReadMatch or
 * ReadRecords. Decode tests the magic, length, check sum and format before it reads the rest, and
 * hands back a Replay only if the whole input was used up. The bytes are put together by shifts,
 * so the host's byte order does not matter.
 */
#include "replay/replay_file.h"

#include <array>
#include <bit>

namespace cd::replay {

namespace {

constexpr std::string_view kMagic = "CDRP";
enum Tag : std::uint8_t {
    kStep = 0x40,
    kFrames = 0x41,
    kCheck = 0x42,
    kEnd = 0x43,
    kSaveMe = 0x44
};
// The three kind bits hold exactly the eight kinds, 0 to 7, so a decoded kind is in range without
// a test. A ninth kind would run into kEarlierBit and need a new layout.
constexpr std::uint8_t kEarlierBit = 0x08, kRightBit = 0x10, kUpdateBit = 0x20, kKindMask = 0x07;

struct Writer {
    std::string out;
    void U8(std::uint8_t v) { out.push_back(static_cast<char>(v)); }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Seven bits a byte, lowest first, with the top bit set while more follow. 300 (0x12c) gives
    // 0xac, then 0x02; 0 still gives one byte.
    void Var(std::uint32_t v) {
        for (; v >= 0x80; v >>= 7) U8(static_cast<std::uint8_t>(v | 0x80));
        U8(static_cast<std::uint8_t>(v));
    }
    void Str(std::string_view s) {
        // The length has one byte, so a longer string is cut to its first 255 bytes; the count and
        // the bytes that follow stay in step.
        s = s.substr(0, 255);
        U8(static_cast<std::uint8_t>(s.size()));
        out.append(s);
    }
};

// Every read checks what is left; the first failure sticks, so a caller checks once.
struct Reader {
    std::string_view in;
    bool ok = true;
    // Once ok is false it stays false, even for a later read that would fit.
    bool Need(std::size_t n) { return ok = ok && in.size() >= n; }
    std::uint8_t U8() {
        if (!Need(1)) return 0;
        const auto v = static_cast<std::uint8_t>(in[0]);
        in.remove_prefix(1);
        return v;
    }
    // Past the end, the missing bytes read as 0, so the result means something only while ok
    // holds.
    std::uint32_t U32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t{U8()} << (8 * i);
        return v;
    }
    // The inverse of Writer::Var: 0xac, 0x02 gives 0x2c + (2 << 7) = 300. It takes at most five
    // bytes. If the input ends midway, the missing byte reads as 0 and ends the number, with ok
    // already false.
    std::uint32_t Var() {
        std::uint32_t v = 0;
        for (int shift = 0; ok && shift < 35; shift += 7) {
            const std::uint8_t b = U8();
            // Four groups fill 28 bits, so the fifth byte has room for four more. The test also
            // refuses a continuation bit there, so no sixth byte is read.
            if (shift == 28 && b > 0x0f) break;  // more than 32 bits
            v |= std::uint32_t{b & 0x7fu} << shift;
            if (!(b & 0x80)) return v;
        }
        ok = false;
        return 0;
    }
    std::string Str() {
        const std::uint8_t n = U8();
        if (!Need(n)) return {};
        std::string s(in.substr(0, n));
        in.remove_prefix(n);
        return s;
    }
};

void WriteMatch(Writer& w, const MatchDescription& m) {
    w.U8(m.mode);
    w.U8(m.killsToWin);
    w.Str(m.leftFighter);
    w.Str(m.rightFighter);
    w.Str(m.place);
    for (const auto& perks : m.perks) {
        w.U8(static_cast<std::uint8_t>(perks.size()));
        for (const std::string& key : perks) w.Str(key);
    }
}

MatchDescription ReadMatch(Reader& r) {
    MatchDescription m;
    m.mode = r.U8();
    m.killsToWin = r.U8();
    m.leftFighter = r.Str();
    m.rightFighter = r.Str();
    m.place = r.Str();
    // Testing r.ok stops the loop at the first string that fails, rather than adding empty keys up
    // to the count.
    for (auto& perks : m.perks)
        for (std::uint8_t n = r.U8(); r.ok && n > 0; --n) perks.push_back(r.Str());
    return m;
}

void WriteRecord(Writer& w, const Record& rec) {
    switch (rec.type) {
        case Record::command:
            // A command is its tag alone, without an operand: the right side's shoot (3) raised in
            // the update is 3 | 0x10 | 0x20 = 0x33. With all bits set it is 0x3f, just below
            // kStep, which is how ReadRecords tells commands from the other tags.
            w.U8(static_cast<std::uint8_t>(rec.cmd.kind | (rec.cmd.earlier ? kEarlierBit : 0) |
                                           (rec.cmd.right ? kRightBit : 0) |
                                           (rec.cmd.inUpdate ? kUpdateBit : 0)));
            return;
        case Record::step:
            w.U8(kStep);
            w.U32(std::bit_cast<std::uint32_t>(rec.seconds));
            return;
        case Record::frames:
            w.U8(kFrames);
            w.Var(rec.value);
            return;
        case Record::check:
            w.U8(kCheck);
            w.U32(rec.value);
            return;
        case Record::saveMe:
            w.U8(kSaveMe);
            w.U8(static_cast<std::uint8_t>(rec.value));
            return;
    }
}

// The records up to the end tag; false when a record is malformed or the end is missing.
bool ReadRecords(Reader& r, std::vector<Record>& records) {
    while (r.ok) {
        const std::uint8_t tag = r.U8();
        if (!r.ok) return false;
        Record rec;
        if (tag < kStep) {
            rec.type = Record::command;
            // The values follow the order of Command's fields (kind, right, inUpdate, earlier),
            // not the order of the bits.
            rec.cmd = {static_cast<Command::Kind>(tag & kKindMask), (tag & kRightBit) != 0,
                       (tag & kUpdateBit) != 0, (tag & kEarlierBit) != 0};
        } else if (tag == kStep) {
            rec.type = Record::step;
            rec.seconds = std::bit_cast<float>(r.U32());
            // Written as a negated range because a comparison with NaN is false: "seconds < 0 ||
            // seconds > 1" would let it through.
            if (!(rec.seconds >= 0 && rec.seconds <= 1)) return false;  // NaN included
        } else if (tag == kFrames) {
            rec.type = Record::frames;
            rec.value = r.Var();
        } else if (tag == kCheck) {
            rec.type = Record::check;
            rec.value = r.U32();
        } else if (tag == kSaveMe) {
            rec.type = Record::saveMe;
            rec.value = r.U8();
            if (rec.value >= static_cast<std::uint32_t>(SaveMe::count)) return false;
        } else {
            // An unknown tag is refused, since the length of its operand is not known and the next
            // record could not be found. The end tag counts only as the last byte.
            return tag == kEnd && r.ok && r.in.empty();
        }
        // A record whose operand ran out is added too, but r.ok then ends the loop and the result
        // is false, so the list is of use only after true.
        records.push_back(rec);
    }
    return false;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    // Built once, at the first call: entry i is what eight single-bit steps make of the byte i, so
    // the loop below can take a whole byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes count. With the final inversion, empty input
    // gives 0.
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

std::string_view BuildVersion() {
    return CRATE_DUEL_VERSION;
}

std::string Encode(const Replay& replay) {
    Writer w;
    w.out.append(kMagic);
    w.U8(kFormat);
    w.Str(replay.build);
    for (std::uint32_t word : replay.random) w.U32(word);
    WriteMatch(w, replay.match);
    // The records go to a buffer of their own because their size is written before them.
    Writer body;
    for (const Record& rec : replay.records) WriteRecord(body, rec);
    body.U8(kEnd);
    w.U32(static_cast<std::uint32_t>(body.out.size()));
    w.out += body.out;
    w.U32(Crc32(w.out));
    // A member is not moved out on return by itself; without the move the whole file would be
    // copied.
    return std::move(w.out);
}

std::optional<Replay> Decode(std::string_view bytes, std::string& error) {
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        error = "not a replay file";
        return std::nullopt;
    }
    // Magic, format and check sum take 9 bytes. From here on, the subtraction below cannot wrap
    // and the format byte is there to read.
    if (bytes.size() < kMagic.size() + 1 + 4) {
        error = "the replay is cut short";
        return std::nullopt;
    }
    const std::string_view covered = bytes.substr(0, bytes.size() - 4);
    Reader crc{bytes.substr(covered.size())};
    if (crc.U32() != Crc32(covered)) {
        error = "the replay is damaged or cut short (its check sum does not match)";
        return std::nullopt;
    }
    Reader r{covered.substr(kMagic.size())};
    // Read after the check sum, so a damaged format byte is reported as damage and not as another
    // format.
    if (const std::uint8_t format = r.U8(); format != kFormat) {
        error = "the replay's format " + std::to_string(format) + " is not this game's (" +
                std::to_string(kFormat) + ")";
        return std::nullopt;
    }
    Replay replay;
    replay.build = r.Str();
    for (std::uint32_t& word : replay.random) word = r.U32();
    replay.match = ReadMatch(r);
    const std::uint32_t bodySize = r.U32();
    // The size must match what is left exactly, neither short nor over. On failure the half-filled
    // replay is dropped with this scope.
    if (!r.ok || bodySize != r.in.size() || !ReadRecords(r, replay.records)) {
        error = "the replay is damaged (its records do not read)";
        return std::nullopt;
    }
    return replay;
}

}  // namespace cd::replay
