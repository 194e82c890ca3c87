/*
 * Turns paths below an asset root into loaded objects, cached in _entries under the file's full
 * path. Load resolves the path, then LoadEntry picks the route: a registered loader for other
 * extensions, a data asset for JSON with a "type", or a Template around a compiled object file.
 * Reading fields and compiling templates both call back into the database for what they name, so
 * loads nest, and _compiling lists the object files in progress. An entry may hold an object, a
 * compiled file or both. Instances are recorded separately, to find the file they came from.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/assets/AssetFile.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/JsonParse.h"

namespace engine {

namespace {

// Built on first use, so a loader registered during static initialization finds the map ready.
std::map<std::string, AssetDatabase::KindLoader>& Kinds() {
    static std::map<std::string, AssetDatabase::KindLoader> kinds;
    return kinds;
}

// A data asset's fields may name other assets, never scene objects.
class DataAssetContext final : public ILoadContext {
public:
    DataAssetContext(AssetDatabase& database, const std::string& file) : _database(database), _file(file) {}
    // Goes back through Load, so reading one asset's fields can load further assets. A null
    // reference stays null, but a named asset that does not resolve is an error.
    Object* ResolveObject(const nlohmann::json& ref, const std::type_info&) override {
        if (ref.is_null()) return nullptr;
        if (!ref.is_object() || !ref.contains("asset")) Fail("a data asset can only refer to assets: {\"asset\": path}");
        if (!ref["asset"].is_string()) Fail("\"asset\" takes a path");
        const std::string& path = ref["asset"].get_ref<const std::string&>();
        Object* asset = _database.Load(path);
        if (!asset) Fail("asset '" + path + "' not found");
        return asset;
    }
    // In file "a.json", inside element 0 of "_markers", this gives "a.json: /_markers/0".
    std::string Where() const override {
        std::string w = _file + ": ";
        if (_path.empty()) return w + "/";
        for (auto& p : _path) w += "/" + p;
        return w;
    }
    void Push(std::string_view e) override { _path.emplace_back(e); }
    void Pop() override { _path.pop_back(); }

private:
    AssetDatabase& _database;
    const std::string& _file;
    std::vector<std::string> _path;
};

// Templates within templates, like objects within objects, are bounded so no file can exhaust the stack.
constexpr std::size_t kMaxTemplateNesting = 64;

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

nlohmann::json ReadJson(const std::filesystem::path& file, const std::string& relative) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw ContentError(relative + ": /: cannot read the file");
    // The file was opened at its end, so tellg is its size; a failed tellg gives -1, which max
    // keeps from becoming a huge unsigned length.
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw ContentError(relative + ": /: cannot read the file");
    try {
        return ParseJson(text, /*allowComments=*/true);
    } catch (const nlohmann::json::exception& e) {
        // A parse error, or a number beyond a double ("1e400").
        throw ContentError(relative + ": /: invalid JSON (" + e.what() + ")");
    }
}

}  // namespace

const std::filesystem::path& AssetDatabase::ShippedFolder() {
    static const std::filesystem::path folder(ALIENHUNT_ASSETS_DIR);
    return folder;
}

AssetDatabase::AssetDatabase(Runtime& runtime) : _runtime(runtime), _root(ShippedFolder()) {}

AssetDatabase::~AssetDatabase() {
    // Data assets may hold Refs to one another; none is used after this point.
    _instances.clear();
    _entries.clear();
}

AssetDatabase& AssetDatabase::Current() { return Runtime::Current().GetModule<AssetDatabase>(); }

void AssetDatabase::SetRoot(std::filesystem::path root) { Current().SetRootFolder(std::move(root)); }

void AssetDatabase::SetRootFolder(std::filesystem::path root) {
    _root = std::move(root);
    // Cached answers belong to the old root. Loaded entries can stay, since their keys include the
    // root they came from.
    _resolved.clear();
}

