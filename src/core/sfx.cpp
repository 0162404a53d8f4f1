#include "core/sfx.h"

namespace cd {

void Sfx::Play(const std::string& group) {
    playedEvent.Raise(group);
}

}  // namespace cd
