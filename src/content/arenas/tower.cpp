// The tower top: a short floor, steps out to two battlements and a crown ledge, castle
// towers behind.
#include "content/arenas/arena_list.h"

namespace cd::content {
namespace {

const ArenaRegistration kTower{{
    .listPlace = 30,
    .name = "Tower",
    .layout = "tower_layout",
    .icon = "tower_icon",
}};

}  // namespace
}  // namespace cd::content
