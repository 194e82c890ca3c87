// TypeRegistry.h — the reflection the engine needs, in one place.
//
// Each type declares, in a static Describe next to its code, its full name, markers, static initialisers,
// serialised fields and public commands:
//
//   static void Describe(engine::TypeBuilder<LevelScenario>& b) {
//       b.Name("game::LevelScenario")
//        .Field("_scenarioActions", &LevelScenario::_scenarioActions)
//        .Command("AddDelay", &LevelScenario::AddDelay);
//   }
//   registry.Register<LevelScenario>();
//
// Scenes, templates, data assets and authored action lists are read through it. Field values are read by
// FieldCodec<T>: scalars, strings, glm vectors, registered enums (by member name or number), Ref<T>
// (references resolved by the loader), std::vector<T>, ActionList and registered plain records. A list of
// floats, 32-bit integers or float vectors may also be one Base64 string of its values' little-endian bytes
// (generated meshes: thousands of numbers that would each be parsed and allocated as JSON).
#pragma once

#include <any>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
struct TypeInfo;

// A content error: names the file, the JSON path and the name that did not fit.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What field readers need from the loader: where they are (for messages) and how references resolve.
class ILoadContext {
public:
    virtual ~ILoadContext() = default;
    // Resolves {"ref": id[, "component": type]} or {"asset": path} to an object of `wanted` type, or null for
    // JSON null; throws ContentError when it cannot.
    virtual Object* ResolveObject(const nlohmann::json& ref, const std::type_info& wanted) = 0;
    virtual std::string Where() const = 0;
    virtual void Push(std::string_view pathElement) = 0;
    virtual void Pop() = 0;
    // Save files written by an older build may carry fields this one dropped; content files may not.
    virtual bool IgnoresUnknownFields() const { return false; }
    // Save files are read field by field: a field that does not read keeps its value and is reported here,
    // and the rest of the record still loads. Content files fail whole (the default).
    virtual bool ForgivesBadFields() const { return false; }
    virtual void ReportBadField(const std::string& /*message*/) {}
    [[noreturn]] void Fail(const std::string& message) const { throw ContentError(Where() + ": " + message); }
};

// Pushes a path element for as long as it lives, so a failure part-way leaves the path as it was.
class PathScope {
public:
    PathScope(ILoadContext& ctx, std::string_view element) : _ctx(ctx) { _ctx.Push(element); }
    ~PathScope() { _ctx.Pop(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    ILoadContext& _ctx;
};

// A context for plain records (no references), e.g. JSON text read back from a save file.
class PlainLoadContext final : public ILoadContext {
public:
    explicit PlainLoadContext(std::string file = "<json>", bool ignoreUnknownFields = false,
                              std::vector<std::string>* badFields = nullptr)
        : _file(std::move(file)), _ignoreUnknown(ignoreUnknownFields), _badFields(badFields) {}
    bool IgnoresUnknownFields() const override { return _ignoreUnknown; }
    // With a list to report to, a bad field is reported there instead of failing the whole read.
    bool ForgivesBadFields() const override { return _badFields != nullptr; }
    void ReportBadField(const std::string& message) override {
        if (_badFields) _badFields->push_back(message);
    }
    Object* ResolveObject(const nlohmann::json& ref, const std::type_info&) override {
        if (ref.is_null()) return nullptr;
        Fail("references are not allowed here");
    }
    std::string Where() const override;
    void Push(std::string_view e) override { _path.emplace_back(e); }
    void Pop() override { _path.pop_back(); }

private:
    std::string _file;
    std::vector<std::string> _path;
    bool _ignoreUnknown;
    std::vector<std::string>* _badFields;
};

// ---- enums by member name ----

template <class E>
struct EnumNames {
    static inline std::vector<std::pair<std::string, E>> members;
    static inline std::string typeName;
    static bool Registered() { return !members.empty(); }
    static std::string ToString(E value) {
        for (auto& [n, v] : members)
            if (v == value) return n;
        return std::to_string(static_cast<long long>(value));
    }
    static std::optional<E> Parse(std::string_view name) {
        for (auto& [n, v] : members)
            if (n == name) return v;
        return std::nullopt;
    }
};

template <class E>
std::string EnumToString(E value) {
    return EnumNames<E>::ToString(value);
}

// ---- commands ----

enum class ArgKind { None, Bool, Int, Float, String, Object };

struct CommandArg {
    std::variant<std::monostate, bool, int, float, std::string, Ref<Object>> value;
};

struct CommandInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    const std::type_info* objectType = nullptr;  // for ArgKind::Object
    std::function<void(void* self, const CommandArg&)> invoke;
};

struct FieldInfo {
    std::string name;
    std::function<void(void* self, const nlohmann::json&, ILoadContext&)> read;
    std::function<nlohmann::ordered_json(const void* self)> write;
};

// When a start-up hook runs: once per runtime, before its first scene is made (the program's code has
// loaded), and once after that scene has loaded (its objects awake, before their Start).
enum class StartupStage { BeforeFirstScene, AfterFirstScene };

struct TypeInfo {
    std::string name;
    std::type_index type{typeid(void)};
    std::vector<std::type_index> markers;
    std::vector<std::string> baseNames;
    std::function<std::unique_ptr<Component>()> makeComponent;
    std::function<std::unique_ptr<Object>()> makeObject;  // data assets and other non-component objects
    std::function<void*(Object*)> cast;                   // null when the object is not of this type
    std::vector<FieldInfo> fields;
    std::vector<CommandInfo> commands;
    std::map<std::string, std::any> statics;
    std::vector<std::pair<StartupStage, std::function<void()>>> startupHooks;

