// TypeInitializer.h — calls the static initialiser that a listed type declares in its registry record:
//
//   b.Static<TypeInitializer::ServiceInitializer>(TypeInitializer::InitializeServiceName, &Foo::InitializeService);
//   b.Static<TypeInitializer::ModuleInitializer>(TypeInitializer::InitializeModuleName, &Bar::InitializeModule);
#pragma once

namespace engine {
struct TypeInfo;
class Transform;
}  // namespace engine

namespace engine::di {
class Container;
}

namespace framework {

class TypeInitializer {
public:
    TypeInitializer() = delete;

    // (container being built, the installer's transform)
    using ServiceInitializer = void(engine::di::Container&, engine::Transform&);
    using ModuleInitializer = void(engine::di::Container&);
    static constexpr const char* InitializeServiceName = "InitializeService";
    static constexpr const char* InitializeModuleName = "InitializeModule";

    // False, with the error logged, when the type declares no such initialiser. An error raised by the
    // initialiser reaches the caller.
    static bool InitializeService(const engine::TypeInfo& serviceType, engine::di::Container& container,
                                  engine::Transform& parentTransform);
    static bool InitializeModule(const engine::TypeInfo& moduleType, engine::di::Container& container);
};

}  // namespace framework
