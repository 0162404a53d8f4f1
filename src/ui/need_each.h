#pragma once
// Declares a list of links that must all be wired: an empty list, or a null in it, logs the
// field once.
//   NeedEach(links, "backButtons", backButtons);
#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/links.h"

namespace cd {

template <class T>
void NeedEach(eng::Links& links, std::string_view field, const std::vector<T*>& list) {
    const bool wired = !list.empty() && std::ranges::none_of(list, [](T* t) { return !t; });
    links.Need(field, wired ? list.front() : nullptr);
}

}  // namespace cd
