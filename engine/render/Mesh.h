// Mesh.h — triangle geometry: vertices, normals, uvs and indices, with its local bounds.
//
// Built-in primitives are made by name ("Capsule", "Sphere", "Cube", "Quad", "Cylinder", "Plane") at the
// sizes the usual editor primitives have: cube 1, sphere diameter 1, capsule and cylinder 2 tall and 1
// wide along y, quad 1 x 1 facing -z, plane 10 x 10 facing +y. Triangles wind clockwise seen from the
// front, in our left-handed world. An authored mesh gives "_primitive" or its own arrays, and may name
// coarser copies of itself ("_coarser") for a renderer to draw when it is small on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh final : public DataAsset {
public:
    Mesh() = default;

    // A new mesh of the named primitive; null for a name that is not one.
    static std::unique_ptr<Mesh> CreatePrimitive(std::string_view primitive);
    // A shared, read-only built-in primitive mesh (one per name per process); null for an unknown name.
    static Mesh* Builtin(std::string_view primitive);
    static const std::vector<std::string>& PrimitiveNames();

    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<glm::vec3>& Normals() const { return _normals; }
    const std::vector<glm::vec2>& Uvs() const { return _uvs; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    // For skinning: the bone (an index into a skinned renderer's bones) each vertex follows alone. Empty, or
    // not one per vertex: each vertex follows the bones nearest to it.
    const std::vector<int>& BoneIndices() const { return _boneIndices; }
    void SetBoneIndices(std::vector<int> bones) { _boneIndices = std::move(bones); }
    std::size_t VertexCount() const { return _vertices.size(); }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    const std::string& Primitive() const { return _primitive; }
    // The same shape with fewer triangles, finest first, each in this mesh's space and following the same
    // bones vertex for vertex of its own: what may be drawn instead where the difference cannot be seen.
    const std::vector<Ref<Mesh>>& CoarserCopies() const { return _coarser; }
    void SetCoarserCopies(std::vector<Ref<Mesh>> copies) { _coarser = std::move(copies); }

    void SetVertices(std::vector<glm::vec3> v);
    void SetNormals(std::vector<glm::vec3> n) { _normals = std::move(n); }
    void SetUvs(std::vector<glm::vec2> uv) { _uvs = std::move(uv); }
    void SetIndices(std::vector<std::uint32_t> indices) { _indices = std::move(indices); }
    void RecalculateBounds();
    // Area-weighted vertex normals from the triangles.
    void RecalculateNormals();
    void Clear();

    const Bounds& bounds() const { return _bounds; }

    void OnLoaded() override;

    static void Describe(TypeBuilder<Mesh>& b) {
        b.Name("engine::Mesh")
            .Field("_primitive", &Mesh::_primitive)
            .Field("_vertices", &Mesh::_vertices)
            .Field("_normals", &Mesh::_normals)
            .Field("_uvs", &Mesh::_uvs)
            .Field("_indices", &Mesh::_indices)
            .Field("_boneIndices", &Mesh::_boneIndices)
            .Field("_coarser", &Mesh::_coarser);
    }

private:
    bool BuildPrimitive(std::string_view primitive);

    std::string _primitive;
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uvs;
    std::vector<std::uint32_t> _indices;
    std::vector<int> _boneIndices;
    std::vector<Ref<Mesh>> _coarser;
    Bounds _bounds;
};

}  // namespace engine