// Tries the path as given, then with ".json" added: "Door" in "templates" can become
// "templates/Door.json". Only hits are cached, so a file that was missing is looked for again on
// the next request.
std::optional<std::string> AssetDatabase::ResolveIn(std::string_view folder, std::string_view path) const {
    std::string request;
    request.reserve(folder.size() + path.size() + 1);
    request.append(folder);
    if (!folder.empty()) request += '/';
    request.append(path);
    if (auto it = _resolved.find(request); it != _resolved.end()) return it->second;
    // A path stays inside its folder ("../keyed/X" is not a resource).
    const std::filesystem::path inner = std::filesystem::path(path).lexically_normal();
    if (inner.empty() || inner.is_absolute() || *inner.begin() == "..") return std::nullopt;
    std::filesystem::path relative = std::filesystem::path(request).lexically_normal();
    std::filesystem::path found;
    if (IsFile(_root / relative)) {
        found = relative;
    } else {
        std::filesystem::path withJson = relative;
        // Appended, not substituted: "Door.v2" becomes "Door.v2.json".
        withJson += ".json";
        if (IsFile(_root / withJson)) found = withJson;
    }
    if (found.empty()) return std::nullopt;
    std::string out = found.generic_string();
    _resolved.emplace(std::move(request), out);
    return out;
}

std::optional<std::string> AssetDatabase::Resolve(std::string_view path) const {
    // The order is the precedence: the root itself comes first, and a name found in both
    // "templates" and "resources" gives the one in "templates".
    for (std::string_view folder : {"", "templates", "resources", "keyed"})
        if (auto found = ResolveIn(folder, path)) return found;
    return std::nullopt;
}

// Normalized, so different spellings of one path share an entry.
std::string AssetDatabase::Key(const std::string& relative) const {
    return (_root / relative).lexically_normal().string();
}

AssetDatabase::Entry* AssetDatabase::Find(const std::string& relative) {
    auto it = _entries.find(Key(relative));
    return it == _entries.end() ? nullptr : &it->second;
}

