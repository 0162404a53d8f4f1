/*
 * Scans the arguments in one pass. Each --host or --join has its address read, files a request for
 * the menu's start and is erased along with its value.
 */
#include "online_option.h"

#include <optional>

#include "content/online/online_window.h"
#include "content/online/recent_addresses.h"
#include "online/connector.h"

namespace cd {

bool TakeOnlineOption(std::vector<std::string>& args, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool host = args[i] == "--host";
        if (!host && args[i] != "--join") continue;
        // A next word that starts with "--" is taken as another option, so --host may stand
        // without a port.
        const bool valued = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
        if (!host && !valued) return error = "--join wants an address, as in 192.168.1.20", false;
        const std::string value = valued ? args[i + 1] : "";
        // A port alone is read as a local address's.
        const std::optional<content::Address> address =
            content::ReadAddress(host ? "localhost:" + value : value, online::kDefaultPort);
        if (!address || (host && value.find(':') != std::string::npos))
            return error = args[i] + " cannot use \"" + value + "\"", false;
        content::RequestOnlineAtStart({host, *address});
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i + (valued ? 2 : 1)));
        // The erase moved the next argument into slot i. At i = 0 the unsigned wrap is undone by
        // the loop's ++i.
        --i;
    }
    return true;
}

}  // namespace cd
