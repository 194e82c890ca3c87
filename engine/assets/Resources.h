// Resources.h — assets loaded by path from <assets root>/resources/, like the usual engine's Resources folder.
//
//   auto* settings = engine::Resources::Load<game::GameSettings>("Settings/GameSettings");
//   auto* alien = engine::Resources::Load<engine::Template>("Humanoids/Alien");
//
// The path has no extension. A data asset is loaded once and keeps its identity: every Load of the same file
// returns the same object, which lives as long as the runtime's AssetDatabase.
#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/assets/Template.h"
#include "engine/core/Object.h"

namespace engine {

class Resources {
public:
    // The asset, or null when there is no such file or it is not a T (a simple miss logs nothing). A file whose
    // content is broken logs the ContentError and gives null.
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadObject(path));
    }
    static Object* LoadObject(std::string_view path);
};

}  // namespace engine
