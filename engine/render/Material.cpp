#include "engine/render/Material.h"

namespace engine {

namespace {

glm::vec4 ReadVec4(const nlohmann::json& j, ILoadContext& ctx) {
    glm::vec4 v(0.0f, 0.0f, 0.0f, 1.0f);
    FieldCodec<glm::vec4>::Read(v, j, ctx);
    return v;
}

glm::vec2 ReadVec2(const nlohmann::json& j, ILoadContext& ctx) {
    glm::vec2 v(0.0f);
    FieldCodec<glm::vec2>::Read(v, j, ctx);
    return v;
}

MaterialProperty ReadProperty(const nlohmann::json& j, ILoadContext& ctx) {
    MaterialProperty p;
    if (j.is_number_integer()) {
        p.value = detail::ReadInteger<int>(j, ctx);
    } else if (j.is_number()) {
        p.value = detail::ReadFloating<float>(j, ctx);
    } else if (j.is_array()) {
        p.value = ReadVec4(j, ctx);
    } else if (j.is_object() && j.contains("float")) {
        if (!j["float"].is_number()) ctx.Fail("expected a number");
        p.value = detail::ReadFloating<float>(j["float"], ctx);
    } else if (j.is_object() && j.contains("int")) {
        if (!j["int"].is_number()) ctx.Fail("expected a number");
        p.value = detail::ReadInteger<int>(j["int"], ctx);
    } else if (j.is_object() && j.contains("color")) {
        p.value = ReadVec4(j["color"], ctx);
    } else if (j.is_object() && j.contains("vector")) {
        p.value = ReadVec4(j["vector"], ctx);
        p.isVector = true;
    } else if (j.is_object() && (j.contains("texture") || j.contains("offset") || j.contains("scale"))) {
        MaterialTexture t;
        if (j.contains("texture")) {
            if (!j["texture"].is_string() && !j["texture"].is_null()) ctx.Fail("expected a texture path");
            if (j["texture"].is_string()) t.texture = j["texture"].get<std::string>();
        }
        if (j.contains("offset")) t.offset = ReadVec2(j["offset"], ctx);
        if (j.contains("scale")) t.scale = ReadVec2(j["scale"], ctx);
        p.value = t;
    } else {
        ctx.Fail("expected a number, a colour, or an object with float, int, color, vector or texture");
    }
    return p;
}

}  // namespace

void FieldCodec<MaterialPropertyTable>::Read(MaterialPropertyTable& out, const nlohmann::json& j, ILoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object of material properties");
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        ctx.Push(it.key());
        out[it.key()] = ReadProperty(it.value(), ctx);
        ctx.Pop();
    }
}

nlohmann::ordered_json FieldCodec<MaterialPropertyTable>::Write(const MaterialPropertyTable& table) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [name, p] : table) {
        if (const float* f = std::get_if<float>(&p.value)) {
            out[name] = {{"float", *f}};
        } else if (const int* i = std::get_if<int>(&p.value)) {
            out[name] = {{"int", *i}};
        } else if (const glm::vec4* v = std::get_if<glm::vec4>(&p.value)) {
            out[name] = {{p.isVector ? "vector" : "color", FieldCodec<glm::vec4>::Write(*v)}};
        } else if (const MaterialTexture* t = std::get_if<MaterialTexture>(&p.value)) {
            out[name] = {{"texture", t->texture},
                         {"offset", FieldCodec<glm::vec2>::Write(t->offset)},
                         {"scale", FieldCodec<glm::vec2>::Write(t->scale)}};
        }
    }
    return out;
}

Material::Material(std::string shader) : _shader(std::move(shader)) {}

Material::Material(const Material& other)
    : DataAsset(), _shader(other._shader), _renderQueue(other._renderQueue), _properties(other._properties) {
    SetName(other.Name() + " (Instance)");
}

void Material::CopyPropertiesFrom(const Material& other) {
    for (const auto& [name, p] : other._properties) _properties[name] = p;
}

const MaterialProperty* Material::Find(std::string_view name) const {
    auto it = _properties.find(name);
    return it == _properties.end() ? nullptr : &it->second;
}

float Material::GetFloat(std::string_view name) const {
    const MaterialProperty* p = Find(name);
    if (!p) return 0.0f;
    if (const float* f = std::get_if<float>(&p->value)) return *f;
    if (const int* i = std::get_if<int>(&p->value)) return static_cast<float>(*i);
    return 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    auto it = _properties.find(name);
    if (it == _properties.end()) it = _properties.emplace(std::string(name), MaterialProperty{}).first;
    it->second.value = value;
    it->second.isVector = false;
}

int Material::GetInt(std::string_view name) const {
    const MaterialProperty* p = Find(name);
    if (!p) return 0;
    if (const int* i = std::get_if<int>(&p->value)) return *i;
    if (const float* f = std::get_if<float>(&p->value)) return static_cast<int>(*f);
    return 0;
}

void Material::SetInt(std::string_view name, int value) {
    auto it = _properties.find(name);
    if (it == _properties.end()) it = _properties.emplace(std::string(name), MaterialProperty{}).first;
    it->second.value = value;
    it->second.isVector = false;
}

glm::vec4 Material::GetColor(std::string_view name) const {
    const MaterialProperty* p = Find(name);
    if (p)
        if (const glm::vec4* v = std::get_if<glm::vec4>(&p->value)) return *v;
    return glm::vec4(1.0f);
}

void Material::SetColor(std::string_view name, glm::vec4 value) {
    auto it = _properties.find(name);
    if (it == _properties.end()) it = _properties.emplace(std::string(name), MaterialProperty{}).first;
    it->second.value = value;
    it->second.isVector = false;
}

glm::vec4 Material::GetVector(std::string_view name) const {
    const MaterialProperty* p = Find(name);
    if (p)
        if (const glm::vec4* v = std::get_if<glm::vec4>(&p->value)) return *v;
    return glm::vec4(0.0f);
}

void Material::SetVector(std::string_view name, glm::vec4 value) {
    auto it = _properties.find(name);
    if (it == _properties.end()) it = _properties.emplace(std::string(name), MaterialProperty{}).first;
    it->second.value = value;
    it->second.isVector = true;
}

MaterialTexture& Material::TextureSlot(std::string_view name) {
    auto it = _properties.find(name);
    if (it == _properties.end()) it = _properties.emplace(std::string(name), MaterialProperty{}).first;
    if (!std::holds_alternative<MaterialTexture>(it->second.value)) it->second.value = MaterialTexture{};
    it->second.isVector = false;
    return std::get<MaterialTexture>(it->second.value);
}

std::string Material::GetTexture(std::string_view name) const {
    const MaterialProperty* p = Find(name);
    if (p)
        if (const MaterialTexture* t = std::get_if<MaterialTexture>(&p->value)) return t->texture;
    return {};
}

void Material::SetTexture(std::string_view name, std::string texture) { TextureSlot(name).texture = std::move(texture); }

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    const MaterialProperty* p = Find(name);
    if (p)
        if (const MaterialTexture* t = std::get_if<MaterialTexture>(&p->value)) return t->offset;
    return glm::vec2(0.0f);
}

void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) { TextureSlot(name).offset = offset; }

glm::vec2 Material::GetTextureScale(std::string_view name) const {
    const MaterialProperty* p = Find(name);
    if (p)
        if (const MaterialTexture* t = std::get_if<MaterialTexture>(&p->value)) return t->scale;
    return glm::vec2(1.0f);
}

void Material::SetTextureScale(std::string_view name, glm::vec2 scale) { TextureSlot(name).scale = scale; }

}  // namespace engine
