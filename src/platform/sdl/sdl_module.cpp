/*
 * Holds bare pointers in registration order and deletes none, so a module must outlive the last
 * ForEachModule call.
 */
#include "platform/sdl/sdl_module.h"

#include <vector>

namespace eng::sdl {
namespace {
std::vector<Module*>& Modules() {
    static std::vector<Module*> modules;
    return modules;
}
}  // namespace

void AddModule(Module& module) {
    Modules().push_back(&module);
}

void ForEachModule(void (*call)(Module&)) {
    for (Module* m : Modules()) call(*m);
}

}  // namespace eng::sdl
