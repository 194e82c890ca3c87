/*
 * Turns scene and template JSON into live objects in two stages. CompileObjectFile checks a
 * document against the type registry and leaves a tree of plans that point into it, creating no
 * objects. ObjectBuilder then walks the plans: Build creates objects and components and queues
 * their field reads, and ReadAll runs the queue once the whole tree exists, so a reference may
 * name an object that comes later in the file. Each file being built gets its own Context, and
 * with it its own id space. If anything throws, Abort destroys what was made so far.
 */
#include "engine/assets/ObjectBuilder.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine::detail {

namespace {

// Deeper than any real scene; the bound keeps a hostile file from exhausting the stack (each level costs a frame
// and a copy of its path).
constexpr int kMaxNesting = 256;

std::string JoinPath(const std::string& base, std::string_view element) {
    std::string out = base;
    out += '/';
    out += element;
    return out;
}

// __cxa_demangle allocates its result with malloc, hence the free. When it fails, the raw type
// name is returned.
std::string Demangle(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

// Reads values that may not hold references while a file is compiled.
class CompileContext final : public ILoadContext {
public:
    explicit CompileContext(const std::string& file) : _file(file) {}
    Object* ResolveObject(const nlohmann::json&, const std::type_info&) override { Fail("not a reference here"); }
    std::string Where() const override { return _file + ": " + (_where.empty() ? "/" : _where); }
    // Remembers the old length so that Pop can cut the path back: at "/root", pushing "speed"
    // stores 5 and gives "/root/speed", and Pop resizes it to 5 characters.
    void Push(std::string_view e) override {
        _stack.push_back(_where.size());
        _where = JoinPath(_where, e);
    }
    void Pop() override {
        _where.resize(_stack.back());
        _stack.pop_back();
    }
    // Also drops pushes whose Pop was skipped by an exception, so the next value starts from a
    // known path.
    void Set(std::string where) {
        _where = std::move(where);
        _stack.clear();
    }

private:
    const std::string& _file;
    std::string _where;
    std::vector<std::size_t> _stack;
};

// Fills the AssetFile it is given in place. It keeps references to that file and to the loader
// callback, so both must outlive it.
class Compiler {
public:
    using LoadTemplate = std::function<std::shared_ptr<const AssetFile>(const std::string&, const std::string&)>;
    Compiler(AssetFile& file, const LoadTemplate& loadTemplate)
        : _file(file), _ctx(file.path), _loadTemplate(loadTemplate) {}

    void Run() {
        const auto& doc = _file.doc;
        if (!doc.is_object()) Fail("", "expected an object with \"objects\" or \"root\"");
        bool any = false;
        // nlohmann::json iterates object keys in sorted order, so "layers" is read before
        // "objects" and "root". Layer() relies on this to find names the file itself declares.
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const std::string& key = it.key();
            if (key == "objects") {
                if (!it->is_array()) Fail("/objects", "expected an array of objects");
                for (std::size_t i = 0; i < it->size(); ++i)
                    _file.roots.push_back(Object((*it)[i], "/objects/" + std::to_string(i), 0));
                any = true;
            } else if (key == "root") {
                _file.roots.push_back(Object(*it, "/root", 0));
                any = true;
            } else if (key == "layers") {
                ReadLayers(*it);
            } else if (key != "$comment") {
                Fail("/" + key, "unknown key '" + key + "'");
            }
        }
        // An empty "objects" array counts as given: it compiles to a file with no roots, which is
        // fine for a scene but refused as a template.
        if (!any) Fail("", "expected \"objects\" or \"root\"");
        if (doc.contains("objects") && doc.contains("root")) Fail("", "give \"objects\" or \"root\", not both");
    }

private:
    [[noreturn]] void Fail(const std::string& where, const std::string& message) {
        _ctx.Set(where);
        _ctx.Fail(message);
    }

    void ReadLayers(const nlohmann::json& j) {
        if (!j.is_object()) Fail("/layers", "expected { \"index\": \"name\" }");
        for (auto it = j.begin(); it != j.end(); ++it) {
            char* end = nullptr;
            long index = std::strtol(it.key().c_str(), &end, 10);
            // strtol gives 0 for an empty key, so that is tested on its own. "3a" leaves end at
            // the 'a', and a number too large for a long comes back as the nearest limit, outside
            // 0..31.
            if (it.key().empty() || *end || index < 0 || index > 31 || !it->is_string())
                Fail("/layers/" + it.key(), "a layer is an index 0..31 and a name");
            _file.layers.emplace_back(static_cast<int>(index), it->get<std::string>());
        }
    }

    const std::string& String(const nlohmann::json& j, const std::string& where) {
        if (!j.is_string()) Fail(where, "expected a string");
        return j.get_ref<const std::string&>();
    }

    // Points the context at the value first, so that a failure inside the codec names the right
    // place, and turns the JSON library's own exceptions into the same kind of message.
    template <class V>
    V Value(const nlohmann::json& j, const std::string& where) {
        _ctx.Set(where);
        V v{};
        try {
            FieldCodec<V>::Read(v, j, _ctx);
        } catch (const nlohmann::json::exception&) {
            _ctx.Fail("expected numbers");
        }
        return v;
    }

    int Layer(const nlohmann::json& j, const std::string& where) {
        if (j.is_number_integer()) {
            // The range is tested at 64 bits before narrowing. With a 32-bit int, 4294967299 would
            // otherwise turn into 3 and pass.
            const bool inRange = j.is_number_unsigned() ? j.get<std::uint64_t>() <= 31
                                                        : j.get<std::int64_t>() >= 0 && j.get<std::int64_t>() <= 31;
            if (!inRange) Fail(where, "a layer index is 0..31");
            return j.get<int>();
        }
        const std::string& name = String(j, where);
        // The file's own names come first because they reach GameObject through DefineLayer only
        // when the file is built, so NameToLayer may not know them yet.
        for (auto& [index, n] : _file.layers)
            if (n == name) return index;
        int v = GameObject::NameToLayer(name);
        if (v < 0) Fail(where, "unknown layer '" + name + "'");
        return v;
    }

    void Fields(ComponentPlan& c, const nlohmann::json& j) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type" || key == "enabled" || key == "guid" || key == "$comment") continue;
            const FieldInfo* f = c.type->FindField(key);
            if (!f) Fail(JoinPath(c.where, key), "unknown field '" + key + "' of " + c.type->name);
            // Stores pointers into the document instead of copies, so the document must stay
            // unchanged as long as the plans are used. The value's own type is not checked here
            // but when ReadAll reads it.
            c.fields.push_back({f, &key, &it.value()});
        }
    }

    ComponentPlan Component(const nlohmann::json& j, const std::string& where) {
        if (!j.is_object()) Fail(where, "expected a component { \"type\": ... }");
        // The const operator[] of nlohmann::json requires the key to exist, so contains has to
        // come first.
        if (!j.contains("type")) Fail(where, "a component needs \"type\"");
        const std::string& typeName = String(j["type"], where + "/type");
        ComponentPlan c;
        c.where = where;
        c.type = TypeRegistry::Instance().Find(typeName);
        if (!c.type) Fail(where + "/type", "unknown type '" + typeName + "'");
        // An exact match only: each object already has its transform, so this entry supplies
        // fields for it and adds no component. A subclass of Transform does not match and goes
        // through the component check.
        if (c.type->type == std::type_index(typeid(Transform))) {
            c.existingTransform = true;
        } else if (!c.type->IsComponent()) {
            Fail(where + "/type", "'" + typeName + "' is not a component type");
        }
        if (j.contains("enabled")) {
            if (!j["enabled"].is_boolean()) Fail(where + "/enabled", "expected a boolean");
            c.enabled = j["enabled"].get<bool>();
        }
        Fields(c, j);
        return c;
    }

    ObjectPlan Object(const nlohmann::json& j, const std::string& where, int depth) {
        if (!j.is_object()) Fail(where, "expected an object");
        // Roots are at depth 0, so depths 0 to 255 pass and a child at 256 is refused. Objects
        // inside a referenced template are not counted here.
        if (depth >= kMaxNesting)
            Fail(where, "objects nest deeper than " + std::to_string(kMaxNesting) + " levels of \"children\"");
        ++_file.objectCount;
        ObjectPlan o;
        o.where = where;
        // Handled ahead of the loop because "overrides" sorts before "template" and needs o.templ
        // to be set already.
        if (j.contains("template")) {
            std::string path = String(j["template"], where + "/template");
            // The second argument is the JSON location of the request, for the callback's
            // messages. The callback must throw when it has no file to give, as the result is used
            // at once.
            o.templ = _loadTemplate(path, where + "/template");
            if (o.templ->roots.size() != 1)
                Fail(where + "/template", "template '" + path + "' must have exactly one root object");
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const std::string at = JoinPath(where, key);
            const auto& v = it.value();
            if (key == "id") {
                o.id = String(v, at);
            } else if (key == "name") {
                o.name = String(v, at);
            } else if (key == "tag") {
                o.tag = String(v, at);
            } else if (key == "layer") {
                o.layer = Layer(v, at);
            } else if (key == "active") {
                if (!v.is_boolean()) Fail(at, "expected a boolean");
                o.active = v.get<bool>();
            } else if (key == "position") {
                o.position = Value<glm::vec3>(v, at);
            } else if (key == "rotation") {
                o.rotation = Value<glm::quat>(v, at);
            } else if (key == "scale") {
                o.scale = Value<glm::vec3>(v, at);
            } else if (key == "children") {
                if (!v.is_array()) Fail(at, "expected an array of objects");
                for (std::size_t i = 0; i < v.size(); ++i)
                    o.children.push_back(Object(v[i], at + "/" + std::to_string(i), depth + 1));
            } else if (key == "components") {
                if (!v.is_array()) Fail(at, "expected an array of components");
                for (std::size_t i = 0; i < v.size(); ++i)
                    o.components.push_back(Component(v[i], at + "/" + std::to_string(i)));
            } else if (key == "overrides") {
                if (!o.templ) Fail(at, "\"overrides\" needs \"template\"");
                if (!v.is_object()) Fail(at, "expected { \"ns::Type\": { field: value } }");
                for (auto ov = v.begin(); ov != v.end(); ++ov) {
                    const std::string ovAt = JoinPath(at, ov.key());
                    ComponentPlan c;
                    c.where = ovAt;
                    c.type = TypeRegistry::Instance().Find(ov.key());
                    if (!c.type) Fail(ovAt, "unknown type '" + ov.key() + "'");
                    // The cast is needed because Build finds the component to override by trying
                    // it on the instance's components.
                    if (!c.type->cast || (!c.type->IsComponent() && c.type->type != std::type_index(typeid(Transform))))
                        Fail(ovAt, "'" + ov.key() + "' is not a component type");
                    if (!ov->is_object()) Fail(ovAt, "expected { field: value }");
                    c.existingTransform = c.type->type == std::type_index(typeid(Transform));
                    Fields(c, *ov);
                    o.overrides.push_back(std::move(c));
                }
            } else if (key != "template" && key != "$comment") {
                Fail(at, "unknown key '" + key + "'");
            }
        }
        // The entry's own name wins, then the template root's, which was settled when that file
        // was compiled. An unnamed entry whose template root is called "Alien" is shown as
        // "Alien"; with no template either, it becomes "GameObject".
        o.displayName = o.name ? *o.name : o.templ ? o.templ->roots[0].displayName : std::string("GameObject");
        return o;
    }

    AssetFile& _file;
    CompileContext _ctx;
    const LoadTemplate& _loadTemplate;
};

}  // namespace