    const FieldInfo* FindField(std::string_view n) const;
    const CommandInfo* FindCommand(std::string_view n) const;
    bool IsComponent() const { return static_cast<bool>(makeComponent); }
    template <class Marker>
    bool Implements() const {
        for (auto& m : markers)
            if (m == std::type_index(typeid(Marker))) return true;
        return false;
    }
    // A static operation declared with Static(name, fn), if its signature is `Sig`.
    template <class Sig>
    const std::function<Sig>* FindStatic(std::string_view n) const {
        auto it = statics.find(std::string(n));
        if (it == statics.end()) return nullptr;
        return std::any_cast<std::function<Sig>>(&it->second);
    }
};

class TypeRegistry;

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <class T>
struct FieldCodec;

// The double whose shortest text equals the float's shortest text.
double ShortestDouble(float value);

// ---- the registry ----

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    TypeInfo& Register();  // calls T::Describe
    template <class T, class F>
    TypeInfo& Register(F&& describe);

    template <class E>
    void Enum(std::string name, std::vector<std::pair<std::string, E>> members) {
        EnumNames<E>::typeName = std::move(name);
        EnumNames<E>::members = std::move(members);
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered type of an object's dynamic type, or null.
    const TypeInfo* TypeOf(const Object& object) const { return Find(std::type_index(typeid(object))); }
    std::vector<const TypeInfo*> All() const;
    // Every type's start-up hooks of one stage, in registration order.
    std::vector<std::function<void()>> StartupHooks(StartupStage stage) const;

    // Reads the fields named in `json` into `self`; unknown names are ContentErrors.
    void ReadFields(const TypeInfo& type, void* self, const nlohmann::json& json, ILoadContext& ctx) const;
    nlohmann::ordered_json WriteFields(const TypeInfo& type, const void* self) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    TypeInfo& Slot(std::type_index type);
    // Keeps the name index once a registration has named `info` (it was `previousName` before).
    void Named(TypeInfo& info, const std::string& previousName);

    std::vector<std::unique_ptr<TypeInfo>> _types;  // in registration order
    // Indexes into _types, for the look-ups every loaded object makes. A name shared by several types finds the
    // first of them registered.
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> _byName;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    TypeBuilder& Name(std::string name) {
        _info.name = std::move(name);
        return *this;
    }
    // Inherits the fields and commands of an already registered base.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        if (const TypeInfo* b = TypeRegistry::Instance().Find<B>()) {
            for (auto& f : b->fields) _info.fields.push_back(Adapt<B>(f));
            for (auto& c : b->commands) _info.commands.push_back(Adapt<B>(c));
            for (auto& m : b->markers) _info.markers.push_back(m);
            _info.baseNames.push_back(b->name);
        }
        return *this;
    }
    template <class M>
    TypeBuilder& Marker() {
        static_assert(std::is_base_of_v<M, T>, "a type must implement its marker interface");
        _info.markers.emplace_back(typeid(M));
        return *this;
    }
    template <class F>
    TypeBuilder& Field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* self, const nlohmann::json& j, ILoadContext& ctx) {
            FieldCodec<F>::Read(static_cast<T*>(self)->*member, j, ctx);
        };
        f.write = [member](const void* self) { return FieldCodec<F>::Write(static_cast<const T*>(self)->*member); };
        _info.fields.push_back(std::move(f));
        return *this;
    }
    template <class R>
    TypeBuilder& Command(std::string name, R (T::*method)()) {
        CommandInfo c;
        c.name = std::move(name);
        c.invoke = [method](void* self, const CommandArg&) { (static_cast<T*>(self)->*method)(); };
        _info.commands.push_back(std::move(c));
        return *this;
    }
    template <class R, class A>
    TypeBuilder& Command(std::string name, R (T::*method)(A)) {
        using P = std::remove_cvref_t<A>;
        CommandInfo c;
        c.name = std::move(name);
        if constexpr (std::is_same_v<P, bool>) {
            c.arg = ArgKind::Bool;
            c.invoke = [method](void* self, const CommandArg& a) { (static_cast<T*>(self)->*method)(std::get<bool>(a.value)); };
        } else if constexpr (std::is_integral_v<P> || std::is_enum_v<P>) {
            c.arg = ArgKind::Int;
            c.invoke = [method](void* self, const CommandArg& a) {
                (static_cast<T*>(self)->*method)(static_cast<P>(std::get<int>(a.value)));
            };
        } else if constexpr (std::is_floating_point_v<P>) {
            c.arg = ArgKind::Float;
            c.invoke = [method](void* self, const CommandArg& a) {
                (static_cast<T*>(self)->*method)(static_cast<P>(std::get<float>(a.value)));
            };
        } else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>) {
            c.arg = ArgKind::String;
            c.invoke = [method](void* self, const CommandArg& a) {
                (static_cast<T*>(self)->*method)(std::get<std::string>(a.value));
            };
        } else if constexpr (std::is_pointer_v<P>) {
            using U = std::remove_cv_t<std::remove_pointer_t<P>>;
            c.arg = ArgKind::Object;
            c.objectType = &typeid(U);
            c.invoke = [method](void* self, const CommandArg& a) {
                Object* o = std::get<Ref<Object>>(a.value).Get();
                (static_cast<T*>(self)->*method)(o ? dynamic_cast<U*>(o) : nullptr);
            };
        } else if constexpr (detail::IsRef<P>::value) {
            using U = std::remove_cvref_t<decltype(*std::declval<P>().Get())>;
            c.arg = ArgKind::Object;
            c.objectType = &typeid(U);
            c.invoke = [method](void* self, const CommandArg& a) {
                Object* o = std::get<Ref<Object>>(a.value).Get();
                (static_cast<T*>(self)->*method)(P(o ? dynamic_cast<U*>(o) : nullptr));
            };
        } else {
            static_assert(sizeof(P) == 0, "unsupported command argument type");
        }
        _info.commands.push_back(std::move(c));
        return *this;
    }
    template <class Sig, class F>
    TypeBuilder& Static(std::string name, F&& fn) {
        _info.statics[std::move(name)] = std::function<Sig>(std::forward<F>(fn));
        return *this;
    }
    // A static operation the scene manager runs at a start-up stage (see StartupStage).
    TypeBuilder& OnStartup(StartupStage stage, std::function<void()> fn) {
        _info.startupHooks.emplace_back(stage, std::move(fn));
        return *this;
    }

