// JsonAgreement.h — checks that the engine's JSON reader reads a text as nlohmann's parser does; shared by the
// reader's tests and its fuzz target.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/JsonParse.h"

namespace engine::testing {

// Equal values of equal types all the way down (nlohmann's == counts 1, 1u and 1.0 as equal).
inline bool SameJson(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !SameJson(ia.value(), ib.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameJson(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// Empty when ParseJson gives what nlohmann::json::parse gives (the same value, or an exception with the same
// message); else what differs.
inline std::string JsonDisagreement(const std::string& text, bool comments) {
    std::string expectedError, actualError;
    nlohmann::json expected, actual;
    try {
        expected = nlohmann::json::parse(text, nullptr, true, comments);
    } catch (const nlohmann::json::exception& e) {
        expectedError = e.what();
    }
    try {
        actual = ParseJson(text, comments);
    } catch (const nlohmann::json::exception& e) {
        actualError = e.what();
    }
    if (actualError != expectedError) return "fails with '" + actualError + "', nlohmann with '" + expectedError + "'";
    if (!SameJson(actual, expected)) return "reads " + actual.dump() + ", nlohmann " + expected.dump();
    return {};
}

}  // namespace engine::testing
