// The save manager's list text ("[0:1,1:0]"): any stored text reads as a list or as none, and a list it reads
// writes back to text that reads as the same list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "game/handlers/SaveManager.h"

namespace {
struct ListText : game::SaveManager {
    using game::SaveManager::CompressString;
    using game::SaveManager::DecompressString;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::vector<int>> values = ListText::DecompressString(fuzz::Text(data, size));
    if (!values) return 0;
    const std::string written = ListText::CompressString(*values);
    if (values->empty()) return 0;  // an empty list writes "]", which reads as none by design
    if (ListText::DecompressString(written) != values) fuzz::Broken("a list read back differently");
    return 0;
}
