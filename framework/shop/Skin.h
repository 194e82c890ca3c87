// Skin.h — a skin the shop sells; its hash is its identity everywhere (save file, chosen skins). Hashes are
// unique over the whole catalogue.
#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

class Skin : public engine::DataAsset {
public:
    const std::string& Hash() const { return _hash; }
    void SetHash(std::string hash) { _hash = std::move(hash); }

    // This skin as a T; null, with the error "[Skin]: Type mismatch ", when it is another kind.
    template <class T>
    T* GetSkin() {
        if (auto* skin = dynamic_cast<T*>(this)) return skin;
        engine::Debug::LogError("[Skin]: Type mismatch ");
        return nullptr;
    }

    template <class D>
    static void DescribeFields(engine::TypeBuilder<D>& b) {
        b.template Field<std::string>("_hash", static_cast<std::string D::*>(&Skin::_hash));
    }
    static void Describe(engine::TypeBuilder<Skin>& b) {
        b.Name("framework::Skin");
        DescribeFields(b);
    }

private:
    std::string _hash;
};

}  // namespace framework
