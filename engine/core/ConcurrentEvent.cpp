/*
 * Counts up atomically from 1, so concurrent callers get distinct ids.
 */
#include "engine/core/ConcurrentEvent.h"

namespace engine::detail {

long long NextConcurrentHandlerId() {
    static std::atomic<long long> next{0};
    return ++next;
}

}  // namespace engine::detail
