/*
 * Parses typed addresses and keeps the joined ones in the settings, one number per slot. A dotted
 * address and its port are packed into 48 bits, which a double holds exactly; Ipv4 packs and
 * Unpack reverses it. Remember builds on Read: it loads the list, moves the address to the front
 * and writes the slots back together.
 */
#include "content/online/recent_addresses.h"

#include <algorithm>
#include <charconv>

#include "platform/settings.h"
#include "platform/stored_keys.h"

namespace cd::content {
namespace {

// Slots count from 0 in the code but from 1 in the stored key, so slot 0 ends in "1".
std::string Key(int i) {
    return stored::kRecentAddressPrefix + std::to_string(i + 1);
}

bool ReadNumber(std::string_view text, unsigned max, unsigned& out) {
    // Five characters are enough for 65535 and keep the value far from overflowing.
    if (text.empty() || text.size() > 5) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing characters: "80a" parses as 80 but stops before the "a".
    return ec == std::errc{} && end == text.data() + text.size() && out <= max;
}

// The address as a.b.c.d, packed; nothing for a name.
std::optional<std::uint32_t> Ipv4(std::string_view host) {
    std::uint32_t packed = 0;
    for (int part = 0; part < 4; ++part) {
        // The last part runs to the end of the text, so a fifth part such as "1.2.3.4.5" leaves
        // "4.5" and fails as a number.
        const std::size_t dot = part < 3 ? host.find('.') : host.size();
        unsigned byte = 0;
        if (dot == std::string_view::npos || !ReadNumber(host.substr(0, dot), 255, byte))
            return std::nullopt;
        packed = packed << 8 | byte;
        // On the last part dot + 1 is one past the end, so it is capped at what is left.
        host.remove_prefix(std::min(host.size(), dot + 1));
        if (part < 3 && host.empty()) return std::nullopt;
    }
    return packed;
}

std::optional<Address> Unpack(double stored) {
    // Written as a negated range so that NaN is refused too.
    if (!(stored >= 1 && stored < 281474976710656.0)) return std::nullopt;  // 2^48
    const auto v = static_cast<std::uint64_t>(stored);
    const auto ip = static_cast<std::uint32_t>(v >> 16);
    const auto port = static_cast<std::uint16_t>(v & 0xffff);
    if (port == 0) return std::nullopt;
    return Address{std::to_string(ip >> 24) + "." + std::to_string(ip >> 16 & 255) + "." +
                       std::to_string(ip >> 8 & 255) + "." + std::to_string(ip & 255),
                   port};
}

}  // namespace

std::optional<Address> ReadAddress(std::string_view text, std::uint16_t defaultPort) {
    Address a;
    const std::size_t colon = text.rfind(':');
    unsigned port = defaultPort;
    if (colon != std::string_view::npos) {
        // A colon with nothing after it is refused; it does not fall back to the default port.
        if (!ReadNumber(text.substr(colon + 1), 65535, port) || port == 0) return std::nullopt;
        text = text.substr(0, colon);
    }
    const bool fits =
        !text.empty() && text.size() <= 253 && std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                   c == '.' || c == '-';
        });
    if (!fits) return std::nullopt;
    a.host = std::string(text);
    a.port = static_cast<std::uint16_t>(port);
    return a;
}

std::vector<Address> RecentAddresses::Read() {
    std::vector<Address> out;
    const eng::Settings& s = eng::Settings::Instance();
    for (int i = 0; i < kKept; ++i)
        if (auto a = Unpack(s.GetDouble(Key(i)));
            a && std::find(out.begin(), out.end(), *a) == out.end())
            out.push_back(*a);
    return out;
}

void RecentAddresses::Remember(const Address& address) {
    const std::optional<std::uint32_t> ip = Ipv4(address.host);
    if (!ip) return;
    std::vector<Address> list = Read();
    // The stored text of a.b.c.d is its canonical form: "010.0.0.1" is 10.0.0.1.
    const Address canonical = *Unpack(static_cast<double>(std::uint64_t{*ip} << 16 | address.port));
    // Erased before the insert, so joining a known address again moves it instead of listing it
    // twice.
    std::erase(list, canonical);
    list.insert(list.begin(), canonical);
    if (list.size() > kKept) list.resize(kKept);
    std::vector<eng::Settings::Change> changes;
    std::vector<std::string> keys;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) keys.push_back(Key(i));
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Every host in the list was written by Unpack, so Ipv4 reads it back without failing.
        const std::uint32_t packed = *Ipv4(list[i].host);
        changes.push_back(
            {keys[i], static_cast<double>(std::uint64_t{packed} << 16 | list[i].port)});
    }
    eng::Settings::Instance().SetTogether(changes);
}

}  // namespace cd::content