std::shared_ptr<AssetFile> CompileObjectFile(
    std::string path, nlohmann::json doc,
    const std::function<std::shared_ptr<const AssetFile>(const std::string&, const std::string&)>& loadTemplate) {
    auto file = std::make_shared<AssetFile>();
    file->path = std::move(path);
    // The document must be in its final place before Run, since the plans point into file->doc.
    file->doc = std::move(doc);
    try {
        Compiler(*file, loadTemplate).Run();
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(file->path + ": /: malformed content (" + e.what() + ")");
    }
    return file;
}

// ---- building ----

// One file's id space while it is being built: {"ref": id} resolves to the objects made from this file.
class ObjectBuilder::Context final : public ILoadContext {
public:
    Context(AssetDatabase& database, std::shared_ptr<const AssetFile> file)
        : _database(database), _file(std::move(file)) {}

    const AssetFile& File() const { return *_file; }
    // emplace leaves the first object in place when the id is taken, and the second one is
    // reported at its own "/id". Ids need to be unique within one context only.
    void Define(const std::string& id, GameObject& object, const std::string& where) {
        if (!_ids.emplace(id, &object).second) {
            Set(where + "/id");
            Fail("duplicate id '" + id + "'");
        }
    }
    void Set(const std::string& where) {
        _where = where;
        _stack.clear();
    }

