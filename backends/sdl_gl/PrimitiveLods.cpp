/*
 * Builds three coarser versions of each round primitive up front and chooses among them by height
 * on screen. The constructor pairs each built-in mesh with its copies, which this object owns.
 * Pick turns a pixel height into a level, then prefers the mesh's own coarser copies, then those
 * of a matching primitive, and otherwise hands back the mesh it was given.
 */
#include "backends/sdl_gl/PrimitiveLods.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/Mesh.h"

namespace engine::backend {

namespace {

// The same shapes as the built-ins (sphere diameter 1; capsule and cylinder 2 tall, 1 wide), fewer rings.
std::unique_ptr<Mesh> RoundShape(int kind, int segments, int half) {
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> idx;
    // Appends one vertex to all three parallel arrays and returns its index, which keeps
    // positions, normals and uvs the same length.
    auto add = [&](glm::vec3 p, glm::vec3 normal) {
        v.push_back(p), n.push_back(normal), uv.emplace_back(0.5f + std::atan2(normal.z, normal.x) / glm::two_pi<float>(), p.y * 0.5f + 0.5f);
        return static_cast<std::uint32_t>(v.size() - 1);
    };
    if (kind == 2) {  // cylinder: a side and two caps
        for (int s = 0; s < segments; ++s) {
            const float a0 = glm::two_pi<float>() * s / segments, a1 = glm::two_pi<float>() * (s + 1) / segments;
            const glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
            const auto t0 = add(d0 * 0.5f + glm::vec3(0, 1, 0), d0), b0 = add(d0 * 0.5f - glm::vec3(0, 1, 0), d0);
            const auto t1 = add(d1 * 0.5f + glm::vec3(0, 1, 0), d1), b1 = add(d1 * 0.5f - glm::vec3(0, 1, 0), d1);
            idx.insert(idx.end(), {t0, b0, b1, t0, b1, t1});
            // Caps get vertices of their own because their normals point along the axis, whereas
            // the side's point outward; sharing them would smooth the rim.
            for (float y : {1.0f, -1.0f}) {
                const glm::vec3 up(0, y, 0);
                idx.insert(idx.end(), {add(up, up), add(d0 * 0.5f + up, up), add(d1 * 0.5f + up, up)});
            }
        }
    } else {  // sphere or capsule: rings from pole to pole; a capsule's equator is doubled, 1 apart
        // One angle and one vertical shift per ring. A capsule lifts its upper half by 0.5 and
        // lowers the other by 0.5, so with radius 0.5 the poles land at y = 1 and y = -1.
        std::vector<float> thetas, lifts;
        for (int r = 0; r <= 2 * half; ++r) {
            const float theta = glm::pi<float>() * r / (2 * half);
            if (kind == 1 && r == half) {
                thetas.insert(thetas.end(), {theta, theta});
                lifts.insert(lifts.end(), {0.5f, -0.5f});
            } else {
                thetas.push_back(theta);
                lifts.push_back(kind == 1 ? (r < half ? 0.5f : -0.5f) : 0.0f);
            }
        }
        // Each ring repeats its first position at the end, hence segments + 1 vertices in a row.
        const int rings = static_cast<int>(thetas.size()), row = segments + 1;
        std::vector<std::uint32_t> grid;
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s <= segments; ++s) {
                const float phi = glm::two_pi<float>() * s / segments;
                const glm::vec3 d(std::sin(thetas[r]) * std::cos(phi), std::cos(thetas[r]), std::sin(thetas[r]) * std::sin(phi));
                grid.push_back(add(d * 0.5f + glm::vec3(0, lifts[r], 0), d));
            }
        for (int r = 0; r + 1 < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                const auto a = grid[r * row + s], d = grid[r * row + s + 1];
                const auto c = grid[(r + 1) * row + s], e = grid[(r + 1) * row + s + 1];
                // In the last band c and e meet at the pole, and in the first a and d do, so each
                // of those bands gets one triangle per segment. A sphere with 12 segments and half
                // 4 has 8 bands and 12 × (16 - 2) = 168 triangles.
                if (r + 2 < rings) idx.insert(idx.end(), {a, c, e});  // no slivers at the poles
                if (r > 0) idx.insert(idx.end(), {a, e, d});
            }
    }
    // Wind every triangle the way the built-ins do: clockwise seen from outside.
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const glm::vec3 a = v[idx[t]], b = v[idx[t + 1]], c = v[idx[t + 2]];
        // The edge cross product must agree with the summed vertex normals; swapping two indices
        // reverses a triangle that doesn't. The code above can therefore emit triangles in either
        // order.
        if (glm::dot(glm::cross(b - a, c - a), n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]]) < 0.0f)
            std::swap(idx[t + 1], idx[t + 2]);
    }
    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUvs(std::move(uv));
    mesh->SetIndices(std::move(idx));
    return mesh;
}

}  // namespace

PrimitiveLods::PrimitiveLods() {
    const char* names[3] = {"Sphere", "Capsule", "Cylinder"};
    for (int k = 0; k < 3; ++k) {
        _shapes[k].builtin = Mesh::Builtin(names[k]);
        // Finest first, as Pick's level indexes them: a sphere goes from 168 to 100 to 48
        // triangles.
        _shapes[k].coarser[0] = RoundShape(k, 12, 4);
        _shapes[k].coarser[1] = RoundShape(k, 10, 3);
        _shapes[k].coarser[2] = RoundShape(k, 8, 2);
    }
}

// Defined here, where Mesh is a complete type; the header only forward-declares it, and unique_ptr
// needs the full type to delete.
PrimitiveLods::~PrimitiveLods() = default;

const Mesh* PrimitiveLods::Pick(const Mesh* mesh, float pixelHeight) const {
    if (pixelHeight > kDetailPixels[0]) return mesh;
    // Heights on a threshold take the coarser side: 400 and 250 give level 0, 200 and 150 level 1,
    // 100 and below level 2.
    std::size_t level = 0;
    while (level + 1 < kDetailPixels.size() && pixelHeight <= kDetailPixels[level + 1]) ++level;
    if (const auto& copies = mesh->CoarserCopies(); !copies.empty()) {
        // A mesh with fewer copies than levels uses its last one for the remaining steps. A null
        // or triangle-free copy falls back to the full mesh.
        const Mesh* copy = copies[std::min(level, copies.size() - 1)].Get();
        return copy && copy->TriangleCount() > 0 ? copy : mesh;
    }
    for (const Shape& shape : _shapes) {
        // The shared built-in, or an asset made as the same primitive and left as it was made.
        const bool same = shape.builtin == mesh || (mesh->Primitive() == shape.builtin->Primitive() &&
                                                    mesh->VertexCount() == shape.builtin->VertexCount() &&
                                                    mesh->Indices().size() == shape.builtin->Indices().size());
        // The counts guard against a mesh that still names its primitive but has since gained or
        // lost geometry. The returned pointer lives as long as this object.
        if (same) return shape.coarser[level].get();
    }
    return mesh;
}

}  // namespace engine::backend
