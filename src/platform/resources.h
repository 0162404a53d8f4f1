#pragma once
// Packaged text resources: the files under assets/, embedded in the binary at build time and
// named by their stem ("Localization" for assets/text/Localization.csv). Nothing is read from
// disk at run time, so an installed game cannot lose its tables.
#include <optional>
#include <string>
#include <string_view>

namespace eng::Resources {

// The resource of this name, or nullptr when there is none.
const std::string* Find(std::string_view name);

// Tests replace a resource (Override(name, text)) or hide it (Override(name, std::nullopt)).
void Override(std::string_view name, std::optional<std::string> text);
void ClearOverrides();

}  // namespace eng::Resources