    // Accepts null, a bare id, {"asset": path} or {"ref": id} with optional "path" and
    // "component". The string "door" means the same as {"ref": "door"}. With {"ref": "door",
    // "path": "Handle", "component": "ns::Type"}, the lookup goes from the object to its child
    // Handle and then to the component on that child.
    Object* ResolveObject(const nlohmann::json& ref, const std::type_info& wanted) override {
        if (ref.is_null()) return nullptr;
        const nlohmann::json* id = nullptr;
        if (ref.is_string()) {
            id = &ref;
        } else if (ref.is_object() && ref.contains("asset")) {
            const auto& path = ref["asset"];
            if (!path.is_string()) Fail("\"asset\" takes a path");
            // Load pins by default, so an asset that a field refers to stays loaded for the
            // runtime's life, even after the object holding the field is gone.
            Object* asset = _database.Load(path.get_ref<const std::string&>());
            if (!asset) Fail("asset '" + path.get<std::string>() + "' not found");
            return asset;
        } else if (ref.is_object() && ref.contains("ref")) {
            id = &ref["ref"];
            for (auto it = ref.begin(); it != ref.end(); ++it)
                if (it.key() != "ref" && it.key() != "component" && it.key() != "path")
                    Fail("unknown key '" + it.key() + "' in a reference");
        } else {
            Fail("expected a reference {\"ref\": id} or {\"asset\": path}");
        }
        if (!id->is_string()) Fail("\"ref\" takes an object id");
        const std::string& name = id->get_ref<const std::string&>();
        auto found = _ids.find(name);
        if (found == _ids.end()) Fail("no object with id '" + name + "' in this file");
        GameObject* object = found->second;
        if (ref.is_object() && ref.contains("path")) {
            if (!ref["path"].is_string()) Fail("\"path\" takes a child path");
            const std::string& path = ref["path"].get_ref<const std::string&>();
            Transform* child = object->GetTransform().Find(path);
            if (!child) Fail("'" + name + "' has no child '" + path + "'");
            object = &child->GetGameObject();
        }
        const TypeInfo* type = nullptr;
        if (ref.is_object() && ref.contains("component")) {
            if (!ref["component"].is_string()) Fail("\"component\" takes a type name");
            const std::string& typeName = ref["component"].get_ref<const std::string&>();
            type = TypeRegistry::Instance().Find(typeName);
            if (!type || !type->cast) Fail("unknown component type '" + typeName + "'");
            Component* c = Find(*object, *type);
            if (!c) Fail("'" + name + "' has no " + typeName);
            // For a field that wants a GameObject, "component" acts as a check: the component must
            // be there, but the object is what is returned.
            if (wanted == typeid(GameObject)) return object;
            return c;
        }
        if (wanted == typeid(GameObject) || wanted == typeid(Object)) return object;
        if (wanted == typeid(Transform)) return &object->GetTransform();
        // No component was named, so the field's C++ type picks it. That takes a registered type
        // with a cast; otherwise the file has to name the component itself.
        type = TypeRegistry::Instance().Find(std::type_index(wanted));
        if (!type || !type->cast)
            Fail("a reference to a " + Demangle(wanted) + " names its component: {\"ref\": \"" + name +
                 "\", \"component\": \"ns::Type\"}");
        Component* c = Find(*object, *type);
        if (!c) Fail("'" + name + "' has no " + type->name);
        return c;
    }

