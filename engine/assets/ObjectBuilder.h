// ObjectBuilder.h — reads scene and template files into plans and makes GameObjects from them.
//
// Building runs in two passes inside the caller's batch: every object and component of the file is made first,
// then the fields are read, so references ({"ref": id}) may point forward. A ContentError in either pass
// destroys what was made (nothing was awoken yet) and propagates.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetFile.h"

namespace engine {

class AssetDatabase;
class GameObject;
class Runtime;
class Scene;
class Transform;

namespace detail {

// Parses and checks a file's text. `loadTemplate` gives the plan of a nested "template" path.
std::shared_ptr<AssetFile> CompileObjectFile(
    std::string path, nlohmann::json doc,
    const std::function<std::shared_ptr<const AssetFile>(const std::string& templatePath, const std::string& where)>&
        loadTemplate);

class ObjectBuilder {
public:
    ObjectBuilder(Runtime& runtime, AssetDatabase& database);
    ~ObjectBuilder();

    // The file's roots, at the root of `scene`. Must run inside a batch.
    std::vector<GameObject*> BuildScene(const std::shared_ptr<const AssetFile>& file, Scene& scene);
    // One instance of a template's single root under `parent` (or the active scene). Must run inside a batch.
    GameObject& BuildInstance(const std::shared_ptr<const AssetFile>& file, Transform* parent);

private:
    class Context;
    struct PendingRead;
    GameObject& Build(const ObjectPlan& plan, Transform* parent, Context& ctx);
    Context& NewContext(const std::shared_ptr<const AssetFile>& file);
    void ReadAll();
    void Abort();

    Runtime& _runtime;
    AssetDatabase& _database;
    std::vector<std::unique_ptr<Context>> _contexts;
    std::vector<PendingRead> _reads;
    std::vector<GameObject*> _made;  // roots made so far, for Abort
    Transform* _topParent = nullptr;
};

}  // namespace detail
}  // namespace engine
