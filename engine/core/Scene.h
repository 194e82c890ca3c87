// Scene.h — an open scene: a named set of root objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A forward declaration is enough here because the destructor, which has to delete the roots, is
// defined in Scene.cpp.
class GameObject;

class Scene final : public Object {
public:
    // The name lives in the Object base, so it is set in the body and not in the initialiser list.
    Scene(std::string name, int buildIndex) : _buildIndex(buildIndex) { _name = std::move(name); }
    ~Scene() override;

    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    void SetLoaded(bool loaded) { _loaded = loaded; }
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return _roots; }
    std::size_t RootCount() const { return _roots.size(); }

private:
    friend class GameObject;
    friend class Runtime;
    friend class Transform;
    friend void DontDestroyOnLoad(GameObject& object);
    // Owning list: erasing an entry deletes that object. Outside code gets a const view, and the
    // friends above can edit the list directly.
    std::vector<std::unique_ptr<GameObject>> _roots;
    int _buildIndex;
    bool _loaded = true;
};

}  // namespace engine