private:
    // Base members are reached through a cast from the derived object.
    template <class B>
    static FieldInfo Adapt(FieldInfo f) {
        auto read = f.read;
        auto write = f.write;
        f.read = [read](void* self, const nlohmann::json& j, ILoadContext& ctx) {
            read(static_cast<B*>(static_cast<T*>(self)), j, ctx);
        };
        f.write = [write](const void* self) { return write(static_cast<const B*>(static_cast<const T*>(self))); };
        return f;
    }
    template <class B>
    static CommandInfo Adapt(CommandInfo c) {
        auto invoke = c.invoke;
        c.invoke = [invoke](void* self, const CommandArg& a) { invoke(static_cast<B*>(static_cast<T*>(self)), a); };
        return c;
    }
    TypeInfo& _info;
};

template <class T, class F>
TypeInfo& TypeRegistry::Register(F&& describe) {
    TypeInfo& info = Slot(std::type_index(typeid(T)));
    const std::string previousName = info.name;
    info.fields.clear();
    info.commands.clear();
    info.markers.clear();
    info.statics.clear();
    info.startupHooks.clear();
    if constexpr (std::is_base_of_v<Object, T>) {
        info.cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            if constexpr (std::is_base_of_v<Component, T>)
                info.makeComponent = [] { return std::unique_ptr<Component>(new T()); };
            else
                info.makeObject = [] { return std::unique_ptr<Object>(new T()); };
        }
    }
    TypeBuilder<T> b(info);
    describe(b);
    if (info.name.empty()) info.name = typeid(T).name();
    Named(info, previousName);
    return info;
}