    std::string Where() const override { return _file->path + ": " + (_where.empty() ? "/" : _where); }
    void Push(std::string_view e) override {
        _stack.push_back(_where.size());
        _where = JoinPath(_where, e);
    }
    void Pop() override {
        _where.resize(_stack.back());
        _stack.pop_back();
    }

    // Returns the first match in component order, so with two of the same type the second cannot
    // be reached this way. A match is whatever the cast accepts, and components about to be
    // destroyed are passed over.
    static Component* Find(GameObject& object, const TypeInfo& type) {
        for (auto& c : object.Components())
            if (!c->IsDestroyPending() && type.cast(c.get())) return c.get();
        return nullptr;
    }

private:
    AssetDatabase& _database;
    std::shared_ptr<const AssetFile> _file;
    std::unordered_map<std::string, GameObject*> _ids;
    std::string _where;
    std::vector<std::size_t> _stack;
};

// The plan pointer stays valid because ctx shares ownership of the file that holds the plan. An
// override therefore travels with the context of the file that wrote it, not with the template's.
struct ObjectBuilder::PendingRead {
    Ref<Component> component;  // a RectTransform taking over frees the transform it replaced
    void* self;
    const ComponentPlan* plan;
    Context* ctx;
};

ObjectBuilder::ObjectBuilder(Runtime& runtime, AssetDatabase& database) : _runtime(runtime), _database(database) {}
// Defaulted here because Context and PendingRead are complete types only in this file.
ObjectBuilder::~ObjectBuilder() = default;

