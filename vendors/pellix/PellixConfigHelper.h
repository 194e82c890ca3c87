// PellixConfigHelper.h — keeps the Pellix SDK's configuration document. Nothing fills it yet, so it reads as absent.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

namespace vendors {

class PellixConfigHelper {
public:
    PellixConfigHelper() = delete;

    static void UpdateConfig();
    // The document, or null while there is none.
    static std::shared_ptr<const nlohmann::json> GetJsonObject() { return _jObject; }

private:
    static inline std::shared_ptr<const nlohmann::json> _jObject;
};

}  // namespace vendors