template <class T>
TypeInfo& TypeRegistry::Register() {
    return Register<T>([](TypeBuilder<T>& b) { T::Describe(b); });
}

// ---- field codecs ----

namespace detail {
// An integer of type T, or a ContentError: a number out of T's range or with a fraction is never cast.
template <class T>
T ReadInteger(const nlohmann::json& j, ILoadContext& ctx) {
    using Limits = std::numeric_limits<T>;
    auto outOfRange = [&](const std::string& text) {
        ctx.Fail(text + " is out of range (" + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()) +
                 ")");
    };
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) outOfRange(std::to_string(v));
        return static_cast<T>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if ((Limits::is_signed ? v < static_cast<std::int64_t>(Limits::min()) : v < 0) ||
            (Limits::digits < 63 && v > static_cast<std::int64_t>(Limits::max())))
            outOfRange(std::to_string(v));
        return static_cast<T>(v);
    }
    if (!j.is_number()) ctx.Fail("expected a number");
    const double d = j.get<double>();
    if (d != std::trunc(d)) ctx.Fail("expected a whole number, not " + j.dump());
    // Both bounds are powers of two, so exact as doubles: [-2^digits, 2^digits) or [0, 2^digits).
    const double limit = std::ldexp(1.0, Limits::digits);
    if (!(d < limit && d >= (Limits::is_signed ? -limit : 0.0))) outOfRange(j.dump());
    return static_cast<T>(d);
}

template <class T>
T ReadFloating(const nlohmann::json& j, ILoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    const double d = j.get<double>();
    if constexpr (sizeof(T) < sizeof(double)) {
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            ctx.Fail(j.dump() + " is beyond the range of a float");
    }
    return static_cast<T>(d);
}
}  // namespace detail

template <class T>
struct FieldCodec {
    static void Read(T& out, const nlohmann::json& j, ILoadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean() && !j.is_number_integer()) ctx.Fail("expected a boolean");
            out = j.is_boolean() ? j.get<bool>() : j.get<long long>() != 0;
        } else if constexpr (std::is_enum_v<T>) {
            if (j.is_string()) {
                auto v = EnumNames<T>::Parse(j.get<std::string>());
                if (!v) ctx.Fail("'" + j.get<std::string>() + "' is not a member of " + EnumNames<T>::typeName);
                out = *v;
            } else if (j.is_number_integer()) {
                out = static_cast<T>(detail::ReadInteger<std::underlying_type_t<T>>(j, ctx));
            } else {
                ctx.Fail("expected an enum member name");
            }
        } else if constexpr (std::is_integral_v<T>) {
            out = detail::ReadInteger<T>(j, ctx);
        } else if constexpr (std::is_floating_point_v<T>) {
            out = detail::ReadFloating<T>(j, ctx);
        } else {
            // A registered plain record: an object of its fields.
            const TypeInfo* info = TypeRegistry::Instance().Find<T>();
            if (!info) ctx.Fail(std::string("type not registered: ") + typeid(T).name());
            if (!j.is_object()) ctx.Fail("expected an object for " + info->name);
            TypeRegistry::Instance().ReadFields(*info, &out, j, ctx);
        }
    }
    static nlohmann::ordered_json Write(const T& v) {
        if constexpr (std::is_same_v<T, float>) {
            return ShortestDouble(v);  // 0.1f is written "0.1", not its double expansion
        } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
            return v;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<long long>(v);
        } else {
            const TypeInfo* info = TypeRegistry::Instance().Find<T>();
            if (!info) throw std::logic_error(std::string("type not registered: ") + typeid(T).name());
            return TypeRegistry::Instance().WriteFields(*info, &v);
        }
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& out, const nlohmann::json& j, ILoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string");
        out = j.get<std::string>();
    }
    static nlohmann::ordered_json Write(const std::string& v) { return v; }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Read(V& out, const nlohmann::json& j, ILoadContext& ctx) {
        V read = out;  // all components or none
        if (j.is_object()) {
            const char* names[] = {"x", "y", "z", "w"};
            const char* colour[] = {"r", "g", "b", "a"};
            for (int i = 0; i < N; ++i) {
                if (j.contains(names[i]))
                    read[i] = detail::ReadFloating<float>(j[names[i]], ctx);
                else if (j.contains(colour[i]))
                    read[i] = detail::ReadFloating<float>(j[colour[i]], ctx);
            }
            out = read;
            return;
        }
        if (!j.is_array() || j.size() < static_cast<std::size_t>(N) - (N == 4 ? 1 : 0))
            ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) {
            if (static_cast<std::size_t>(i) >= j.size()) {
                read[i] = 1;  // a colour without alpha is opaque
                continue;
            }
            if (!j[static_cast<std::size_t>(i)].is_number()) ctx.Fail("expected numbers");
            read[i] = detail::ReadFloating<float>(j[static_cast<std::size_t>(i)], ctx);
        }
        out = read;
    }
    static nlohmann::ordered_json Write(const V& v) {
        nlohmann::ordered_json a = nlohmann::ordered_json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};

