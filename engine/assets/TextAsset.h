// TextAsset.h — a text file of the assets folder (".txt"), loaded whole, e.g. enciphered keys a settings asset
// refers to with {"asset": "resources/ToolkitDataFiles/EncryptedKeys.txt"}.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class TextAsset final : public Object {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    const std::string& text() const { return _text; }

    // Makes the asset database read ".txt" files as text assets (process-wide; engine::RegisterTypes calls it).
    static void RegisterKind();

private:
    std::string _text;
};

}  // namespace engine