// Takes a path already resolved to a file and throws ContentError when its content cannot be used.
// An entry that has only a compiled file does not count as loaded here and gets its object further
// down.
AssetDatabase::Entry& AssetDatabase::LoadEntry(const std::string& relative) {
    const std::string key = Key(relative);
    if (auto it = _entries.find(key); it != _entries.end() && it->second.object) return it->second;

    const std::filesystem::path file = _root / relative;
    const std::string extension = std::filesystem::path(relative).extension().string();
    if (extension != ".json") {
        auto kind = Kinds().find(extension);
        if (kind == Kinds().end()) throw ContentError(relative + ": no loader for '" + extension + "' files");
        std::unique_ptr<Object> object = kind->second(file, relative);
        if (!object) throw ContentError(relative + ": could not be read");
        // The entry is made only after the loader has succeeded, so a failure leaves no empty
        // entry behind.
        Entry& e = _entries[key];
        e.object = std::move(object);
        return e;
    }

    if (auto it = _entries.find(key); it != _entries.end() && it->second.file) {
        // Compiled as a scene or template already: give it its Template object.
        if (it->second.file->roots.size() != 1)
            throw ContentError(relative + ": /: a template has exactly one root object");
        auto t = std::make_unique<Template>(it->second.file);
        t->SetName(std::filesystem::path(relative).stem().string());
        it->second.object = std::move(t);
        return it->second;
    }

    nlohmann::json doc = ReadJson(file, relative);
    if (doc.is_object() && doc.contains("type")) {
        const auto& typeJson = doc["type"];
        if (!typeJson.is_string()) throw ContentError(relative + ": /type: expected a type name");
        const std::string& typeName = typeJson.get_ref<const std::string&>();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type) throw ContentError(relative + ": /type: unknown type '" + typeName + "'");
        // A type without makeObject gives null, and the cast of null is null, so it ends in the
        // same error as a type that is not a data asset.
        std::unique_ptr<Object> object = type->makeObject ? type->makeObject() : nullptr;
        auto* asset = dynamic_cast<DataAsset*>(object.get());
        if (!asset) throw ContentError(relative + ": /type: '" + typeName + "' is not a data asset type");
        asset->SetName(std::filesystem::path(relative).stem().string());
        asset->SetAssetPath(relative);
        if (doc.contains("guid")) {
            if (!doc["guid"].is_string()) throw ContentError(relative + ": /guid: expected a string");
            asset->SetGuid(doc["guid"].get<std::string>());
        }
        // In the cache before its fields are read, so that assets naming each other find one another.
        Entry& e = _entries[key];
        e.object = std::move(object);
        // While the fields are read, a nested load can return this same asset. If A names B and B
        // names A, B receives A with its fields only partly read and before its OnLoaded has run.
        DataAssetContext ctx(*this, relative);
        try {
            for (auto it = doc.begin(); it != doc.end(); ++it) {
                const std::string& name = it.key();
                if (name == "type" || name == "guid" || name == "$comment") continue;
                ctx.Push(name);
                const FieldInfo* f = type->FindField(name);
                // A misspelt field name fails the load instead of being ignored.
                if (!f) ctx.Fail("unknown field '" + name + "' of " + type->name);
                try {
                    f->read(type->cast(asset), it.value(), ctx);
                } catch (const nlohmann::json::exception& ex) {
                    // Reported here because the field's name is still on the context's path, so
                    // the message can say where the bad value is.
                    ctx.Fail(std::string("malformed value (") + ex.what() + ")");
                }
                ctx.Pop();
            }
        } catch (...) {
            // Without this, the next Load would find the half-read asset in the cache and return
            // it as loaded.
            _entries.erase(key);
            throw;
        }
        _runtime.Guard([asset] { asset->OnLoaded(); });
        return _entries[key];
    }

    auto compiled = LoadObjectFile(relative);
    // An object file with several roots can still be compiled through LoadObjectFile; it just
    // cannot be served as a Template.
    if (compiled->roots.size() != 1) throw ContentError(relative + ": /: a template has exactly one root object");
    Entry& e = _entries[key];
    auto t = std::make_unique<Template>(compiled);
    t->SetName(std::filesystem::path(relative).stem().string());
    e.object = std::move(t);
    return e;
}

// Null means that no file matches the path; a file that is found but unusable throws. Pinning is
// one-way here: a later call without pin leaves an earlier pin in place.
Object* AssetDatabase::Load(std::string_view path, bool pin) {
    auto relative = Resolve(path);
    if (!relative) return nullptr;
    Entry& e = LoadEntry(*relative);
    if (pin) e.pinned = true;
    return e.object.get();
}

// Looks up the path from the root only, without searching the folders; the callback below runs
// Resolve first for nested templates. Without keep, the file is compiled afresh and its own cache
// entry is neither read nor written.
std::shared_ptr<const detail::AssetFile> AssetDatabase::LoadObjectFile(std::string_view path, bool keep) {
    auto relative = ResolveIn("", path);
    if (!relative) return nullptr;
    const std::string key = Key(*relative);
    if (keep)
        if (auto it = _entries.find(key); it != _entries.end() && it->second.file) return it->second.file;
    // If A contains B and B contains A, the second request for A finds its key still in the list
    // and throws instead of recursing without end.
    for (auto& c : _compiling)
        if (c == key) throw ContentError(*relative + ": /: the template contains itself");
    // With 64 files in progress, the 65th is refused.
    if (_compiling.size() >= kMaxTemplateNesting)
        throw ContentError(*relative + ": /: templates nest deeper than " + std::to_string(kMaxTemplateNesting));

    nlohmann::json doc = ReadJson(_root / *relative, *relative);
    if (doc.is_object() && doc.contains("type"))
        throw ContentError(*relative + ": /type: a data asset, not a scene or template");
    // Pushed only after the checks above, so a throw from them leaves nothing to undo.
    _compiling.push_back(key);
    std::shared_ptr<detail::AssetFile> file;
    try {
        const std::string& file_path = *relative;
        file = detail::CompileObjectFile(
            *relative, std::move(doc), [this, &file_path](const std::string& templatePath, const std::string& where) {
                auto found = Resolve(templatePath);
                if (!found) throw ContentError(file_path + ": " + where + ": template '" + templatePath + "' not found");
                auto t = LoadObjectFile(*found);
                if (!t) throw ContentError(file_path + ": " + where + ": template '" + templatePath + "' not found");
                return t;
            });
    } catch (...) {
        // A key left behind would make the next load of this file fail as containing itself.
        _compiling.pop_back();
        throw;
    }
    _compiling.pop_back();
    // Sets only the file, so an object already in the entry is kept; LoadEntry can later wrap this
    // file without compiling it again.
    if (keep) _entries[key].file = file;
    return file;
}

