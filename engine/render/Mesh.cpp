/*
 * Builds triangle meshes for a fixed set of named shapes and keeps the derived data of authored
 * meshes, their normals and bounds, in step with their arrays. A shape function fills a Builder
 * with vertices and triangles, Orient then fixes the winding, and BuildPrimitive moves the result
 * into the mesh and computes its bounds. OnLoaded is the entry point after loading: it either
 * rebuilds the named shape or checks the authored indices before using them. Builtin keeps one
 * shared mesh per shape name for the life of the process.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <map>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Collects one shape before it becomes a mesh. Add appends to v, n and uv together, so the three
// stay equally long and the index it returns is right for all of them.
struct Builder {
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> i;

    std::uint32_t Add(glm::vec3 p, glm::vec3 normal, glm::vec2 t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<std::uint32_t>(v.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { i.insert(i.end(), {a, b, c}); }

    // Every triangle winds so that cross(b - a, c - a) points out along its vertex normals: clockwise seen
    // from the front in a left-handed world.
    void Orient() {
        for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
            // Shape functions may list corners in either order, as long as their normals point
            // outwards. For the quad's first triangle the cross product is (0, 0, -1) and the
            // normals sum to (0, 0, -3); the dot product is 3, so it stays. A negative result
            // swaps two corners, which reverses the winding, and a triangle without area gives 0
            // and is left alone.
            const glm::vec3 a = v[i[t]], b = v[i[t + 1]], c = v[i[t + 2]];
            const glm::vec3 out = n[i[t]] + n[i[t + 1]] + n[i[t + 2]];
            if (glm::dot(glm::cross(b - a, c - a), out) < 0.0f) std::swap(i[t + 1], i[t + 2]);
        }
    }
};

void Cube(Builder& b) {
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3 n : normals) {
        // u must not be parallel to n, or the cross product below would be zero and the face would
        // collapse; hence x for the top and bottom faces and y for the others. For n = (1, 0, 0),
        // u is (0, 1, 0) and w is (0, 0, 1), so p0 lies at (0.5, -0.5, -0.5).
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 w = glm::cross(n, u);
        const glm::vec3 c = n * 0.5f;
        // Faces do not share vertices, because a corner needs a different normal on each of its
        // three faces: 24 vertices in all.
        const auto p0 = b.Add(c - u * 0.5f - w * 0.5f, n, {0, 0});
        const auto p1 = b.Add(c + u * 0.5f - w * 0.5f, n, {1, 0});
        const auto p2 = b.Add(c + u * 0.5f + w * 0.5f, n, {1, 1});
        const auto p3 = b.Add(c - u * 0.5f + w * 0.5f, n, {0, 1});
        b.Tri(p0, p1, p2);
        b.Tri(p0, p2, p3);
    }
}

void Quad(Builder& b) {
    const glm::vec3 n(0, 0, -1);
    const auto a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    const auto c = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    const auto d = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    const auto e = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    b.Tri(a, d, e);
    b.Tri(a, e, c);
}

void Plane(Builder& b) {
    constexpr int cells = 10;
    // Vertices are one unit apart and run from (5, 0, 5) with uv (1, 1) to (-5, 0, -5) with uv (0,
    // 0). The 5.0 is half of cells, so the two must change together to keep the plane centred.
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.Add({5.0f - x, 0, 5.0f - z}, {0, 1, 0}, {1.0f - x / float(cells), 1.0f - z / float(cells)});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // A row holds 11 vertices for its 10 cells. The cell at x = 2, z = 3 has a = 3 * 11 +
            // 2 = 35, its neighbour c = 36, and d = 46 and e = 47 in the next row.
            const auto a = static_cast<std::uint32_t>(z * (cells + 1) + x);
            const auto c = a + 1, d = a + cells + 1, e = d + 1;
            b.Tri(a, d, e);
            b.Tri(a, e, c);
        }
}

// Rings from the top pole down; each ring's vertices repeat the first at the seam for the uvs.
// `yOffset(ring)` lifts the upper half of a capsule and lowers its lower half.
template <class Offset>
void RingBody(Builder& b, int rings, int segments, float radius, const std::vector<float>& thetas, Offset yOffset,
              float totalHeight) {
    // Indices are counted from here, so the body may be added to a builder that already holds
    // vertices.
    const auto first = static_cast<std::uint32_t>(b.v.size());
    for (int r = 0; r < rings; ++r) {
        const float theta = thetas[static_cast<std::size_t>(r)];
        for (int s = 0; s <= segments; ++s) {
            const float phi = glm::two_pi<float>() * s / segments;
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            const glm::vec3 p = n * radius + glm::vec3(0, yOffset(r), 0);
            // The second uv coordinate follows the height: with a total height of 2, a capsule's
            // top at y = 1 gets 1, y = 0.5 gets 0.75 and the bottom at y = -1 gets 0.
            b.Add(p, n, {float(s) / segments, p.y / totalHeight + 0.5f});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and d are neighbours on the upper ring, c and e lie below them. The seam vertex
            // makes a row one longer than the number of segments, so d and e need no wrap-around
            // at the last segment.
            const std::uint32_t a = first + r * row + s, d = a + 1, c = a + row, e = c + 1;
            if (r > 0) b.Tri(a, e, d);               // the top pole's ring collapses a-d
            if (r + 2 < rings) b.Tri(a, c, e);       // the bottom pole's ring collapses c-e
        }
}

void Sphere(Builder& b) {
    constexpr int rings = 17, segments = 24;
    std::vector<float> thetas;
    // Dividing by rings - 1 puts the first ring on the top pole and the last on the bottom pole,
    // which RingBody relies on when it leaves out the collapsed triangles.
    for (int r = 0; r < rings; ++r) thetas.push_back(glm::pi<float>() * r / (rings - 1));
    RingBody(b, rings, segments, 0.5f, thetas, [](int) { return 0.0f; }, 1.0f);
}

void Capsule(Builder& b) {
    constexpr int half = 8, segments = 24;
    std::vector<float> thetas;
    for (int r = 0; r <= half; ++r) thetas.push_back(glm::half_pi<float>() * r / half);
    // Starts at half again, so the equator ring appears twice, as rings 8 and 9. The offset puts
    // the first at y = 0.5 and the second at y = -0.5, and the band between them forms the
    // straight wall. The test r <= half must match this split.
    for (int r = half; r <= 2 * half; ++r) thetas.push_back(glm::half_pi<float>() * r / half);
    const int rings = static_cast<int>(thetas.size());
    RingBody(b, rings, segments, 0.5f, thetas, [](int r) { return r <= half ? 0.5f : -0.5f; }, 2.0f);
}

void Cylinder(Builder& b) {
    constexpr int segments = 24;
    // h is half the height: the body reaches from y = -1 to y = 1.
    const float r = 0.5f, h = 1.0f;
    const auto side = static_cast<std::uint32_t>(b.v.size());
    for (int s = 0; s <= segments; ++s) {
        const float phi = glm::two_pi<float>() * s / segments;
        const glm::vec3 n(std::cos(phi), 0, std::sin(phi));
        b.Add(n * r + glm::vec3(0, h, 0), n, {float(s) / segments, 1});
        b.Add(n * r - glm::vec3(0, h, 0), n, {float(s) / segments, 0});
    }
    for (int s = 0; s < segments; ++s) {
        // Side vertices come in pairs, top on even and bottom on odd offsets, so the next pair is
        // 2 further on: segment 1 uses offsets 2, 3, 4 and 5.
        const std::uint32_t top = side + 2 * s, bottom = top + 1, nextTop = top + 2, nextBottom = top + 3;
        b.Tri(top, bottom, nextBottom);
        b.Tri(top, nextBottom, nextTop);
    }
    // The caps get their own rim vertices, since their normals point along y while those of the
    // side point outwards.
    for (const float y : {h, -h}) {
        const glm::vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
        const auto centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            const float phi = glm::two_pi<float>() * s / segments;
            const glm::vec2 c(std::cos(phi), std::sin(phi));
            b.Add({c.x * r, y, c.y * r}, n, c * 0.5f + 0.5f);
        }
        // The rim starts right after the centre and repeats its first point, so the last triangle
        // ends at centre + 25 without wrapping. Both caps use the same corner order; the top one
        // comes out facing down, and Orient turns it.
        for (int s = 0; s < segments; ++s) b.Tri(centre, centre + 1 + s, centre + 2 + s);
    }
}

using BuildFn = void (*)(Builder&);
// The one list of shapes: a new entry here becomes known to both BuildPrimitive and
// PrimitiveNames. Names are matched exactly, including case.
const std::vector<std::pair<std::string, BuildFn>>& Primitives() {
    static const std::vector<std::pair<std::string, BuildFn>> list = {
        {"Capsule", &Capsule}, {"Sphere", &Sphere}, {"Cube", &Cube},
        {"Quad", &Quad},       {"Cylinder", &Cylinder}, {"Plane", &Plane}};
    return list;
}

}  // namespace

const std::vector<std::string>& Mesh::PrimitiveNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [name, fn] : Primitives()) n.push_back(name);
        return n;
    }();
    return names;
}

// An unknown name returns false and leaves the mesh untouched. A known one replaces the geometry
// but keeps the bone indices and coarser copies.
bool Mesh::BuildPrimitive(std::string_view primitive) {
    for (auto& [name, fn] : Primitives()) {
        if (name != primitive) continue;
        Builder b;
        fn(b);
        // Needs the positions, normals and indices together, so it has to run before they are
        // moved out of the builder.
        b.Orient();
        // Takes the list's own string, because OnLoaded passes _primitive itself as the argument.
        _primitive = name;
        _vertices = std::move(b.v);
        _normals = std::move(b.n);
        _uvs = std::move(b.uv);
        _indices = std::move(b.i);
        RecalculateBounds();
        return true;
    }
    return false;
}

std::unique_ptr<Mesh> Mesh::CreatePrimitive(std::string_view primitive) {
    auto mesh = std::make_unique<Mesh>();
    if (!mesh->BuildPrimitive(primitive)) return nullptr;
    mesh->SetName(std::string(primitive));
    return mesh;
}

// The map owns the mesh, so callers must not delete it, and a change made through the pointer
// shows up for everyone using that shape. Unknown names are not stored.
Mesh* Mesh::Builtin(std::string_view primitive) {
    static std::map<std::string, std::unique_ptr<Mesh>, std::less<>> builtins;
    if (auto it = builtins.find(primitive); it != builtins.end()) return it->second.get();
    auto mesh = CreatePrimitive(primitive);
    if (!mesh) return nullptr;
    // Taken before the move below, which leaves mesh empty.
    Mesh* raw = mesh.get();
    builtins.emplace(std::string(primitive), std::move(mesh));
    return raw;
}

// Updates the bounds but not the normals; call RecalculateNormals once both vertices and indices
// are in place.
void Mesh::SetVertices(std::vector<glm::vec3> v) {
    _vertices = std::move(v);
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting from the first vertex rather than from zero keeps the origin out of the box when
    // the mesh lies away from it.
    glm::vec3 lo = _vertices[0], hi = _vertices[0];
    for (const glm::vec3& p : _vertices) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    _bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> normals(_vertices.size(), glm::vec3(0.0f));
    for (std::size_t t = 0; t + 2 < _indices.size(); t += 3) {
        const auto a = _indices[t], b = _indices[t + 1], c = _indices[t + 2];
        // SetIndices does not check its input, so a triangle that names a missing vertex is
        // skipped here.
        if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) continue;
        // Left unnormalised on purpose: its length is twice the triangle's area, which gives the
        // weighting. Right-angled triangles with legs of 2 and of 1 contribute lengths 4 and 1.
        const glm::vec3 n = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        const float len = glm::length(n);
        // A vertex without triangles, or whose contributions cancel out, has length 0; it gets
        // straight up instead of a division by zero.
        n = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
    }
    _normals = std::move(normals);
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uvs.clear();
    _indices.clear();
    _boneIndices.clear();
    _coarser.clear();
    _bounds = Bounds();
}

void Mesh::OnLoaded() {
    // A primitive name takes precedence: a known shape overwrites any arrays loaded beside it.
    if (!_primitive.empty()) {
        if (!BuildPrimitive(_primitive)) Debug::LogError("Mesh '" + Name() + "': unknown primitive '" + _primitive + "'");
        return;
    }
    for (const std::uint32_t i : _indices)
        if (i >= _vertices.size()) {
            Debug::LogError("Mesh '" + Name() + "': index " + std::to_string(i) + " is out of range");
            // One bad index drops all triangles while the vertices stay. The break is required,
            // since clearing the vector ends the validity of the loop's iterators.
            _indices.clear();
            break;
        }
    // Runs after the index check, and replaces authored normals only when their count does not
    // match the vertices.
    if (_normals.size() != _vertices.size()) RecalculateNormals();
    RecalculateBounds();
}

}  // namespace engine
