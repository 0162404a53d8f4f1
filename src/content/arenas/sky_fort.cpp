// The sky fort: no ground, two tower tops and floating ledges among the clouds.
#include "content/arenas/arena_list.h"

namespace cd::content {
namespace {

const ArenaRegistration kSkyFort{{
    .listPlace = 30,
    .name = "SkyFort",
    .layout = "sky_fort_layout",
    .icon = "sky_fort_icon",
}};

}  // namespace
}  // namespace cd::content
