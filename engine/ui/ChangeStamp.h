// ChangeStamp.h — stamps that tell a cached result that its source changed. They come from one counter, so
// a stamp noted from one object never matches another object that later takes its address.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

inline std::uint64_t NewChangeStamp() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace engine
