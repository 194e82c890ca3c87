/*
 * Makes live GameObjects from a compiled template file, either directly from a Template or by
 * finding the file a live object came from. Both Instantiate overloads open a batch, let an
 * ObjectBuilder make the hierarchy, then adjust the root before the batch closes.
 */
#include "engine/assets/Template.h"

#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// Awake and OnEnable of everything made inside run when the outermost batch ends, also after an error.
class BatchScope {
public:
    explicit BatchScope(Runtime& runtime) : _runtime(runtime) { _runtime.BeginBatch(); }
    ~BatchScope() { _runtime.EndBatch(); }
    // A copy would call EndBatch a second time for one BeginBatch.
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    Runtime& _runtime;
};

Runtime& RuntimeFor(Transform* parent) {
    return parent ? parent->GetGameObject().GetRuntime() : Runtime::Current();
}

}  // namespace

Template::Template(std::shared_ptr<const detail::AssetFile> file) : _file(std::move(file)) {}
Template::~Template() = default;

const std::string& Template::AssetPath() const { return _file->path; }

const std::string& Template::RootName() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none = "GameObject";
    return _file->roots.empty() ? none : _file->roots[0].displayName;
}

GameObject& Instantiate(const Template& source, Transform* parent) {
    Runtime& runtime = RuntimeFor(parent);
    // Declared before the builder, so it is destroyed last. The root is renamed while the batch is
    // still open, so Awake already sees the "(Clone)" name.
    BatchScope batch(runtime);
    detail::ObjectBuilder builder(runtime, runtime.GetModule<AssetDatabase>());
    GameObject& made = builder.BuildInstance(source.File(), parent);
    made.SetName(made.Name() + "(Clone)");
    return made;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    Runtime& runtime = original.GetRuntime();
    AssetDatabase& database = runtime.GetModule<AssetDatabase>();
    auto file = database.InstanceSource(original);
    if (!file)
        throw std::invalid_argument("'" + original.Name() +
                                    "' was not made from a template, so it cannot be instantiated");
    // Opened only after the source file is found, so the throw above happens with nothing begun.
    BatchScope batch(runtime);
    detail::ObjectBuilder builder(runtime, database);
    GameObject& made = builder.BuildInstance(file, parent);
    const Transform& from = original.GetTransform();
    Transform& to = made.GetTransform();
    // The builder gave the root its authored pose, and these calls replace it with the original's
    // current local one.
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    made.SetName(original.Name() + "(Clone)");
    made.SetTag(original.Tag());
    made.SetLayer(original.Layer());
    made.SetActive(original.ActiveSelf());
    return made;
}

}  // namespace engine
