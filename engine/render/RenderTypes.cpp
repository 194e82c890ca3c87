/*
 * Fills a TypeRegistry with the render module's enums and described types. The enum name tables go
 * in first, then the classes, with bases and part types ahead of the types that use them. A type's
 * fields are listed in its own Describe, so this function settles only what is registered and in
 * which order.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    // Each row ties a text name to an enumerator; renaming the enumerator in C++ leaves the text
    // as it is.
    registry.Enum<CameraClearFlags>("engine::CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                                 {"SolidColor", CameraClearFlags::SolidColor},
                                                                 {"Depth", CameraClearFlags::Depth},
                                                                 {"Nothing", CameraClearFlags::Nothing}});
    registry.Enum<CompareFunction>("engine::CompareFunction",
                                   {{"Disabled", CompareFunction::Disabled},
                                    {"Never", CompareFunction::Never},
                                    {"Less", CompareFunction::Less},
                                    {"Equal", CompareFunction::Equal},
                                    {"LessEqual", CompareFunction::LessEqual},
                                    {"Greater", CompareFunction::Greater},
                                    {"NotEqual", CompareFunction::NotEqual},
                                    {"GreaterEqual", CompareFunction::GreaterEqual},
                                    {"Always", CompareFunction::Always}});
    // ParticleSystemStopBehavior has no table because it is only an argument of Stop, not a
    // described field.
    registry.Enum<ParticleSystemStopAction>("engine::ParticleSystemStopAction",
                                            {{"None", ParticleSystemStopAction::None},
                                             {"Disable", ParticleSystemStopAction::Disable},
                                             {"Destroy", ParticleSystemStopAction::Destroy},
                                             {"Callback", ParticleSystemStopAction::Callback}});
    // A new shape needs a row here and a case in ParticleSystem::Spawn, which picks the heading by
    // kind.
    registry.Enum<ParticleSystemShapeType>("engine::ParticleSystemShapeType",
                                           {{"Point", ParticleSystemShapeType::Point},
                                            {"Sphere", ParticleSystemShapeType::Sphere},
                                            {"Cone", ParticleSystemShapeType::Cone}});
    registry.Enum<ParticleSystemSimulationSpace>("engine::ParticleSystemSimulationSpace",
                                                 {{"Local", ParticleSystemSimulationSpace::Local},
                                                  {"World", ParticleSystemSimulationSpace::World}});
    registry.Enum<ParticleSystemBlendMode>("engine::ParticleSystemBlendMode",
                                           {{"Alpha", ParticleSystemBlendMode::Alpha},
                                            {"Additive", ParticleSystemBlendMode::Additive}});
    registry.Register<Camera>();
    registry.Register<Mesh>();
    // Material's fields are added by its own RegisterFields, working on what Register returns.
    Material::RegisterFields(registry.Register<Material>());
    registry.Register<MeshFilter>();
    registry.Register<Renderer>();  // bases first: the renderers copy its fields
    // Its Describe lists no fields, only the base, so materials and sorting order come from the
    // Renderer entry.
    registry.Register<MeshRenderer>();
    registry.Register<SkinnedMeshRenderer>();
    registry.Register<SpriteRenderer>();
    // ParticleSystem has fields of the next three types, so they precede it. ParticleRange is
    // absent because its FieldCodec reads and writes it directly.
    registry.Register<ParticleBurst>();
    registry.Register<ParticleShape>();
    registry.Register<ParticleColorKey>();
    registry.Register<ParticleSystem>();
}

}  // namespace engine
