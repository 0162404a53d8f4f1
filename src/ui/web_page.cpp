/*
 * Opens a page and shows the notice on failure or hides it on success.
 */
#include "ui/web_page.h"

#include "platform/system.h"

namespace cd {

bool OpenWebPageOrTell(std::string_view url, eng::Entity* notice) {
    const bool opened = eng::OpenWebPage(url);
    if (notice) notice->SetActive(!opened);
    return opened;
}

}  // namespace cd
