// AppearDelay.h — how long the win and lose screens wait for their items to pop in before going on.
#pragma once

#include "framework/ui/AppearAllItemsAnim.h"

namespace framework {

// The items' animation time in whole milliseconds (truncated). A short list gives a negative time
// (see AppearAllItemsAnim), which waits nothing.
inline int AppearDelayMilliseconds(const AppearAllItemsAnim& appear) {
    const int ms = static_cast<int>(appear.GetAnimationTime() * 1000.0f);
    return ms > 0 ? ms : 0;
}

}  // namespace framework
