// DataAsset.h — the base of authored data objects (settings, states, lists, events, variables).
// Loaded once from its file and shared: every reference to the file is the same object.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class DataAsset : public Object {
public:
    const std::string& Guid() const { return _guid; }
    void SetGuid(std::string guid) { _guid = std::move(guid); }
    // The asset's path inside assets/ (empty for assets made in code).
    const std::string& AssetPath() const { return _assetPath; }
    void SetAssetPath(std::string path) { _assetPath = std::move(path); }

    // Called once after the loader has filled the fields.
    virtual void OnLoaded() {}

private:
    std::string _guid;
    std::string _assetPath;
};

}  // namespace engine