// Contexts are allocated one by one, so the references held by queued reads survive growth of the
// vector.
ObjectBuilder::Context& ObjectBuilder::NewContext(const std::shared_ptr<const AssetFile>& file) {
    _contexts.push_back(std::make_unique<Context>(_database, file));
    return *_contexts.back();
}

namespace {
// Makes roots land in `scene` while it is built; the active scene is put back afterwards.
class ActiveSceneSwap {
public:
    ActiveSceneSwap(Runtime& runtime, Scene& scene) : _runtime(runtime), _previous(runtime.ActiveScene()) {
        _runtime.SetActiveScene(scene);
    }
    ~ActiveSceneSwap() {
        // The Ref reads null if the previous scene was destroyed during the build; then there is
        // nothing to put back.
        if (Scene* p = _previous.Get()) _runtime.SetActiveScene(*p);
    }
    ActiveSceneSwap(const ActiveSceneSwap&) = delete;
    ActiveSceneSwap& operator=(const ActiveSceneSwap&) = delete;

private:
    Runtime& _runtime;
    Ref<Scene> _previous;
};

// Touches only what the entry gives. For a template instance, the rest keeps the values its own
// root set.
void ApplyPose(GameObject& go, const ObjectPlan& plan) {
    Transform& t = go.GetTransform();
    if (plan.position) t.SetLocalPosition(*plan.position);
    if (plan.rotation) t.SetLocalRotation(*plan.rotation);
    if (plan.scale) t.SetLocalScale(*plan.scale);
    if (plan.tag) go.SetTag(*plan.tag);
    if (plan.layer) go.SetLayer(*plan.layer);
    if (plan.active) go.SetActive(*plan.active);
}
}  // namespace

// Builds depth first and only queues field values. A template entry recurses into that file's root
// with a new context, then applies its own name, id, components, pose and children to the object
// that comes back. Two instances of one template can thus use the same inner ids without clashing,
// while the entry's id belongs to the outer file.
GameObject& ObjectBuilder::Build(const ObjectPlan& plan, Transform* parent, Context& ctx) {
    GameObject* made = nullptr;
    if (plan.templ) {
        Context& inner = NewContext(plan.templ);
        made = &Build(plan.templ->roots[0], parent, inner);
        if (plan.name) made->SetName(*plan.name);
    } else {
        made = &GameObject::Create(_runtime, plan.displayName, parent);
        // Only objects at the top of the build have _topParent as parent; deeper ones hang from an
        // object just made. A template used at the top is recorded by the inner call, which gets
        // the same parent.
        if (parent == _topParent) _made.push_back(made);
    }
    GameObject& go = *made;
    if (!plan.id.empty()) ctx.Define(plan.id, go, plan.where);

    for (const auto& c : plan.components) {
        if (c.existingTransform) {
            _reads.push_back({Ref<Component>(&go.GetTransform()), nullptr, &c, &ctx});
            continue;
        }
        Component& added = go.AddComponent(c.type->makeComponent());
        if (!c.enabled) added.SetEnabled(false);
        _reads.push_back({Ref<Component>(&added), nullptr, &c, &ctx});
    }
    // Comes after the components because adding one can replace the transform. The fields of an
    // "engine::Transform" entry are read later still, so they win over the pose keys.
    ApplyPose(go, plan);
    for (const auto& child : plan.children) Build(child, &go.GetTransform(), ctx);

    if (plan.templ) {
        // The instance's own fields are read first (they were queued first), the entry's overrides after.
        for (const auto& o : plan.overrides) {
            Component* target = o.existingTransform ? &go.GetTransform() : Context::Find(go, *o.type);
            if (!target) {
                ctx.Set(o.where);
                ctx.Fail("the instance of '" + plan.templ->path + "' has no " + o.type->name);
            }
            // Reads run in queue order, so if the template sets a field to 3 and the override says
            // 5, the component is first given 3 and ends with 5.
            _reads.push_back({Ref<Component>(target), nullptr, &o, &ctx});
        }
        _database.NoteInstance(go, plan.templ);
    }
    return go;
}

