/*
 * Joins condition, file and line into one error message, logged before abort, which runs no
 * destructors.
 */
#include "platform/assert.h"

#include <cstdlib>
#include <string>

#include "platform/log.h"

namespace eng {

void AssertFailed(const char* condition, const char* file, int line) {
    Log::Error(std::string("check failed: ") + condition + " (" + file + ":" +
               std::to_string(line) + ")");
    std::abort();
}

}  // namespace eng
