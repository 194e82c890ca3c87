// The engine's JSON reader against nlohmann's parser, with and without comments: for any text both give the
// same value of the same types, or both throw the same message.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "tests/support/JsonAgreement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    for (const bool comments : {true, false})
        if (!engine::testing::JsonDisagreement(text, comments).empty())
            fuzz::Broken("the JSON reader disagrees with nlohmann's parser");
    return 0;
}
