#pragma once
// The pool a received supershot is drawn from, uniformly.
#include <vector>

#include "supershots/supershot_variable.h"

namespace cd {

struct SupershotStorage {
    std::vector<const SupershotTemplate*> supershots;
};

}  // namespace cd
