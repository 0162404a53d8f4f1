/*
 * Adds a line of orange text to a panel, hides it at once and returns its entity, so that the
 * caller can show it later.
 */
#include "content/screens/page_notice.h"

#include "content/art/palette.h"
#include "content/screens/kit/widgets.h"

namespace cd::content {

eng::Entity& PageNotice(eng::Entity& panel, eng::Vec2 at) {
    eng::Entity& notice = Kit::Rect(panel, "PageNotice", {.at = at, .size = {880, 40}});
    Kit::LocalisedLabel(notice, {.size = 26, .color = Palette::kOrange}, "web_page_failed",
                        "The page could not be opened (see the game's log)");
    notice.SetActive(false);
    return notice;
}

}  // namespace cd::content
