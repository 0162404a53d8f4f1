// The canyon: high shelves over a short floor, red rocks and a low sun behind.
#include "content/arenas/arena_list.h"

namespace cd::content {
namespace {

const ArenaRegistration kCanyonArena{{
    .listPlace = 20,
    .name = "CanyonArena",
    .layout = "canyon_arena_layout",
    .icon = "canyon_arena_icon",
}};

}  // namespace
}  // namespace cd::content
