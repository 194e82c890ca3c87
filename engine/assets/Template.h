// Template.h — an object hierarchy read from a JSON file, to be instantiated any number of times.
//
//   { "root": { "name": "Alien", "components": [ { "type": "game::Humanoid", "_runSpeed": 3 } ],
//               "children": [ { "id": "head", "name": "Head" } ] } }
//
// `{ "objects": [ one object ] }` is the same. Object keys: "id" (for {"ref": id} inside the file), "name", "tag",
// "layer" (name or index), "active", "position", "rotation" (Euler degrees), "scale", "children", "components"
// ([{ "type": "ns::Type", "enabled": bool, <fields> }]; a Transform subclass such as engine::RectTransform replaces
// the transform; "engine::Transform" itself only names the existing one), and "template" (an instance of another
// template, see SceneManager.h for the entry's keys). Field values may hold {"ref": id}, {"ref": id,
// "component": "ns::Type"}, {"ref": id, "path": "Child/Grand"} or {"asset": "path"}; references resolve after every
// object of the file exists, so forward references work.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

namespace detail {
struct AssetFile;
}

class Template final : public Object {
public:
    explicit Template(std::shared_ptr<const detail::AssetFile> file);
    ~Template() override;

    // The file's path inside the assets folder ("resources/Humanoids/Alien.json").
    const std::string& AssetPath() const;
    // The root object's authored name.
    const std::string& RootName() const;
    // The compiled file; instances keep it, so they outlive a released Template.
    const std::shared_ptr<const detail::AssetFile>& File() const { return _file; }

private:
    std::shared_ptr<const detail::AssetFile> _file;
};

// Makes a new instance of `source`: named "<root name>(Clone)", at the root of the active scene or under `parent`
// (its authored pose taken as local to the parent). Everything is created in one batch, so pre-awake hooks see
// the whole hierarchy before any Awake. Throws ContentError (naming file and JSON path) and leaves nothing behind
// when the template's content does not fit the registered types.
GameObject& Instantiate(const Template& source, Transform* parent = nullptr);

// Clones a live object that was made from a template (a scene entry with "template", Instantiate, or a keyed
// instance): a fresh instance of the same template, taking the live object's name (+ "(Clone)"), tag, layer,
// active flag and local pose. Not cloned: field values changed at run time, the overrides of a scene entry,
// components or children added or removed at run time, and the state of children. Throws std::invalid_argument
// for an object that was not made from a template.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
