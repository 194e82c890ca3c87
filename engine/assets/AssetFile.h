// AssetFile.h — a scene or template file, parsed and checked against the type registry once, then built from
// any number of times. Internal to the asset layer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"

namespace engine::detail {

struct FieldPlan {
    const FieldInfo* field = nullptr;
    const std::string* key = nullptr;        // in the document
    const nlohmann::json* value = nullptr;   // in the document
};

struct ComponentPlan {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    bool existingTransform = false;  // "engine::Transform": fields of the transform the object already has
    std::vector<FieldPlan> fields;
    std::string where;  // JSON path of the entry
};

struct AssetFile;

struct ObjectPlan {
    std::string id;
    std::string where;
    std::optional<std::string> name, tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<glm::vec3> position, scale;
    std::optional<glm::quat> rotation;
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;
    std::shared_ptr<const AssetFile> templ;   // a template instance
    std::vector<ComponentPlan> overrides;     // fields for components of the instance's root
    std::string displayName;                  // the name the object gets
};

struct AssetFile {
    std::string path;  // inside the assets root, for messages
    nlohmann::json doc;
    std::vector<ObjectPlan> roots;
    std::vector<std::pair<int, std::string>> layers;
    std::size_t objectCount = 0;
};

}  // namespace engine::detail
