// The first arena: a grassy ground under three ledges, hills and clouds behind.
#include "content/arenas/arena_list.h"

namespace cd::content {
namespace {

const ArenaRegistration kFirstArena{{
    .listPlace = 10,
    .name = "FirstArena",
    .layout = "first_arena_layout",
    .icon = "first_arena_icon",
}};

}  // namespace
}  // namespace cd::content
