#pragma once
// Registered content kept in its authored order: lowest place first, equal places by name, so
// the order never depends on which definition registered first (that is, on the link order).
#include <algorithm>
#include <memory>
#include <vector>

namespace cd::content {

// `placeAndName` gives an entry's (place, name), compared in that order.
template <class Entry, class Key>
void InsertInPlace(std::vector<std::unique_ptr<Entry>>& entries, std::unique_ptr<Entry> entry,
                   Key placeAndName) {
    auto before = [&](const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
        return placeAndName(*a) < placeAndName(*b);
    };
    entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, before),
                   std::move(entry));
}

}  // namespace cd::content
