/*
 * Looks up packaged text by name in a table copied on first use, with a layer of overrides
 * consulted first.
 */
#include "platform/resources.h"

#include <map>

#include "platform/resources_table.h"

namespace eng::Resources {
namespace {

struct Store {
    std::map<std::string, std::string, std::less<>> embedded;
    std::map<std::string, std::optional<std::string>, std::less<>> overrides;
    Store() {
        for (auto& [name, text] : detail::Embedded()) embedded.emplace(name, text);
    }
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

const std::string* Find(std::string_view name) {
    Store& s = TheStore();
    // An override without text ends the search with nullptr, hiding the embedded entry. A pointer
    // to override text lasts until that name is overridden again or the overrides are cleared.
    if (auto o = s.overrides.find(name); o != s.overrides.end())
        return o->second ? &*o->second : nullptr;
    auto e = s.embedded.find(name);
    return e == s.embedded.end() ? nullptr : &e->second;
}

void Override(std::string_view name, std::optional<std::string> text) {
    TheStore().overrides.insert_or_assign(std::string(name), std::move(text));
}

void ClearOverrides() {
    TheStore().overrides.clear();
}

}  // namespace eng::Resources
