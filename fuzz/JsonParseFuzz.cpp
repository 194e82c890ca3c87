// The engine's JSON reader against nlohmann's parser, with and without comments: for any text both give the
// same value of the same types, or both throw the same message.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/io/JsonParse.h"

namespace {

using Json = nlohmann::json;

bool Same(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !Same(ia.value(), ib.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

void Compare(const std::string& text, bool comments) {
    std::string expectedError, actualError;
    Json expected, actual;
    try {
        expected = Json::parse(text, nullptr, true, comments);
    } catch (const Json::exception& e) {
        expectedError = e.what();
    }
    try {
        actual = engine::ParseJson(text, comments);
    } catch (const Json::exception& e) {
        actualError = e.what();
    }
    if (actualError != expectedError) fuzz::Broken("the reader fails differently from nlohmann's parser");
    if (!Same(actual, expected)) fuzz::Broken("the reader reads a different value from nlohmann's parser");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    Compare(text, true);
    Compare(text, false);
    return 0;
}