template <>
struct FieldCodec<glm::quat> {
    // Euler degrees [x, y, z], or a quaternion [x, y, z, w].
    static void Read(glm::quat& out, const nlohmann::json& j, ILoadContext& ctx);
    static nlohmann::ordered_json Write(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
};

template <class U>
struct FieldCodec<Ref<U>> {
    static void Read(Ref<U>& out, const nlohmann::json& j, ILoadContext& ctx) {
        Object* o = ctx.ResolveObject(j, typeid(U));
        out = Ref<U>(o ? dynamic_cast<U*>(o) : nullptr);
        if (o && !out) ctx.Fail(std::string("reference is not a ") + typeid(U).name());
    }
    static nlohmann::ordered_json Write(const Ref<U>&) { return nullptr; }
};

namespace detail {
template <class E>
inline constexpr bool kPackable = std::is_same_v<E, float> || std::is_same_v<E, std::int32_t> ||
                                  std::is_same_v<E, std::uint32_t> || std::is_same_v<E, glm::vec2> ||
                                  std::is_same_v<E, glm::vec3> || std::is_same_v<E, glm::vec4>;
// The bytes of a packed list: Base64, a whole number of `elementSize`-byte elements, and (with `floats`)
// every float finite, as JSON numbers are.
std::vector<std::uint8_t> UnpackList(const std::string& text, std::size_t elementSize, bool floats, ILoadContext& ctx);
}  // namespace detail

template <class E, class A>
struct FieldCodec<std::vector<E, A>> {
    static void Read(std::vector<E, A>& out, const nlohmann::json& j, ILoadContext& ctx) {
        if constexpr (detail::kPackable<E>) {
            static_assert(std::endian::native == std::endian::little, "packed lists are little-endian");
            if (j.is_string()) {
                const auto bytes = detail::UnpackList(j.get_ref<const std::string&>(), sizeof(E),
                                                      !std::is_integral_v<E>, ctx);
                std::vector<E, A> read(bytes.size() / sizeof(E));
                if (!bytes.empty()) std::memcpy(read.data(), bytes.data(), bytes.size());
                out = std::move(read);
                return;
            }
        }
        if (!j.is_array()) ctx.Fail("expected an array");
        std::vector<E, A> read;  // the whole list or, on a failure, the old one
        read.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            PathScope at(ctx, std::to_string(i));
            E e{};
            FieldCodec<E>::Read(e, j[i], ctx);
            read.push_back(std::move(e));
        }
        out = std::move(read);
    }
    static nlohmann::ordered_json Write(const std::vector<E, A>& v) {
        nlohmann::ordered_json a = nlohmann::ordered_json::array();
        for (const auto& e : v) a.push_back(FieldCodec<E>::Write(e));
        return a;
    }
};

}  // namespace engine