void ObjectBuilder::ReadAll() {
    for (auto& r : _reads) {
        Component* c = r.component.Get();
        // The component was destroyed after its read was queued, for example a transform that
        // another one replaced.
        if (!c) continue;
        const ComponentPlan& plan = *r.plan;
        // The field readers take a void pointer, so it must point at the registered type itself,
        // whose address inside the component can differ from that of the Component base.
        void* self = plan.type->cast(c);
        if (!self) {  // "engine::Transform" fields on an object whose transform was replaced by a subclass
            r.ctx->Set(plan.where);
            r.ctx->Fail("the object's transform is not a " + plan.type->name);
        }
        for (const auto& f : plan.fields) {
            // Set on each field restarts the path, so an error reads like
            // "/root/components/0/speed" whatever the previous read left behind.
            r.ctx->Set(plan.where);
            r.ctx->Push(*f.key);
            try {
                f.field->read(self, *f.value, *r.ctx);
            } catch (const nlohmann::json::exception& e) {
                r.ctx->Fail(std::string("malformed value (") + e.what() + ")");
            }
            r.ctx->Pop();
        }
    }
}

// Undoes a failed build, newest top object first, and drops queued reads that refer to its
// components. Layer names defined for the file stay defined.
void ObjectBuilder::Abort() {
    for (auto it = _made.rbegin(); it != _made.rend(); ++it) _runtime.DestroyNow(**it);
    _made.clear();
    _reads.clear();
}

std::vector<GameObject*> ObjectBuilder::BuildScene(const std::shared_ptr<const AssetFile>& file, Scene& scene) {
    for (auto& [index, name] : file->layers) GameObject::DefineLayer(index, name);
    _topParent = nullptr;
    try {
        // Inside the try block, so on an exception the previous scene is active again before Abort
        // runs.
        ActiveSceneSwap swap(_runtime, scene);
        Context& ctx = NewContext(file);
        for (const auto& root : file->roots) Build(root, nullptr, ctx);
        // Runs after all the roots are built, so a field in the first root can refer to an object
        // under the last.
        ReadAll();
    } catch (...) {
        Abort();
        throw;
    }
    _reads.clear();
    return std::move(_made);
}

GameObject& ObjectBuilder::BuildInstance(const std::shared_ptr<const AssetFile>& file, Transform* parent) {
    // The file may have been compiled as a scene, where any number of roots is allowed, so the
    // count is checked again here.
    if (file->roots.size() != 1) throw ContentError(file->path + ": /: a template has exactly one root object");
    for (auto& [index, name] : file->layers) GameObject::DefineLayer(index, name);
    GameObject* root = nullptr;
    _topParent = parent;
    try {
        Context& ctx = NewContext(file);
        root = &Build(file->roots[0], parent, ctx);
        ReadAll();
    } catch (...) {
        Abort();
        throw;
    }
    _reads.clear();
    // The instance now belongs to the caller. Left in _made, it would be destroyed by an Abort in
    // a later build with this builder.
    _made.clear();
    // When the root entry is itself a template instance, Build has already noted the inner file
    // for this object; this call follows with the file that was asked for.
    _database.NoteInstance(*root, file);
    return *root;
}

}  // namespace engine::detail
