// EncryptionSettings.h — the key (32 ASCII characters) and initialisation vector (16 decimal digits) that the
// shipped SDK-key asset was enciphered with: "ToolkitDataFiles/EncryptionSettings", which the environment
// variables ALIENHUNT_SDK_KEYS_KEY and ALIENHUNT_SDK_KEYS_IV override. Neither value is ever logged.
#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace toolkit {

class EncryptionSettings final : public engine::DataAsset {
public:
    static constexpr const char* kPath = "ToolkitDataFiles/EncryptionSettings";
    static constexpr const char* kKeyVariable = "ALIENHUNT_SDK_KEYS_KEY";
    static constexpr const char* kIvVariable = "ALIENHUNT_SDK_KEYS_IV";

    std::string key;
    std::string iv;

    static void Describe(engine::TypeBuilder<EncryptionSettings>& b) {
        b.Name("toolkit::EncryptionSettings").Field("key", &EncryptionSettings::key).Field("iv", &EncryptionSettings::iv);
    }
};

}  // namespace toolkit