// Searches loaded assets only and never loads one. Entries with just a compiled file have a null
// object, which the cast skips.
DataAsset* AssetDatabase::FindByGuid(std::string_view guid) const {
    if (guid.empty()) return nullptr;
    for (auto& [key, e] : _entries)
        if (auto* a = dynamic_cast<DataAsset*>(e.object.get()); a && a->Guid() == guid) return a;
    return nullptr;
}

bool AssetDatabase::IsLoaded(std::string_view path) const {
    auto relative = Resolve(path);
    if (!relative) return false;
    auto it = _entries.find(Key(*relative));
    return it != _entries.end() && it->second.object;
}

// Drops the whole entry, object and compiled file, whatever its pin or keyed references. Other
// holders of the compiled file keep it alive through their shared_ptr.
bool AssetDatabase::Release(std::string_view path) {
    auto relative = Resolve(path);
    if (!relative) return false;
    return _entries.erase(Key(*relative)) > 0;
}

// The extension includes its dot, as path::extension returns it. Registering one again replaces
// its loader; ".json" is never looked up here.
void AssetDatabase::RegisterKind(std::string extension, KindLoader loader) {
    Kinds()[std::move(extension)] = std::move(loader);
}

void AssetDatabase::NoteInstance(GameObject& root, std::shared_ptr<const detail::AssetFile> file) {
    // Records of destroyed instances are swept only when the map reaches a limit, then set to
    // twice the survivors but at least 64: 70 left gives 140, 20 left gives 64. This keeps the
    // cost of sweeping small per instance.
    if (_instances.size() >= _instanceSweepAt) {
        std::erase_if(_instances, [](const auto& p) { return !p.second.object; });
        _instanceSweepAt = std::max<std::size_t>(64, _instances.size() * 2);
    }
    _instances[&root] = InstanceRecord{Ref<GameObject>(&root), std::move(file)};
}

std::shared_ptr<const detail::AssetFile> AssetDatabase::InstanceSource(const GameObject& root) const {
    auto it = _instances.find(&root);
    // The map is keyed by address, which a new object may reuse after the noted one is destroyed;
    // the Ref shows whether the record is really for this object.
    if (it == _instances.end() || it->second.object.Get() != &root) return nullptr;
    return it->second.file;
}

// Counts only on an entry that already exists; this never loads anything.
void AssetDatabase::AddKeyedReference(std::string_view path) {
    if (auto relative = Resolve(path))
        if (Entry* e = Find(*relative)) ++e->keyedReferences;
}

void AssetDatabase::DropKeyedReference(std::string_view path) {
    auto relative = Resolve(path);
    if (!relative) return;
    auto it = _entries.find(Key(*relative));
    if (it == _entries.end() || it->second.keyedReferences == 0) return;
    // The last reference removes the entry unless it is pinned. The zero check above keeps an
    // extra drop from wrapping the count or erasing an entry that was never counted.
    if (--it->second.keyedReferences == 0 && !it->second.pinned) _entries.erase(it);
}

}  // namespace engine
