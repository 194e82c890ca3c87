/*
 * Stores a material's properties in a map sorted by name and serves them to typed getters and
 * setters, by name or by a process-wide integer id. Getters go through Find and turn a missing or
 * wrongly typed value into a default; setters go through Slot or TextureSlot, which create the
 * entry when it is missing. Lookups by id remember pointers to map nodes in _byId, so nodes may be
 * overwritten in place, but that cache must be emptied when the table is replaced. Loading from
 * JSON therefore builds a fresh table and hands it to SetProperties.
 */
#include "engine/render/Material.h"

#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

// Property names and their ids, for the whole process.
struct PropertyNames {
    std::mutex mutex;
    std::vector<std::string> names;
    // An id is the name's position in names: the first name registered gets 0, the next 1. Both
    // containers grow together under the mutex and nothing is removed, so an id keeps its meaning
    // until the process ends.
    std::unordered_map<std::string, int> ids;
};
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}
// Throws std::out_of_range for an id that PropertyToID has not handed out; a negative id turns
// into a huge index and throws too.
const std::string& NameOf(int id) {
    PropertyNames& n = Names();
    std::lock_guard lock(n.mutex);
    return n.names.at(static_cast<std::size_t>(id));
}

// A stored int converts, so 3 reads as 3.0; a colour, vector or texture reads as 0, just like a
// missing property.
float AsFloat(const MaterialProperty* p) {
    if (!p) return 0.0f;
    if (const float* f = std::get_if<float>(&p->value)) return *f;
    if (const int* i = std::get_if<int>(&p->value)) return static_cast<float>(*i);
    return 0.0f;
}
int AsInt(const MaterialProperty* p) {
    if (!p) return 0;
    if (const int* i = std::get_if<int>(&p->value)) return *i;
    // The cast cuts towards zero: 2.9 reads as 2 and -2.9 as -2.
    if (const float* f = std::get_if<float>(&p->value)) return static_cast<int>(*f);
    return 0;
}
// Ignores isVector, so a colour can be read as a vector and the other way round. Numbers do not
// widen to a vec4: they give the caller's default.
glm::vec4 AsVec4(const MaterialProperty* p, glm::vec4 missing) {
    if (p)
        if (const glm::vec4* v = std::get_if<glm::vec4>(&p->value)) return *v;
    return missing;
}
template <class V>
void Put(MaterialProperty& p, V value, bool isVector = false) {
    // Replaces whatever type the property held before. The flag is written each time too, so a
    // former vector that is set as a colour is saved as a colour.
    p.value = value;
    p.isVector = isVector;
}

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
    // Must come before is_number, which is true for integers as well: 3 becomes an int here, while
    // 3.0 falls through and becomes a float.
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
        // One of the three keys is enough. {"offset": [0.5, 0]} alone gives a texture with an
        // empty path and scale 1, and a null texture also leaves the path empty.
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
    // Loading replaces the table rather than merging into it: names absent from the JSON are gone
    // afterwards.
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Push and Pop bracket one property, so the context holds its name while the value is
        // read.
        ctx.Push(it.key());
        out[it.key()] = ReadProperty(it.value(), ctx);
        ctx.Pop();
    }
}

