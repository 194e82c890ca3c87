// AssetDatabase.h — the runtime's loaded assets: JSON data assets and templates, and other kinds by extension.
//
// Asset paths are relative to the assets root ("resources/Settings/GameSettings.json"); ".json" may be left out.
// A path that names no file under the root is also looked up under templates/, resources/ and keyed/ (so a scene
// may say "template": "Humanoids/Alien"). A file is loaded once: the same file always gives the same object.
//
// A data asset file is { "type": "ns::Type", "guid": "...", <fields> }: a registered type with a factory that
// derives from DataAsset; its Name() is the file name without extension and OnLoaded() runs after its fields are
// read. Its fields may refer to other assets ({"asset": "path"}), not to scene objects.
// A template file is { "root": {...} } or { "objects": [ {...} ] } (see Template.h).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

class GameObject;
class Template;

namespace detail {
struct AssetFile;
}

class AssetDatabase final : public RuntimeModule {
public:
    // Reads a non-JSON asset file (a texture, a sound): the file and its path inside the assets folder.
    using KindLoader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file,
                                                             const std::string& assetPath)>;

    // The assets folder of this checkout, where a database looks unless told otherwise.
    static const std::filesystem::path& ShippedFolder();

    explicit AssetDatabase(Runtime& runtime);
    ~AssetDatabase() override;

    // The current runtime's database.
    static AssetDatabase& Current();
    // Points the current runtime's database at another assets folder (tests use fixture trees).
    static void SetRoot(std::filesystem::path root);

    // ShippedFolder() unless set. Assets already loaded stay loaded.
    const std::filesystem::path& RootFolder() const { return _root; }
    void SetRootFolder(std::filesystem::path root);

    // The file a path names (see the lookup rule above), as a path inside the root; nothing when there is none.
    std::optional<std::string> Resolve(std::string_view path) const;
    // Only under one folder of the root ("resources", "keyed", "scenes"), no fallback.
    std::optional<std::string> ResolveIn(std::string_view folder, std::string_view path) const;

    // The asset at a path inside the root; null when there is no such file. Broken content throws ContentError.
    // A pinned asset stays loaded for the runtime's life; keyed loads do not pin (see Addressables.h).
    Object* Load(std::string_view path, bool pin = true);
    template <class T>
    T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path));
    }
    // A loaded data asset by its guid, or null.
    DataAsset* FindByGuid(std::string_view guid) const;
    bool IsLoaded(std::string_view path) const;
    // Drops a loaded asset (Refs to it read null). Templates' live instances are unaffected. False when not loaded.
    bool Release(std::string_view path);

    // A parsed and checked scene or template file (a path inside the root, no fallback), shared with whatever was
    // made from it; null when there is no such file. Broken content throws ContentError. `keep` false reads the
    // file again instead of using (and filling) the cache.
    std::shared_ptr<const detail::AssetFile> LoadObjectFile(std::string_view path, bool keep = true);

    // Process-wide: how files with `extension` (".png") are read.
    static void RegisterKind(std::string extension, KindLoader loader);

    // Internal: template instances, so that a live instance can be cloned.
    void NoteInstance(GameObject& root, std::shared_ptr<const detail::AssetFile> file);
    std::shared_ptr<const detail::AssetFile> InstanceSource(const GameObject& root) const;

    // Internal: assets loaded by key are counted; those nothing pinned are dropped at zero.
    void AddKeyedReference(std::string_view path);
    void DropKeyedReference(std::string_view path);

private:
    struct Entry {
        std::unique_ptr<Object> object;
        std::shared_ptr<const detail::AssetFile> file;  // scenes and templates
        bool pinned = false;
        int keyedReferences = 0;
    };
    struct InstanceRecord {
        Ref<GameObject> object;
        std::shared_ptr<const detail::AssetFile> file;
    };

    Entry* Find(const std::string& relative);
    Entry& LoadEntry(const std::string& relative);
    std::string Key(const std::string& relative) const;

    Runtime& _runtime;
    std::filesystem::path _root;
    std::unordered_map<std::string, Entry> _entries;  // keyed by the absolute file path
    std::unordered_map<const GameObject*, InstanceRecord> _instances;
    mutable std::unordered_map<std::string, std::string> _resolved;  // request -> file inside the root
    std::vector<std::string> _compiling;                             // templates being read, for cycles
    std::size_t _instanceSweepAt = 64;
};

}  // namespace engine
