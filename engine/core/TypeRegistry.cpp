/*
 * Stores one TypeInfo per C++ type, indexes it by type and by name, and moves field values between
 * objects and JSON. Registration takes a slot, lets the type describe itself, then files its name;
 * loaders later look the type up and pass it to ReadFields, which hands each JSON value to the
 * reader of its field. Failures travel as ContentError carrying the path held by the load context.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/crypto/Crypto.h"
#include "engine/math/MathUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

// 0.1f widened directly is 0.10000000149011612; going through its shortest text "0.1" gives the
// double 0.1, which JSON then writes briefly.
double ShortestDouble(float value) {
    if (!std::isfinite(value)) return value;
    char buffer[32];
    // One byte is held back for the terminator that strtod needs.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

std::vector<std::uint8_t> detail::UnpackList(const std::string& text, std::size_t elementSize, bool floats,
                                             ILoadContext& ctx) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Base64Decode(text);
    } catch (const CryptoError& e) {
        ctx.Fail(std::string("a packed list: ") + e.what());
    }
    // For example, 10 bytes cannot be whole 4-byte elements.
    if (bytes.size() % elementSize != 0)
        ctx.Fail("a packed list of " + std::to_string(bytes.size()) + " bytes is not whole " +
                 std::to_string(elementSize) + "-byte elements");
    if (floats) {
        // Vectors are runs of floats, so a stride of one float checks their components too.
        for (std::size_t i = 0; i < bytes.size(); i += sizeof(float)) {
            float f;
            std::memcpy(&f, bytes.data() + i, sizeof f);
            if (!std::isfinite(f)) ctx.Fail("a packed list holds a value that is not a finite number");
        }
    }
    return bytes;
}

std::string PlainLoadContext::Where() const {
    std::string w = _file + ": /";
    // The path ["items", "2"] in file "<json>" reads "<json>: /items/2".
    for (std::size_t i = 0; i < _path.size(); ++i) w += (i ? "/" : "") + _path[i];
    return w;
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    // The last declaration wins, so a derived type can re-declare a base field.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->name == n) return &*it;
    return nullptr;
}

// Searches backwards as FindField does, so a derived type's command hides a base command declared
// before it.
const CommandInfo* TypeInfo::FindCommand(std::string_view n) const {
    for (auto it = commands.rbegin(); it != commands.rend(); ++it)
        if (it->name == n) return &*it;
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Slot(std::type_index type) {
    if (const auto it = _byType.find(type); it != _byType.end()) return *it->second;
    // Held by pointer so that its address survives growth of _types; both indexes and the
    // references handed out depend on that.
    TypeInfo& info = *_types.emplace_back(std::make_unique<TypeInfo>());
    info.type = type;
    _byType.emplace(type, &info);
    return info;
}

void TypeRegistry::Named(TypeInfo& info, const std::string& previousName) {
    if (previousName.empty() || previousName == info.name) {
        _byName.emplace(info.name, &info);  // an earlier type of that name keeps it
        return;
    }
    // Registered again under another name: the old name may now belong to a later type.
    _byName.clear();
    // Walking in registration order lets the first type win a shared name. If X and Y are both "a"
    // and X becomes "b", "a" now finds Y.
    for (const auto& t : _types)
        if (!t->name.empty()) _byName.emplace(t->name, t.get());
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : _types) out.push_back(t.get());
    return out;
}

// Returns copies, so a hook that registers more types does not disturb this walk.
std::vector<std::function<void()>> TypeRegistry::StartupHooks(StartupStage stage) const {
    std::vector<std::function<void()>> out;
    for (auto& t : _types)
        for (auto& [when, fn] : t->startupHooks)
            if (when == stage) out.push_back(fn);
    return out;
}

// The JSON drives the loop, so a field it does not mention keeps its current value.
void TypeRegistry::ReadFields(const TypeInfo& type, void* self, const nlohmann::json& json, ILoadContext& ctx) const {
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "guid" || key == "enabled" || key == "$comment") continue;
        const FieldInfo* f = type.FindField(key);
        if (!f) {
            if (ctx.IgnoresUnknownFields()) continue;
            // Thrown outside the try below, so an unknown name ends the read even where bad fields
            // are forgiven.
            ctx.Fail("unknown field '" + key + "' of " + type.name);
        }
        // Declared before the try so that the key is still on the path when a catch block calls
        // Where().
        PathScope at(ctx, key);
        if (!ctx.ForgivesBadFields()) {
            f->read(self, it.value(), ctx);
            continue;
        }
        // Each field reads whole or not at all, so one that fails keeps its value.
        try {
            f->read(self, it.value(), ctx);
        } catch (const ContentError& e) {
            ctx.ReportBadField(e.what());
        } catch (const nlohmann::json::exception& e) {
            // A JSON library exception knows nothing of the path, so it is added here; a
            // ContentError already carries it.
            ctx.ReportBadField(ctx.Where() + ": malformed value (" + e.what() + ")");
        }
    }
}

nlohmann::ordered_json TypeRegistry::WriteFields(const TypeInfo& type, const void* self) const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();  // fields in declared order
    for (auto& f : type.fields) out[f.name] = f.write(self);
    return out;
}

void FieldCodec<glm::quat>::Read(glm::quat& out, const nlohmann::json& j, ILoadContext& ctx) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ctx.Fail("expected Euler angles [x, y, z]");
    auto at = [&](std::size_t i) { return detail::ReadFloating<float>(j[i], ctx); };
    if (j.size() == 4) {
        // The glm constructor takes w first while the array holds it last: [0, 0, 0, 1] is the
        // identity.
        out = glm::quat(at(3), at(0), at(1), at(2));
        return;
    }
    out = EulerToQuat(glm::vec3(at(0), at(1), at(2)));
}

}  // namespace engine
