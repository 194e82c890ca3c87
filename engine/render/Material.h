// Material.h — how a renderer draws: a shader by name, a render queue and a table of named properties
// (floats, ints, colours, vectors, textures with offset and scale).
//
// A material is a data asset shared by every renderer that names it; Renderer::materials() copies it into
// an instance the first time one renderer asks for its own. Float and int properties read as each other
// (shaders see both as numbers), so a value authored as 3 or 3.0 works either way.
//
// Authored form:
//   { "_shader": "Custom/InnerSkin", "_renderQueue": 4000,
//     "_properties": { "_StencilComp": 3, "_OutlineWidth": 0.014, "_Color": [1, 1, 1, 1],
//                      "_Tint": { "vector": [0, 1, 0, 0] },
//                      "_BaseMap": { "texture": "Textures/skin.png", "offset": [0, 0], "scale": [1, 1] } } }
// A plain integer is an int, any other number a float, an array a colour; {"float": x}, {"int": n},
// {"color": [...]} and {"vector": [...]} say so explicitly.
//
// Names are the authored form; code that sets a property every frame takes its id once (PropertyToID) and
// uses the overloads by id, which find the property without comparing names.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Stencil and depth comparison codes, as shaders read them from "_StencilComp".
enum class CompareFunction { Disabled = 0, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

// Well-known render queues.
struct RenderQueue {
    static constexpr int FromShader = -1;
    static constexpr int Background = 1000;
    static constexpr int Geometry = 2000;
    static constexpr int AlphaTest = 2450;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

struct MaterialTexture {
    std::string texture;  // asset path; empty for none
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
    bool operator==(const MaterialTexture&) const = default;
};

struct MaterialProperty {
    std::variant<float, int, glm::vec4, MaterialTexture> value;
    bool isVector = false;  // a vec4 that is a vector rather than a colour
    bool operator==(const MaterialProperty&) const = default;
};

using MaterialPropertyTable = std::map<std::string, MaterialProperty, std::less<>>;

template <>
struct FieldCodec<MaterialPropertyTable> {
    static void Read(MaterialPropertyTable& out, const nlohmann::json& j, ILoadContext& ctx);
    static nlohmann::ordered_json Write(const MaterialPropertyTable& table);
};

class Material final : public DataAsset {
public:
    Material() = default;
    explicit Material(std::string shader);
    // An instance: the same shader, queue and properties, named "<name> (Instance)".
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    // The queue the material draws in: its own, or the geometry queue when it leaves it to the shader.
    int GetRenderQueue() const { return _renderQueue == RenderQueue::FromShader ? RenderQueue::Geometry : _renderQueue; }
    int RawRenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    // The main colour, "_Color" (white when unset).
    glm::vec4 Color() const { return GetColor("_Color"); }
    void SetColor(glm::vec4 c) { SetColor("_Color", c); }

    bool HasProperty(std::string_view name) const { return _properties.find(name) != _properties.end(); }

    // The id of a property name: one per name for the whole process.
    static int PropertyToID(std::string_view name);
    bool HasProperty(int id) const { return Find(id) != nullptr; }
    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    int GetInt(int id) const;
    void SetInt(int id, int value);
    glm::vec4 GetColor(int id) const;
    void SetColor(int id, glm::vec4 value);
    glm::vec4 GetVector(int id) const;
    void SetVector(int id, glm::vec4 value);

    // Missing properties read as 0 (colours as white, texture scales as 1).
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    glm::vec4 GetColor(std::string_view name) const;
    void SetColor(std::string_view name, glm::vec4 value);
    glm::vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, glm::vec4 value);

    std::string GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::string texture);
    glm::vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, glm::vec2 offset);
    glm::vec2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, glm::vec2 scale);

    const MaterialPropertyTable& Properties() const { return _properties; }
    // Replaces the whole table.
    void SetProperties(MaterialPropertyTable properties);
    // Every property of `other` replaces the one of the same name here.
    void CopyPropertiesFrom(const Material& other);

    static void Describe(TypeBuilder<Material>& b) {
        b.Name("engine::Material").Field("_shader", &Material::_shader).Field("_renderQueue", &Material::_renderQueue);
    }
    // "_properties" is read through SetProperties, which keeps the lookups by id right.
    static void RegisterFields(TypeInfo& info);

private:
    MaterialTexture& TextureSlot(std::string_view name);
    MaterialProperty& Slot(std::string_view name);
    MaterialProperty& Slot(int id);
    const MaterialProperty* Find(std::string_view name) const;
    const MaterialProperty* Find(int id) const;

    std::string _shader = "Standard";
    int _renderQueue = RenderQueue::FromShader;
    MaterialPropertyTable _properties;
    // Properties already looked up by id (the table's nodes stay put until the table is replaced).
    mutable std::vector<std::pair<int, const MaterialProperty*>> _byId;
};

}  // namespace engine
