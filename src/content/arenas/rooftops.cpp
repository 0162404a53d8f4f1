// The rooftops: two roofs over a gap with chimney ledges, a city skyline behind.
#include "content/arenas/arena_list.h"

namespace cd::content {
namespace {

const ArenaRegistration kRooftops{{
    .listPlace = 20,
    .name = "Rooftops",
    .layout = "rooftops_layout",
    .icon = "rooftops_icon",
}};

}  // namespace
}  // namespace cd::content
