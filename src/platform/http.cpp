/*
 * Forwards posts to an atomically held function pointer, or answers status 0 while that pointer is
 * null.
 */
#include "platform/http.h"

namespace eng::Http {
namespace {
std::atomic<PostFn> transport{nullptr};
}  // namespace

Reply Post(const Request& request) {
    if (PostFn post = transport.load()) return post(request);
    return {0, "no network transport in this run"};
}

void Install(PostFn post) {
    transport.store(post);
}

}  // namespace eng::Http