nlohmann::ordered_json FieldCodec<MaterialPropertyTable>::Write(const MaterialPropertyTable& table) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [name, p] : table) {
        // The type is spelled out instead of writing a bare number, so a float of 3 cannot come
        // back as an int. Properties come out in name order, because the table is a sorted map.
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

// _byId is deliberately not copied: its pointers lead to the nodes of the other material's table.
// The copy starts with an empty cache and fills it from its own nodes.
Material::Material(const Material& other)
    : DataAsset(), _shader(other._shader), _renderQueue(other._renderQueue), _properties(other._properties) {
    SetName(other.Name() + " (Instance)");
}

void Material::RegisterFields(TypeInfo& info) {
    FieldInfo f;
    f.name = "_properties";
    // Reads into a local table first, so the material keeps its old properties until SetProperties
    // swaps in the complete new one. Writing to _properties directly would leave _byId pointing at
    // destroyed nodes.
    f.read = [](void* self, const nlohmann::json& j, ILoadContext& ctx) {
        MaterialPropertyTable table;
        FieldCodec<MaterialPropertyTable>::Read(table, j, ctx);
        static_cast<Material*>(self)->SetProperties(std::move(table));
    };
    f.write = [](const void* self) {
        return FieldCodec<MaterialPropertyTable>::Write(static_cast<const Material*>(self)->Properties());
    };
    info.fields.push_back(std::move(f));
}

void Material::SetProperties(MaterialPropertyTable properties) {
    // The assignment below gives up the old nodes, so the pointers to them have to go as well. The
    // next lookup by id finds its property by name again.
    _byId.clear();
    _properties = std::move(properties);
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Assigning to an existing name overwrites the value inside its node, and a new name adds a
    // node without moving the others, so _byId stays valid. Properties that exist only here are
    // kept.
    for (const auto& [name, p] : other._properties) _properties[name] = p;
}

int Material::PropertyToID(std::string_view name) {
    PropertyNames& n = Names();
    std::lock_guard lock(n.mutex);
    auto it = n.ids.find(std::string(name));
    if (it != n.ids.end()) return it->second;
    // The lock is held from the search to the insertion, so two threads asking for the same new
    // name get the same id. The id is taken before the name is appended, which makes it the index
    // of that name.
    const int id = static_cast<int>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

const MaterialProperty* Material::Find(std::string_view name) const {
    auto it = _properties.find(name);
    return it == _properties.end() ? nullptr : &it->second;
}

// Scans the short list of ids this material has already resolved, and falls back to the name once
// per id that is found. This const method writes to _byId without a lock, so one material should
// not be looked up by id from several threads at once.
const MaterialProperty* Material::Find(int id) const {
    for (const auto& [known, p] : _byId)
        if (known == id) return p;
    const MaterialProperty* p = Find(NameOf(id));
    if (p) _byId.emplace_back(id, p);  // a missing one may come later
    return p;
}

MaterialProperty& Material::Slot(std::string_view name) {
    auto it = _properties.find(name);
    // A new entry starts as a float of 0, the variant's first alternative, until the caller stores
    // its own value.
    if (it == _properties.end()) it = _properties.emplace(std::string(name), MaterialProperty{}).first;
    return it->second;
}

MaterialProperty& Material::Slot(int id) {
    if (const MaterialProperty* p = Find(id)) return const_cast<MaterialProperty&>(*p);  // one of our own nodes
    // Reached when the property does not exist yet. The new node is not put in _byId here; the
    // next Find by id does that.
    return Slot(NameOf(id));
}

float Material::GetFloat(std::string_view name) const { return AsFloat(Find(name)); }
float Material::GetFloat(int id) const { return AsFloat(Find(id)); }
void Material::SetFloat(std::string_view name, float value) { Put(Slot(name), value); }
void Material::SetFloat(int id, float value) { Put(Slot(id), value); }
int Material::GetInt(std::string_view name) const { return AsInt(Find(name)); }
int Material::GetInt(int id) const { return AsInt(Find(id)); }
void Material::SetInt(std::string_view name, int value) { Put(Slot(name), value); }
void Material::SetInt(int id, int value) { Put(Slot(id), value); }
// White stands in for a property of another type as well as for a missing one; GetVector uses all
// zeros in the same way.
glm::vec4 Material::GetColor(std::string_view name) const { return AsVec4(Find(name), glm::vec4(1.0f)); }
glm::vec4 Material::GetColor(int id) const { return AsVec4(Find(id), glm::vec4(1.0f)); }
void Material::SetColor(std::string_view name, glm::vec4 value) { Put(Slot(name), value); }
void Material::SetColor(int id, glm::vec4 value) { Put(Slot(id), value); }
glm::vec4 Material::GetVector(std::string_view name) const { return AsVec4(Find(name), glm::vec4(0.0f)); }
glm::vec4 Material::GetVector(int id) const { return AsVec4(Find(id), glm::vec4(0.0f)); }
// The true marks the value as a vector, which makes Write save it under "vector" instead of
// "color".
void Material::SetVector(std::string_view name, glm::vec4 value) { Put(Slot(name), value, true); }
void Material::SetVector(int id, glm::vec4 value) { Put(Slot(id), value, true); }

// A texture already stored is kept, so path, offset and scale can be set in any order. Any other
// type is replaced by a default texture: setting only an offset on a float property leaves an
// empty path and scale 1.
MaterialTexture& Material::TextureSlot(std::string_view name) {
    MaterialProperty& p = Slot(name);
    if (!std::holds_alternative<MaterialTexture>(p.value)) p.value = MaterialTexture{};
    p.isVector = false;
    return std::get<MaterialTexture>(p.value);
}

// An empty result can mean a missing property, one of another type or a texture without a path;
// HasProperty tells the first case apart.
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
