// SingletonDataAsset.h — lazy single-instance access to a data asset kept at the resource path of its type's
// short name ("GameSettings"). Without such an asset it is a fresh, empty instance that is never saved.
//
//   class WheelSettings final : public framework::SingletonDataAsset<WheelSettings> { ... };
//   WheelSettings::Instance().spins
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/Resources.h"
#include "engine/core/DataAsset.h"
#include "engine/di/TypeName.h"
#include "framework/infrastructure/SearchableItemInfo.h"

namespace framework {

template <class T>
class SingletonDataAsset : public engine::DataAsset {
public:
    static constexpr std::string_view DirectoryAssetsPath = "Assets/Resources";

    static T& Instance() {
        if (T* cached = _instance.Get()) return *cached;
        T* found = engine::Resources::Load<T>(FileAssetPath());
        if (!found) {
            _fresh = std::make_unique<T>();
            found = _fresh.get();
        }
        _instance = found;
        return *found;
    }

    // The resource path: the type's short name.
    static const std::string& FileAssetPath() {
        static const std::string path =
            SearchableItemInfo::ShortName(engine::di::TypeName(std::type_index(typeid(T))));
        return path;
    }
    // The editor's file of the asset.
    static std::string FileAssetFullPath() {
        return std::string(DirectoryAssetsPath) + "/" + FileAssetPath() + ".asset";
    }

protected:
    SingletonDataAsset() = default;

private:
    static inline engine::Ref<T> _instance;
    static inline std::unique_ptr<T> _fresh;
};

}  // namespace framework
