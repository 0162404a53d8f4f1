/*
 * Counts and logs each link that a Need check finds unset, and turns a component's runtime type
 * into readable text for that message.
 */
#include "platform/links.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/component.h"
#include "platform/log.h"

namespace eng {

std::string ComponentTypeName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it; on failure the
    // mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

void Links::Missing(std::string_view field) {
    ++missing_;
    Log::Error("missing link: entity '" + owner_.entity().name + "', component " +
               ComponentTypeName(owner_) + ", field '" + std::string(field) + "'");
}

}  // namespace eng
