/*
 * Draws a DrawList with OpenGL 3.3 into an offscreen framebuffer, which Present copies to the
 * window and ReadPixels reads back. Render uploads what changed, lets Merge copy opaque meshes
 * that look alike into one shared buffer, lays the masks into the stencil, then walks the passes
 * in order, handing each command to DrawMerged, DrawMesh or DrawQuads. GPU copies of meshes and
 * skins outlive the frame and are dropped by Sweep. The program, texture, sampler and scissor in
 * force are remembered to skip repeated GL calls, so a change made past Use, BindTexture or
 * SetScissor must also correct what is remembered. Every call, the destructor's included, needs
 * the GL context current.
 */
#include "backends/sdl_gl/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "backends/sdl_gl/IrisFade.h"
#include "backends/sdl_gl/SkinCache.h"
#include "engine/render/Mesh.h"

namespace engine::backend {

namespace {

// The mesh shaders are built in variants (see MeshVariant): skinned or placed by an instance matrix; lit;
// textured; the outline's flat colour.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
#if defined(SKINNED)
layout(location = 3) in vec2 aBones;
layout(location = 4) in float aWeight;
uniform mat4 uBones[48];
#elif defined(PLACED)
layout(location = 3) in vec4 aColor;
out vec4 vColor;
#else
layout(location = 5) in mat4 aModel;
#endif
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
uniform bool uWorldFill;
#ifdef OUTLINE
uniform float uOutline;
#endif
out vec3 vNormal;
out vec2 vUv;
#ifndef PLACED
out float vHeight;
#endif
void main() {
#if defined(PLACED)
    vec3 n = aNormal;
    vec4 world = vec4(aPosition, 1.0);
    vColor = aColor;
#else
#ifdef SKINNED
    mat4 m = uBones[int(aBones.x)] * aWeight + uBones[int(aBones.y)] * (1.0 - aWeight);
#else
    mat4 m = aModel;
#endif
    vec3 n = mat3(m) * aNormal;
    vec4 world = m * vec4(aPosition, 1.0);
#endif
    vec4 clip = uViewProjection * world;
#ifdef OUTLINE
    vec2 d = (uViewProjection * vec4(n, 0.0)).xy;
    if (dot(d, d) > 1e-10) clip.xy += normalize(d) * uOutline * clip.w * 2.0;
#endif
    gl_Position = clip;
    vNormal = n;
#ifdef PLACED
    vUv = aUv;
#else
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vHeight = uWorldFill ? world.y : aPosition.y;
#endif
}
)";

// A surface facing the sun keeps its full colour and one turned away keeps 0.45 of it; a normal of
// no length counts as facing the sun. A negative uFilling switches the filling off. Otherwise
// heights are scaled to 0..1 over uHeightRange and what lies above the filling is darkened: with a
// range of 0 to 2 and a filling of 0.5, a fragment at height 1.5 gives 0.75 and is dimmed, one at
// 0.8 gives 0.4 and is not.
constexpr const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
#ifdef PLACED
in vec4 vColor;
#define BASE vColor
#else
in float vHeight;
#define BASE uColor
#endif
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uSun;
uniform float uFilling;
uniform vec2 uHeightRange;
out vec4 oColor;
void main() {
#ifdef OUTLINE
    oColor = uColor;
#else
#ifdef TEXTURED
    vec4 c = BASE * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
#else
    vec4 c = BASE;  // the plain white texture would leave it as it is
#endif
#ifdef LIT
    float len = length(vNormal);
    float d = len > 1e-6 ? max(dot(vNormal / len, -uSun), 0.0) : 1.0;
    c.rgb *= 0.45 + 0.55 * d;
#endif
#ifndef PLACED
    if (uFilling >= 0.0) {
        float h = (vHeight - uHeightRange.x) / max(uHeightRange.y - uHeightRange.x, 1e-5);
        if (h > uFilling) c.rgb *= 0.3;
    }
#endif
    oColor = c;
#endif
}
)";

// Positions go straight through the pass's matrix, with no placing or uv transform of their own,
// so whoever fills the vertices must have applied both.
constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Glyph textures hold coverage in red, which scales only the alpha; other textures multiply all
// four channels. For the iris, r is the distance from the viewport's centre as a share of the
// distance to its corner: at uScale 0.25 the limit is 1 - 0.5 = 0.5, so everything nearer than
// halfway to the corner is discarded. A negative uScale means no iris.
constexpr const char* kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uGlyphs;
uniform vec4 uColor;
uniform float uProgress;
uniform float uScale;
uniform vec4 uViewport;
out vec4 oColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    vec4 c = vColor * uColor;
    if (uGlyphs) c.a *= t.r; else c *= t;
    c.rgb = mix(c.rgb, c.rgb * 0.55, uProgress);
    if (uScale >= 0.0) {
        // An iris: at 0.5 the fade covers everything, at 0 it has opened past the corners.
        vec2 p = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw - 0.5;
        float aspect = uViewport.z / uViewport.w;
        p.x *= aspect;
        float r = length(p) / length(vec2(0.5 * aspect, 0.5));
        if (r < 1.0 - 2.0 * uScale) discard;
    }
    oColor = c;
}
)";

// Two strings are handed over because #version has to come first in GLSL and the defines must
// follow it, ahead of the shared source. The caller owns the returned shader; on failure it is
// deleted here and the driver's log goes into the exception.
unsigned Compile(GLenum type, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(type);
    const std::string header = "#version 330 core\n" + defines;
    const char* parts[] = {header.c_str(), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

// GL puts the reference on the left: Less passes where the reference is less than the stored
// value. Disabled would end up as GL_ALWAYS here, but ApplyStencil turns the test off before
// asking.
GLenum StencilFunc(CompareFunction f) {
    switch (f) {
        case CompareFunction::Never: return GL_NEVER;
        case CompareFunction::Less: return GL_LESS;
        case CompareFunction::Equal: return GL_EQUAL;
        case CompareFunction::LessEqual: return GL_LEQUAL;
        case CompareFunction::Greater: return GL_GREATER;
        case CompareFunction::NotEqual: return GL_NOTEQUAL;
        case CompareFunction::GreaterEqual: return GL_GEQUAL;
        default: return GL_ALWAYS;
    }
}

// The way the light travels, which is why the shader negates it. It has to be of unit length, for
// the shader normalises only the surface normal.
const glm::vec3 kSun = glm::normalize(glm::vec3(0.35f, -1.0f, 0.55f));

}  // namespace

// A linked program together with the uniform values it holds now. GL keeps uniforms per program,
// so these notes stay true while other programs are in use.
struct GlRenderer::Program {
    GLuint id = 0;
    // Looked up once per name; the names are string literals, so their addresses are the keys.
    std::vector<std::pair<const char*, GLint>> locations;
    // What is set now, so a run of draws in one pass and material sends only what changes.
    const CameraPass* pass = nullptr;
    // A pass of a later frame can stand at the same address with another camera's values, so
    // `pass` counts only together with the frame it was set in.
    long long frame = -1;
    // The material whose uniforms are set, as an index into the frame's own list; -1 means
    // unknown, so the next draw sends them all.
    int material = -1;
    // Neither 0 nor 1, so the first draw sends its value.
    int worldFill = -1;
    // Starts with its maximum below its minimum, so the first real range differs from it and is
    // sent.
    glm::vec2 heightRange{-1.0f, -2.0f};
    // Has to agree with the -1 that MeshProgram sends when it builds a program; otherwise a first
    // material without filling would be skipped with the wrong value in GL.
    float filling = -1.0f;

    // Once linked, the shaders are only marked for deletion and go when the program does. If
    // linking fails the program is deleted by hand, because a constructor that throws has no
    // destructor run.
    Program(const char* vertex, const char* fragment, const std::string& defines = {}) {
        const GLuint vs = Compile(GL_VERTEX_SHADER, defines, vertex);
        const GLuint fs = Compile(GL_FRAGMENT_SHADER, defines, fragment);
        id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glLinkProgram(id);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            glDeleteProgram(id);
            throw std::runtime_error(std::string("shader program does not link: ") + log);
        }
    }
    ~Program() { glDeleteProgram(id); }
    // Compares addresses, not text: the same name written at two addresses is merely looked up and
    // stored twice. A uniform the variant does not use gives -1, which is remembered too and which
    // glUniform ignores.
    GLint operator[](const char* name) {
        for (const auto& [key, location] : locations)
            if (key == name) return location;
        locations.emplace_back(name, glGetUniformLocation(id, name));
        return locations.back().second;
    }
};

// What MeshFor keeps of one mesh: its GL buffers for drawing, and the same vertices and indices in
// memory, because Merge needs to read them each frame.
struct GlRenderer::GpuMesh {
    struct Vertex {
        glm::vec3 position, normal;
        glm::vec2 uv;
    };
    // Meshes are found by address, and a new one can be made where an old one died. Holding the
    // token keeps its address from being used again, so comparing tokens tells the two apart; it
    // also lets Sweep ask whether the mesh lives without touching it.
    std::shared_ptr<detail::LifeToken> life;
    const void* vertices = nullptr;  // what the copy was made from: a change of any of these means a new mesh
    const void* indices = nullptr;
    std::size_t vertexCount = 0, indexCount = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    // A new number for every upload. A GpuSkin records it, since its vertex array names this
    // copy's buffers and has to be rebuilt when they are replaced.
    std::uint64_t generation = 0;
    glm::vec2 heightRange{0.0f};
    bool indicesInRange = true;  // else it is only drawn on its own, where GL bounds what it reads
    // As uploaded, for placing copies in world space.
    std::vector<Vertex> vertexData;
    std::vector<std::uint32_t> indexData;
    // Starts at 0 because MeshFor points the attributes at the first matrix.
    int pointedInstance = 0;  // the instance its matrix attributes read first

    ~GpuMesh() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
    }
};

// A second vertex array over a mesh's own vertex and index buffers, adding one buffer with each
// vertex's two bones and weight. It owns only the vertex array and that added buffer.
struct GlRenderer::GpuSkin {
    GLuint vao = 0, vbo = 0;
    std::uint64_t meshGeneration = 0;
    long long lastUsed = 0;
    ~GpuSkin() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
    }
};

// Sets up everything that does not depend on a frame's contents. MeshFor later records
// _instanceVbo in its vertex arrays, so that buffer has to exist before the first mesh is
// uploaded.
GlRenderer::GlRenderer() {
    _quadProgram = std::make_unique<Program>(kQuadVertex, kQuadFragment);
    glUseProgram(_quadProgram->id);
    // Every texture is bound to unit 0. The value stays with the program, so setting it once is
    // enough.
    glUniform1i((*_quadProgram)["uTexture"], 0);
    glUseProgram(0);
    MeshProgram(kLit);  // the common one, so a driver that cannot build it fails here
    glGenBuffers(1, &_instanceVbo);

    glGenVertexArrays(1, &_placedVao);
    glGenBuffers(1, &_placedVbo);
    glGenBuffers(1, &_placedIbo);
    // The element buffer's binding is part of the vertex array, while the GL_ARRAY_BUFFER binding
    // is only read when an attribute is pointed. So this array must be bound before the index
    // buffer, and _placedVbo before the `placed` calls.
    glBindVertexArray(_placedVao);
    glBindBuffer(GL_ARRAY_BUFFER, _placedVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _placedIbo);
    const auto placed = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(PlacedVertex), reinterpret_cast<void*>(offset));
    };
    placed(0, 3, offsetof(PlacedVertex, position));
    placed(1, 3, offsetof(PlacedVertex, normal));
    placed(2, 2, offsetof(PlacedVertex, uv));
    placed(3, 4, offsetof(PlacedVertex, color));

    glGenVertexArrays(1, &_quadVao);
    glGenBuffers(1, &_quadVbo);
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    // Four bytes, normalised on the way in: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    glBindVertexArray(0);

    // Samplers override the textures' own settings. This is needed, not just handy: SyncTextures
    // uploads level 0 alone, and a texture's default minifying filter wants mipmaps, without which
    // it would be incomplete. Meshes use the repeating one, quads the clamping one.
    glGenSamplers(1, &_repeatSampler);
    glGenSamplers(1, &_clampSampler);
    for (GLuint s : {_repeatSampler, _clampSampler}) {
        glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const GLint wrap = s == _repeatSampler ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
    }

    _info.version = std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION));
    _info.renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A target of one pixel finds out at once whether the format is supported and fills in the
    // stencil fields of _info.
    EnsureTarget({1, 1});
}

// The meshes and skins delete their GL objects as they are cleared. The programs do so only as
// members, after this body has run, so the context must outlast the whole destruction.
GlRenderer::~GlRenderer() {
    _meshes.clear();
    _skins.clear();
    for (const auto& t : _textures) glDeleteTextures(1, &t.id);
    glDeleteSamplers(1, &_repeatSampler);
    glDeleteSamplers(1, &_clampSampler);
    glDeleteVertexArrays(1, &_quadVao);
    glDeleteBuffers(1, &_quadVbo);
    glDeleteVertexArrays(1, &_placedVao);
    glDeleteBuffers(1, &_placedVbo);
    glDeleteBuffers(1, &_placedIbo);
    glDeleteBuffers(1, &_instanceVbo);
    glDeleteFramebuffers(1, &_fbo);
    glDeleteRenderbuffers(1, &_colorBuffer);
    glDeleteRenderbuffers(1, &_depthStencilBuffer);
}

// Builds a variant the first time it is asked for and keeps it. The first draw of a new
// combination of flags therefore pays for a compile, and can throw.
GlRenderer::Program& GlRenderer::MeshProgram(unsigned variant) {
    auto& slot = _meshPrograms[variant];
    if (!slot) {
        std::string defines;
        if (variant & kSkinned) defines += "#define SKINNED\n";
        if (variant & kPlaced) defines += "#define PLACED\n";
        // The outline's fragment is the flat uColor, so neither texture nor light would change it.
        if (variant & kOutline) {
            defines += "#define OUTLINE\n";
        } else {
            if (variant & kTextured) defines += "#define TEXTURED\n";
            if (variant & kLit) defines += "#define LIT\n";
        }
        slot = std::make_unique<Program>(kMeshVertex, kMeshFragment, defines);
        // Uniforms are set on the program in use, so it must be bound first. A variant without
        // texture or light has no such uniform and these calls do nothing for it.
        glUseProgram(slot->id);
        glUniform1i((*slot)["uTexture"], 0);
        glUniform3fv((*slot)["uSun"], 1, glm::value_ptr(kSun));
        glUniform1f((*slot)["uFilling"], -1.0f);
        // The bound program was just changed behind Use's back; forgetting the current one makes
        // the next Use bind what it needs.
        _current = nullptr;
    }
    return *slot;
}

// Makes or resizes the frame target and does nothing while the size holds. A size of zero, as a
// minimised window may give, is raised to one pixel, since an attachment without area would leave
// the framebuffer incomplete.
void GlRenderer::EnsureTarget(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    if (size == _size && _fbo) return;
    _size = size;
    if (!_fbo) {
        glGenFramebuffers(1, &_fbo);
        glGenRenderbuffers(1, &_colorBuffer);
        glGenRenderbuffers(1, &_depthStencilBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencilBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the frame target (colour with depth and stencil) is not supported");
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
    _info.stencilBits = bits;
    // References are compared under the mask 0xFF, which takes eight bits.
    _info.supportsStencil = bits >= 8;
}

// Uploads the images that are new or whose version moved. Places in _textures are the library's
// own numbers, which the materials and quad batches refer to, so the order must stay the same.
void GlRenderer::SyncTextures(TextureLibrary& textures) {
    // Rows are packed tight. With GL's default alignment of 4, a one-channel image 5 pixels wide
    // would be read as 8 bytes a row and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _textures.resize(static_cast<std::size_t>(textures.Count()));
    _textureIds.resize(_textures.size());
    for (std::size_t i = 0; i < _textures.size(); ++i) {
        const TextureImage& image = textures.Image(static_cast<int>(i));
        GpuTexture& t = _textures[i];
        if (t.id && t.version == image.version) continue;
        if (!t.id) glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        // One channel is stored as red alone, which is where the quad shader looks for glyph
        // coverage.
        const bool coverage = image.channels == 1;
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, image.width, image.height, 0,
                     coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        t.version = image.version;
        _textureIds[i] = t.id;
    }
}

// Returns the mesh's GPU copy, uploading it when there is none or when the token, an array's
// address or a count differs. Contents are not compared. An upload leaves no vertex array bound,
// so callers bind theirs after this call.
GlRenderer::GpuMesh* GlRenderer::MeshFor(const Mesh& mesh) {
    auto& slot = _meshes[&mesh];
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    if (slot && slot->life == mesh.LifeToken() && slot->vertices == v.data() && slot->indices == idx.data() &&
        slot->vertexCount == v.size() && slot->indexCount == idx.size())
        return slot.get();

    static std::uint64_t generations = 0;
    auto gpu = std::make_unique<GpuMesh>();
    gpu->life = mesh.LifeToken();
    gpu->vertices = v.data();
    gpu->indices = idx.data();
    gpu->vertexCount = v.size();
    gpu->indexCount = idx.size();
    // Counts from 1, so a new GpuSkin's 0 matches no mesh.
    gpu->generation = ++generations;
    gpu->heightRange = {mesh.bounds().Min().y, mesh.bounds().Max().y};
    // True for a mesh without indices as well; Mergeable checks the count separately.
    gpu->indicesInRange = std::all_of(idx.begin(), idx.end(), [n = v.size()](std::uint32_t i) { return i < n; });

    using Vertex = GpuMesh::Vertex;
    std::vector<Vertex>& data = gpu->vertexData;
    data.resize(v.size());
    gpu->indexData = idx;
    const auto& n = mesh.Normals();
    const auto& uv = mesh.Uvs();
    // Vertices beyond the end of a shorter normal or uv array get a normal pointing up and a uv of
    // zero, so that every vertex is complete.
    for (std::size_t i = 0; i < v.size(); ++i)
        data[i] = {v[i], i < n.size() ? n[i] : glm::vec3(0, 1, 0), i < uv.size() ? uv[i] : glm::vec2(0)};

    glGenVertexArrays(1, &gpu->vao);
    glGenBuffers(1, &gpu->vbo);
    glGenBuffers(1, &gpu->ibo);
    glBindVertexArray(gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // A mat4 attribute takes four locations, one per column: with 64 bytes per matrix, column 2
    // starts at byte 32. The divisor of 1 moves on once per instance instead of once per vertex.
    // Render refills _instanceVbo each frame under the same name, so these pointers remain valid.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModelAttribute + column);
        glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(sizeof(glm::vec4) * column));
        glVertexAttribDivisor(kModelAttribute + column, 1);
    }
    // Left bound, the next element buffer to be bound would replace this mesh's own.
    glBindVertexArray(0);
    slot = std::move(gpu);
    return slot.get();
}

// Finds or builds the vertex array for one skin on one mesh. A new mesh generation means the
// buffers it names are gone, so it is built again.
unsigned GlRenderer::SkinVao(const MeshDraw& draw, GpuMesh& mesh) {
    auto& slot = _skins[{draw.skin->Id(), draw.mesh}];
    if (!slot || slot->meshGeneration != mesh.generation) {
        slot = std::make_unique<GpuSkin>();
        slot->meshGeneration = mesh.generation;
        struct Influence {
            std::uint8_t bones[2];
            float weight;
        };
        // Two bone numbers and one weight per vertex: vertex 3 has bones[6], bones[7] and
        // weights[3]. The weight is the first bone's share and the shader gives the second the
        // rest.
        const SkinBinding::Influences& influences = draw.skin->For(*draw.mesh);
        const auto& bones = influences.bones;
        const auto& weights = influences.weights;
        std::vector<Influence> data(weights.size());
        for (std::size_t i = 0; i < data.size(); ++i) data[i] = {{bones[i * 2], bones[i * 2 + 1]}, weights[i]};

        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glBindVertexArray(slot->vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
        // Has to equal sizeof(GpuMesh::Vertex), as mesh.vbo was filled with those.
        const GLsizei stride = sizeof(glm::vec3) * 2 + sizeof(glm::vec2);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(glm::vec3)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(glm::vec3) * 2));
        glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Influence)), data.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(3);
        // Bytes that are not normalised: bone 7 arrives as 7.0 and the shader turns it back into
        // an index.
        glVertexAttribPointer(3, 2, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Influence), reinterpret_cast<void*>(offsetof(Influence, bones)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, sizeof(Influence), reinterpret_cast<void*>(offsetof(Influence, weight)));
        glBindVertexArray(0);
    }
    // Sweep drops skins by this number, so it is renewed on every use and not only when built.
    slot->lastUsed = _frame;
    return slot->vao;
}

// Sets stencil, scissor, blending and depth writes for one mesh draw. Depth writes stay as the
// last draw left them, so whoever clears depth must turn them on first.
void GlRenderer::ApplyTests(const MaterialState& m, const CameraPass& pass) {
    ApplyStencil(m);
    // Drawn only where the stencil holds its reference, which only the masks' pixels do.
    const bool insideMask = m.stencilCompare == CompareFunction::Equal && m.stencilRef != 0 && pass.maskScissor.z > 0;
    // The stencil would reject the pixels outside the masks anyway; the smaller scissor saves
    // rasterising them.
    SetScissor(insideMask ? pass.maskScissor : pass.viewport);
    if (m.blend) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

void GlRenderer::ApplyStencil(const MaterialState& m) {
    if (m.stencilCompare == CompareFunction::Disabled) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Camera draws only read the stencil. Were they to write it, the masks laid down at the start
    // of the frame would change for the draws and cameras that follow.
    glStencilMask(0x00);
    glStencilFunc(StencilFunc(m.stencilCompare), m.stencilRef, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Binds the program and sends the camera's matrix when the pass changed. It has to come before any
// glUniform call for `p`, as those reach the program in use.
void GlRenderer::Use(Program& p, const CameraPass& pass) {
    if (_current != &p) {
        glUseProgram(p.id);
        _current = &p;
    }
    if (p.pass != &pass || p.frame != _frame) {
        glUniformMatrix4fv(p["uViewProjection"], 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
        p.pass = &pass;
        p.frame = _frame;
        // Material numbers mean something else in another frame, and DrawQuads sends the pass's
        // viewport along with the material, so a new pass must send both again.
        p.material = -1;
    }
}

// `texture` is the library's number, not GL's name, and must have been through SyncTextures this
// frame. Unit 0 must be the active one.
void GlRenderer::BindTexture(int texture, unsigned sampler) {
    const unsigned id = _textureIds[static_cast<std::size_t>(texture)];
    if (id != _boundTexture) {
        glBindTexture(GL_TEXTURE_2D, id);
        _boundTexture = id;
    }
    if (sampler != _boundSampler) {
        glBindSampler(0, sampler);
        _boundSampler = sampler;
    }
}

// A GL 3.3 draw cannot name its first instance, so the matrix attributes are moved instead: for
// first = 3 the columns start at bytes 192, 208, 224 and 240. The pointers belong to the vertex
// array, so the mesh's must be bound, and the place is remembered per mesh.
void GlRenderer::PointInstances(GpuMesh& mesh, int first) {
    if (mesh.pointedInstance == first) return;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const std::size_t offset = sizeof(glm::mat4) * static_cast<std::size_t>(first);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(offset + sizeof(glm::vec4) * column));
    mesh.pointedInstance = first;
}

// The rectangle is x, y, width and height. Render resets the remembered one to -1, which no real
// rectangle equals, so a frame's first call goes through.
void GlRenderer::SetScissor(const glm::ivec4& rect) {
    if (rect == _scissor) return;
    glScissor(rect.x, rect.y, rect.z, rect.w);
    _scissor = rect;
}

// Draws one mesh, either skinned by its bones or as `instances` copies placed by matrices from
// `firstInstance` on. With maskOnly it keeps the stencil, depth and blend state Render set up for
// the masks.
void GlRenderer::DrawMesh(const DrawList& list, const CameraPass& pass, const MeshDraw& draw, int firstInstance,
                          int instances, bool maskOnly) {
    GpuMesh* mesh = MeshFor(*draw.mesh);
    if (mesh->indexCount == 0) return;
    const bool skinned = draw.skin && draw.boneCount > 0;
    // This also keeps a mask without an instance, whose `firstInstance` is -1, from reaching
    // PointInstances.
    if (!skinned && instances <= 0) return;
    const MaterialState& m = list.materials[static_cast<std::size_t>(draw.material)];
    // White multiplies to nothing, so such a material takes the variant that reads no texture at
    // all.
    const bool textured = m.texture != TextureLibrary::kWhite;
    const unsigned variant = (skinned ? kSkinned : 0u) | (textured ? kTextured : 0u) |
                             (m.shader == ShaderKind::Lit ? kLit : 0u);
    Program& p = MeshProgram(variant);
    Use(p, pass);
    // A material with a range of its own (maximum above minimum) is filled by world height, so
    // several meshes can share one level; otherwise the filling goes by the mesh's own bounds, in
    // its own space.
    const bool worldFill = m.fillRange.y > m.fillRange.x;
    const glm::vec2 heightRange = worldFill ? m.fillRange : mesh->heightRange;
    // What the last draw set stays: a run of one mesh and material sends nothing more.
    auto perDraw = [&](Program& q) {
        // Bones differ from draw to draw and are sent each time; the shader's array has room for
        // 48.
        if (skinned)
            glUniformMatrix4fv(q["uBones"], draw.boneCount, GL_FALSE,
                               glm::value_ptr(list.bones[static_cast<std::size_t>(draw.firstBone)]));
        if (q.worldFill != static_cast<int>(worldFill)) {
            glUniform1i(q["uWorldFill"], worldFill);
            q.worldFill = worldFill;
        }
        if (q.heightRange != heightRange) {
            glUniform2fv(q["uHeightRange"], 1, glm::value_ptr(heightRange));
            q.heightRange = heightRange;
        }
    };
    perDraw(p);
    if (p.material != draw.material) {
        glUniform4fv(p["uUvTransform"], 1, glm::value_ptr(m.uvTransform));
        glUniform4fv(p["uColor"], 1, glm::value_ptr(m.color));
        if (p.filling != m.fillingValue) {
            glUniform1f(p["uFilling"], m.fillingValue);
            p.filling = m.fillingValue;
        }
        p.material = draw.material;
    }
    // Without a texture in use the old binding may stay, since the variant does not sample it.
    if (textured) BindTexture(m.texture, _repeatSampler);
    if (skinned) {
        glBindVertexArray(SkinVao(draw, *mesh));
    } else {
        glBindVertexArray(mesh->vao);
        PointInstances(*mesh, firstInstance);
    }
    const auto count = static_cast<GLsizei>(mesh->indexCount);
    auto issue = [&] {
        // A skinned mesh is placed by its bones, so it is drawn once, whatever `instances` says.
        if (skinned)
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        else
            glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, instances);
        ++_drawCalls;
    };

    if (maskOnly) {
        issue();
        return;
    }
    ApplyTests(m, pass);
    issue();
    if (m.outlineWidth > 0.0f) {
        // The inflated back faces, in one colour, show round the body's edge.
        Program& o = MeshProgram((skinned ? kSkinned : 0u) | kOutline);
        Use(o, pass);
        perDraw(o);
        glUniform4fv(o["uUvTransform"], 1, glm::value_ptr(m.uvTransform));
        // The shader multiplies the width by clip.w, which the perspective division takes out
        // again, and by 2, the span of clip space. So 0.01 moves an edge sideways by 1% of the
        // viewport's width at every distance.
        glUniform1f(o["uOutline"], m.outlineWidth);
        glUniform4fv(o["uColor"], 1, glm::value_ptr(m.outlineColor));
        // uColor now holds the outline's colour and not the material's, so this program must not
        // pass for one set up for it.
        o.material = -1;
        // Only the faces turned away are drawn, so the depth test leaves them visible just where
        // they reach past the body. Culling is set back for the draws that follow.
        glCullFace(GL_FRONT);
        issue();
        glCullFace(GL_BACK);
    }
}

// What commands must share to go into one draw. Colour and uv transform are left out because Place
// writes them into the vertices, so materials differing only in those still merge. The reference
// is zeroed when the stencil is off, so a value without effect does not split a group.
GlRenderer::Look GlRenderer::LookOf(const MaterialState& m) {
    Look look;
    const bool textured = m.texture != TextureLibrary::kWhite;
    look.variant = kPlaced | (textured ? kTextured : 0u) | (m.shader == ShaderKind::Lit ? kLit : 0u);
    look.texture = textured ? m.texture : TextureLibrary::kWhite;
    look.stencilCompare = m.stencilCompare;
    look.stencilRef = m.stencilCompare == CompareFunction::Disabled ? 0 : m.stencilRef;
    return look;
}

// Within a run of such commands the depth test decides what shows, which lets Merge change their
// order. Blended ones rely on being drawn in the order given.
bool GlRenderer::Opaque(const DrawList& list, const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::Mesh &&
           !list.materials[static_cast<std::size_t>(list.meshes[c.index].material)].blend;
}

// Whether Merge may copy this command into the shared buffers. It calls MeshFor, so the meshes it
// accepts are uploaded from here on.
bool GlRenderer::Mergeable(const DrawList& list, const DrawCommand& c) {
    const MeshDraw& draw = list.meshes[c.index];
    const MaterialState& m = list.materials[static_cast<std::size_t>(draw.material)];
    // An outline's second draw and a filling's heights need the mesh's own space.
    if (m.outlineWidth > 0.0f || m.fillingValue >= 0.0f || m.shader == ShaderKind::StencilMask) return false;
    if (!(draw.skin && draw.boneCount > 0) && c.instanceCount <= 0) return false;
    const GpuMesh* mesh = MeshFor(*draw.mesh);
    // Whole triangles only: a stray index would shift every triangle merged after it.
    return mesh->indexCount > 0 && mesh->indexCount % 3 == 0 && mesh->indicesInRange;
}

// What the placed shader variant's vertex stage is handed: each vertex as the other variants would compute
// it, in the same order of operations, so merged draws show the very same pixels. Four floats at a time
// where the machine has them; a lane past a vector's end is computed and never stored.
struct GlRenderer::Placer {
#if defined(__SSE2__)
    struct Columns {
        __m128 c[4];
        const __m128& operator[](int i) const { return c[i]; }
        __m128& operator[](int i) { return c[i]; }
    };
    // glm stores a matrix column by column, so each m[i] is four floats in a row.
    static Columns Load(const glm::mat4& m) {
        return {{_mm_loadu_ps(&m[0][0]), _mm_loadu_ps(&m[1][0]), _mm_loadu_ps(&m[2][0]), _mm_loadu_ps(&m[3][0])}};
    }
    // a * w + b * (1 - w), as glm blends matrices.
    static Columns Blend(const glm::mat4& a, const glm::mat4& b, float w) {
        const __m128 wa = _mm_set1_ps(w), wb = _mm_set1_ps(1.0f - w);
        Columns t;
        for (int i = 0; i < 4; ++i)
            t[i] = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(&a[i][0]), wa), _mm_mul_ps(_mm_loadu_ps(&b[i][0]), wb));
        return t;
    }

    Placer(glm::vec4 uvTransform, glm::vec4 color)
        : _uvScale(_mm_setr_ps(uvTransform.x, uvTransform.y, 0, 0)),
          _uvOffset(_mm_setr_ps(uvTransform.z, uvTransform.w, 0, 0)),
          _color(_mm_loadu_ps(&color[0])) {}

    // The asserts hold the layouts this relies on: eight floats read and twelve written, without
    // gaps.
    void Place(PlacedVertex& out, const GpuMesh::Vertex& in, const Columns& t) const {
        static_assert(sizeof(PlacedVertex) == 48 && sizeof(GpuMesh::Vertex) == 32);
        const float* f = &in.position.x;  // position, normal, uv: eight floats
        // `a` holds the position and normal.x, `b` holds normal.y, normal.z and the uv. That is
        // why the normal below takes lane 3 of `a` and lanes 0 and 1 of `b`.
        const __m128 a = _mm_loadu_ps(f), b = _mm_loadu_ps(f + 4);
        // Loads exactly the last two floats; four from here would run past the end of the vertex.
        const __m128 uv = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(f + 6)));
        // Only xyz is stored and the placed shader puts w back as 1, which matches the other
        // variants as long as the matrix is affine.
        const __m128 position = _mm_add_ps(
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(t[0], Splat<0>(a)), _mm_mul_ps(t[1], Splat<1>(a))), _mm_mul_ps(t[2], Splat<2>(a))),
            t[3]);
        // The translation in t[3] is left out, as a normal is a direction. Its length may change;
        // the fragment shader divides by it.
        const __m128 normal =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(t[0], Splat<3>(a)), _mm_mul_ps(t[1], Splat<0>(b))), _mm_mul_ps(t[2], Splat<1>(b)));
        const __m128 placedUv = _mm_add_ps(_mm_mul_ps(uv, _uvScale), _uvOffset);
        // position xyz, normal x | normal yz, uv | colour
        const __m128 high = _mm_shuffle_ps(position, normal, _MM_SHUFFLE(0, 0, 2, 2));
        // `high` is z, z, normal.x, normal.x. The first store takes x and y from the position,
        // then lanes 0 and 2 of `high`; the second takes normal.y and normal.z, then the uv.
        float* o = &out.position.x;
        _mm_storeu_ps(o, _mm_shuffle_ps(position, high, _MM_SHUFFLE(2, 0, 1, 0)));
        _mm_storeu_ps(o + 4, _mm_shuffle_ps(normal, placedUv, _MM_SHUFFLE(1, 0, 2, 1)));
        _mm_storeu_ps(o + 8, _color);
    }

private:
    template <int lane>
    static __m128 Splat(__m128 v) { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(lane, lane, lane, lane)); }
    __m128 _uvScale, _uvOffset, _color;
#else
    using Columns = glm::mat4;
    static Columns Load(const glm::mat4& m) { return m; }
    static Columns Blend(const glm::mat4& a, const glm::mat4& b, float w) { return a * w + b * (1.0f - w); }
    Placer(glm::vec4 uvTransform, glm::vec4 color) : _uvTransform(uvTransform), _color(color) {}
    void Place(PlacedVertex& out, const GpuMesh::Vertex& in, const Columns& t) const {
        const glm::vec3 c0(t[0]), c1(t[1]), c2(t[2]), c3(t[3]);
        out.position = c0 * in.position.x + c1 * in.position.y + c2 * in.position.z + c3;
        out.normal = c0 * in.normal.x + c1 * in.normal.y + c2 * in.normal.z;
        out.uv = in.uv * glm::vec2(_uvTransform) + glm::vec2(_uvTransform.z, _uvTransform.w);
        out.color = _color;
    }

private:
    glm::vec4 _uvTransform, _color;
#endif
};

// Writes one command's vertices and indices at the three cursors and moves them on, so the next
// command continues where this one ended. `base` is the number of vertices written so far.
void GlRenderer::Place(const DrawList& list, const DrawCommand& c, PlacedVertex*& vertices, std::uint32_t*& indices,
                       std::uint32_t& base) {
    const MeshDraw& draw = list.meshes[c.index];
    const GpuMesh& mesh = *MeshFor(*draw.mesh);
    const MaterialState& m = list.materials[static_cast<std::size_t>(draw.material)];
    const GpuMesh::Vertex* source = mesh.vertexData.data();
    const std::size_t n = mesh.vertexData.size();
    const Placer placer(m.uvTransform, m.color);
    // Shifts the mesh's indices to where its copy begins: after a copy of 24 vertices, index 5 of
    // the next becomes 29. It also advances `vertices`, so it must run after the copy's vertices
    // are written.
    auto copyIndices = [&] {
        const std::uint32_t first = base;
        const std::uint32_t* from = mesh.indexData.data();
        for (std::size_t i = 0; i < mesh.indexCount; ++i) indices[i] = first + from[i];
        indices += mesh.indexCount;
        vertices += n;
        base += static_cast<std::uint32_t>(n);
    };
    if (draw.skin && draw.boneCount > 0) {
        const SkinBinding::Influences& influences = draw.skin->For(*draw.mesh);
        const glm::mat4* bones = &list.bones[static_cast<std::size_t>(draw.firstBone)];
        // Bone numbers past the draw's last bone are held to it, so nothing is read from another
        // draw's matrices: with 3 bones, number 5 uses bone 2.
        const int last = draw.boneCount - 1;
        // Neighbouring vertices often share their bones and weight (a ring round a limb): one blend for them.
        int b0 = -1, b1 = -1;
        float w = 0.0f;
        Placer::Columns t{};
        for (std::size_t v = 0; v < n; ++v) {
            const int v0 = std::min<int>(influences.bones[v * 2], last), v1 = std::min<int>(influences.bones[v * 2 + 1], last);
            const float vw = influences.weights[v];
            // The first vertex always gets here because b0 starts at -1. Written as a negated
            // equality, a weight that is not a number blends anew each time.
            if (v0 != b0 || v1 != b1 || !(vw == w)) {
                b0 = v0, b1 = v1, w = vw;
                // With both influences on one bone the shares add up to that bone's matrix, so no
                // blend is needed.
                t = b0 == b1 ? Placer::Load(bones[b0]) : Placer::Blend(bones[b0], bones[b1], w);
            }
            placer.Place(vertices[v], source[v], t);
        }
        copyIndices();
        return;
    }
    for (int i = 0; i < c.instanceCount; ++i) {
        const Placer::Columns t = Placer::Load(list.instances[static_cast<std::size_t>(c.firstInstance + i)]);
        PlacedVertex* out = vertices;
        for (std::size_t v = 0; v < n; ++v) placer.Place(out[v], source[v], t);
        copyIndices();
    }
}

// Plans first and copies second: the plan sorts commands into groups and counts their vertices and
// indices, then buffers of that size are mapped and filled. Afterwards _commandDraws tells Render
// for each command whether it is drawn on its own, already covered by a group, or stands for a
// group (its place in _merged).
void GlRenderer::Merge(const DrawList& list) {
    _merged.clear();
    _commandDraws.assign(list.commands.size(), kOwnDraw);
    // First what goes where, and how much of it there is.
    std::size_t vertexCount = 0, indexCount = 0;
    for (const CameraPass& pass : list.passes) {
        if (pass.overlay) continue;  // no depth test there
        const int end = pass.firstCommand + pass.commandCount;
        // Cuts the pass into runs of neighbouring opaque meshes. For opaque, opaque, quad, opaque
        // the runs are commands 0 to 1 and command 3 alone, so nothing moves across the quad. Runs
        // end with their pass, since a merged draw uses one camera.
        for (int first = pass.firstCommand; first < end;) {
            int runEnd = first;
            while (runEnd < end && Opaque(list, list.commands[static_cast<std::size_t>(runEnd)])) ++runEnd;
            if (runEnd == first) {
                ++first;
                continue;
            }
            // Each mergeable command's look, as a place in _runLooks, held in _commandDraws for now.
            _runLooks.clear();
            for (int k = first; k < runEnd; ++k) {
                const DrawCommand& c = list.commands[static_cast<std::size_t>(k)];
                if (!Mergeable(list, c)) continue;
                const Look look = LookOf(list.materials[static_cast<std::size_t>(list.meshes[c.index].material)]);
                // Keeps the first command of each look beside it, which makes the looks stand in
                // the order of their first commands.
                auto it = std::find_if(_runLooks.begin(), _runLooks.end(), [&](const auto& l) { return l.first == look; });
                if (it == _runLooks.end()) it = _runLooks.insert(_runLooks.end(), {look, k});
                _commandDraws[static_cast<std::size_t>(k)] = static_cast<int>(it - _runLooks.begin());
            }
            for (int slot = 0; slot < static_cast<int>(_runLooks.size()); ++slot) {
                const auto& [look, at] = _runLooks[static_cast<std::size_t>(slot)];
                // One material stands for the whole group: DrawMerged takes only the stencil and
                // blend settings from it, and those are equal throughout.
                Merged merged{look, list.meshes[list.commands[static_cast<std::size_t>(at)].index].material,
                              static_cast<std::uint32_t>(indexCount), 0};
                // Starting at the look's own first command also passes over the entries already
                // turned into places in _merged. Those lie earlier in the run and might equal this
                // slot's number by chance.
                for (int k = at; k < runEnd; ++k) {
                    int& how = _commandDraws[static_cast<std::size_t>(k)];
                    if (how != slot) continue;
                    const DrawCommand& c = list.commands[static_cast<std::size_t>(k)];
                    const GpuMesh& mesh = *MeshFor(*list.meshes[c.index].mesh);
                    // The 1 is for skinned commands, which Mergeable lets through without
                    // instances. These sums fix the size of the mapped buffers, so they must agree
                    // with what Place writes.
                    const std::size_t copies = c.instanceCount > 0 ? static_cast<std::size_t>(c.instanceCount) : 1;
                    vertexCount += mesh.vertexCount * copies;
                    indexCount += mesh.indexCount * copies;
                    // Place fills the buffers in this order, which is what makes each group's
                    // firstIndex right.
                    _mergedCommands.push_back(k);
                    how = kInMerged;
                }
                // Everything counted since the group began: starting at 300, two cubes of 36
                // indices bring the total to 372 and the group to 72.
                merged.indexCount = static_cast<std::uint32_t>(indexCount) - merged.firstIndex;
                _commandDraws[static_cast<std::size_t>(at)] = static_cast<int>(_merged.size());  // drawn where its first was
                _merged.push_back(merged);
            }
            first = runEnd;
        }
    }
    // GL refuses to map a range of length zero, and with nothing counted no group was made either.
    if (vertexCount == 0) return;

    // Then the copies, written straight into the buffers: nothing of the last frame still reads them.
    glBindVertexArray(_placedVao);
    // Grows to at least double, so a slowly rising count does not allocate every frame: from 1000
    // bytes, a need of 1100 gives 2000. It never shrinks.
    auto reserve = [](GLenum target, std::size_t bytes, std::size_t& capacity) {
        if (bytes <= capacity) return;
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    };
    // The index buffer needs no binding here, as it came with _placedVao.
    glBindBuffer(GL_ARRAY_BUFFER, _placedVbo);
    reserve(GL_ARRAY_BUFFER, vertexCount * sizeof(PlacedVertex), _placedVertexCapacity);
    reserve(GL_ELEMENT_ARRAY_BUFFER, indexCount * sizeof(std::uint32_t), _placedIndexCapacity);
    // Mapped for writing only, so Place must not read back what it wrote.
    auto* vertices = static_cast<PlacedVertex*>(glMapBufferRange(
        GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexCount * sizeof(PlacedVertex)), GL_MAP_WRITE_BIT));
    auto* indices = static_cast<std::uint32_t*>(glMapBufferRange(
        GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)), GL_MAP_WRITE_BIT));
    if (vertices && indices) {
        std::uint32_t base = 0;
        // The planning above already went through MeshFor for each of these meshes, so Place
        // uploads nothing and both buffers stay bound for the unmapping.
        for (const int k : _mergedCommands) Place(list, list.commands[static_cast<std::size_t>(k)], vertices, indices, base);
    } else {
        _merged.clear();  // drawn as they come after all
        for (int& how : _commandDraws) how = kOwnDraw;
    }
    _mergedCommands.clear();
    glUnmapBuffer(GL_ARRAY_BUFFER);
    glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBindVertexArray(0);
}

// Draws one group. Positions are in world space and colours in the vertices, so beyond the
// camera's matrix no uniform is needed.
void GlRenderer::DrawMerged(const DrawList& list, const CameraPass& pass, const Merged& merged) {
    if (merged.indexCount == 0) return;
    Use(MeshProgram(merged.look.variant), pass);
    if (merged.look.variant & kTextured) BindTexture(merged.look.texture, _repeatSampler);
    ApplyTests(list.materials[static_cast<std::size_t>(merged.material)], pass);
    glBindVertexArray(_placedVao);
    // A software rasterizer starts on a frame only once it is flushed: handed the triangles a few thousand
    // at a time, even out of one long run, it fills those pixels while the rest is set up here. The pieces
    // keep the run's order, so the pixels are the same.
    const std::uint32_t end = merged.firstIndex + merged.indexCount;
    for (std::uint32_t first = merged.firstIndex; first < end;) {
        // Takes what is left of the group or what still fits before the next flush: with room for
        // 100 triangles, a rest of 900 indices is cut at 300. The tally runs on from group to
        // group and is reset on reaching the limit, so there is always room for at least one
        // triangle and the loop ends. Cuts fall between triangles because Mergeable admits whole
        // ones only.
        const std::uint32_t count = std::min(end - first, (kFlushTriangles - _unflushedTriangles) * 3);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(sizeof(std::uint32_t) * first));
        ++_drawCalls;
        first += count;
        _unflushedTriangles += count / 3;
        if (_unflushedTriangles >= kFlushTriangles) {
            glFlush();
            _unflushedTriangles = 0;
        }
    }
}

void GlRenderer::DrawQuads(const DrawList& list, const CameraPass& pass, const QuadBatch& batch) {
    if (batch.vertexCount <= 0) return;
    const MaterialState& m = list.materials[static_cast<std::size_t>(batch.material)];
    Program& p = *_quadProgram;
    Use(p, pass);
    // Sent for every batch, outside the material check, because text and pictures may share a
    // material.
    glUniform1i(p["uGlyphs"], batch.glyphs);
    if (p.material != batch.material) {
        glUniform4fv(p["uColor"], 1, glm::value_ptr(m.color));
        glUniform1f(p["uProgress"], m.progress);
        glUniform1f(p["uScale"], m.scale);
        // Belongs to the pass and not the material, but Use forgets the material at each new pass,
        // so it is renewed in time.
        glUniform4f(p["uViewport"], static_cast<float>(pass.viewport.x), static_cast<float>(pass.viewport.y),
                    static_cast<float>(pass.viewport.z), static_cast<float>(pass.viewport.w));
        p.material = batch.material;
    }
    BindTexture(batch.texture, _clampSampler);
    ApplyStencil(m);
    // Quads blend and leave depth alone whatever their material says, so a quad's transparent
    // corners do not hide what is drawn after it.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_quadVao);
    // Adds the colour, scaled by its alpha, to what is there and leaves the target's alpha as it
    // is. The usual blending is put back below, since Render sets it only once a frame.
    if (m.additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    if (m.scale >= 0.0f) {
        // An iris fade: most of the screen lies in its opening, where every fragment would be discarded.
        const IrisBands bands = VisibleIrisBands(pass.viewport, m.scale);
        // The whole batch is drawn once per band and the scissor picks the part. Overlapping bands
        // would blend their common pixels twice.
        for (int i = 0; i < bands.count; ++i) {
            SetScissor(bands.rects[static_cast<std::size_t>(i)]);
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
            ++_drawCalls;
        }
        SetScissor(pass.viewport);
    } else {
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        ++_drawCalls;
    }
    if (m.additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Uploads come first, then the clear, merging, the masks of all passes, and the passes themselves.
// Merge has to run before the passes, which look up _commandDraws.
void GlRenderer::Render(const DrawList& list, TextureLibrary& textures) {
    ++_frame;
    _drawCalls = 0;
    _unflushedTriangles = 0;
    // What was remembered of the last frame is dropped, as GL state may have been changed in
    // between.
    _current = nullptr;
    _boundTexture = _boundSampler = 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindSampler(0, 0);
    EnsureTarget(list.screen);
    SyncTextures(textures);

    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glDisable(GL_SCISSOR_TEST);
    _scissor = glm::ivec4(-1);
    glViewport(0, 0, _size.x, _size.y);
    // glClear obeys the scissor test and the write masks, and the last frame left stencil writes
    // off and depth writes possibly so. All must be open for this clear to reach every pixel.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // A first camera that clears the whole frame has it cleared to its colour by the frame's own clear: the
    // masks drawn before it write no colour.
    auto clearsColour = [](const CameraPass& pass) {
        return pass.clear == CameraClearFlags::Skybox || pass.clear == CameraClearFlags::SolidColor;
    };
    const CameraPass* wholeFrame = !list.passes.empty() && clearsColour(list.passes.front()) &&
                                           list.passes.front().viewport == glm::ivec4(0, 0, _size.x, _size.y)
                                       ? &list.passes.front()
                                       : nullptr;
    if (wholeFrame)
        glClearColor(wholeFrame->clearColor.r, wholeFrame->clearColor.g, wholeFrame->clearColor.b, 1.0f);
    else
        glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glBindBuffer(GL_ARRAY_BUFFER, _quadVbo);
    // New storage each frame under the same buffer name, so the vertex arrays pointing at it need
    // no change.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(QuadVertex)),
                 list.vertices.empty() ? nullptr : list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.instances.size() * sizeof(glm::mat4)),
                 list.instances.empty() ? nullptr : list.instances.data(), GL_STREAM_DRAW);
    // Alpha has factors of its own so that an opaque target stays opaque: alpha 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where weighting the source by its alpha too would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);  // our meshes wind clockwise seen from the front
    glCullFace(GL_BACK);
    glEnable(GL_SCISSOR_TEST);
    Merge(list);

    // The masks first, so every camera tests the same mask whatever the queues.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Masks are neither tested against depth nor culled, so they count from both sides and leave
    // no depth behind to hide later draws.
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    // With the depth test off each covered pixel counts as passing and takes the mask's reference.
    // Where masks overlap, the one drawn last holds.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const CameraPass& pass : list.passes) {
        if (pass.maskCount == 0) continue;
        glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
        SetScissor(pass.viewport);
        for (int i = 0; i < pass.maskCount; ++i) {
            const MeshDraw& draw = list.meshes[static_cast<std::size_t>(list.masks[static_cast<std::size_t>(pass.firstMask + i)])];
            glStencilFunc(GL_ALWAYS, list.materials[static_cast<std::size_t>(draw.material)].stencilRef, 0xFF);
            // A mask is a single copy of its mesh; a negative instance means there is no matrix,
            // and then only a skinned one is drawn.
            DrawMesh(list, pass, draw, draw.instance, draw.instance >= 0 ? 1 : 0, true);
        }
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0x00);

    // Clearing depth but not the stencil rewrites every pixel of the depth-stencil buffer. So a pass's depth
    // clear waits for the next pass that tests depth (there may be none), and is skipped while nothing has
    // written depth since the frame's first clear.
    bool depthWritten = false;
    // The rectangle of a depth clear that was asked for but not done yet.
    std::optional<glm::ivec4> depthToClear;
    for (const CameraPass& pass : list.passes) {
        glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
        SetScissor(pass.viewport);
        // The scissor was just set to the pass's viewport, so only its part of the frame is
        // cleared.
        if (clearsColour(pass) && &pass != wholeFrame) {
            glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        const bool testsDepth = !pass.overlay && pass.commandCount > 0;
        auto clearDepth = [&] {
            // Nothing written means the frame's first clear still holds and the request is simply
            // dropped. The flag stays true after a clear here, as depth may remain outside the
            // rectangle.
            if (depthWritten) {
                SetScissor(*depthToClear);
                // The last draw may have been a blended one that turned depth writes off, and
                // glClear would then do nothing.
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
                SetScissor(pass.viewport);
            }
            depthToClear.reset();
        };
        if (pass.clear != CameraClearFlags::Nothing) {
            // Storing the new request would lose one waiting for a different rectangle. For the
            // same rectangle a single clear serves both.
            if (depthToClear && *depthToClear != pass.viewport) clearDepth();  // the earlier one, where it was asked
            depthToClear = pass.viewport;
        }
        if (testsDepth && depthToClear) clearDepth();
        if (testsDepth) depthWritten = true;
        if (pass.overlay) {
            glDisable(GL_DEPTH_TEST);
        } else {
            glEnable(GL_DEPTH_TEST);
            // Equal depth passes, so of two surfaces at the same depth the later one shows.
            glDepthFunc(GL_LEQUAL);
        }
        for (int i = 0; i < pass.commandCount; ++i) {
            const auto at = static_cast<std::size_t>(pass.firstCommand + i);
            const DrawCommand& c = list.commands[at];
            const int how = _commandDraws[at];
            // Its triangles are drawn with its group, at the group's first command.
            if (how == kInMerged) continue;
            if (c.kind == DrawCommand::Kind::Mesh) {
                glEnable(GL_CULL_FACE);
                // Places in _merged count from 0, so kOwnDraw has to be negative.
                if (how >= 0)
                    DrawMerged(list, pass, _merged[static_cast<std::size_t>(how)]);
                else
                    DrawMesh(list, pass, list.meshes[c.index], c.firstInstance, c.instanceCount, false);
            } else {
                glDisable(GL_CULL_FACE);
                // A mesh drawn inside a mask may have left the scissor narrowed to it, and
                // DrawQuads does not set its own.
                SetScissor(pass.viewport);
                DrawQuads(list, pass, list.batches[c.index]);
            }
        }
    }
    // The blit in Present obeys the scissor test, so left on it would cut the picture.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
    if (_frame % 300 == 0) Sweep();
}

// A mesh's copy goes once its token says the mesh has died. A skin's goes when unused for more
// than 300 frames: last used at 250, it stays at frame 300 (550 is not below 300) and goes at 600.
void GlRenderer::Sweep() {
    std::erase_if(_meshes, [](const auto& kv) { return !kv.second || !kv.second->life->alive; });
    std::erase_if(_skins, [this](const auto& kv) { return kv.second->lastUsed + 300 < _frame; });
}

// Copies the colour to the window's framebuffer, stretching it by nearest pixel when the sizes
// differ. The buffers are not swapped here.
void GlRenderer::Present(int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
}

// Returns RGBA bytes with the top row first, though `y` counts from the bottom of the frame as GL
// does. An empty area gives an empty vector.
std::vector<std::uint8_t> GlRenderer::ReadPixels(int x, int y, int width, int height) const {
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (rows.empty()) return rows;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Swaps rows from the outside in: of 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle one stays.
    for (int r = 0; r < height / 2; ++r)
        std::swap_ranges(rows.begin() + static_cast<std::ptrdiff_t>(r * stride),
                         rows.begin() + static_cast<std::ptrdiff_t>((r + 1) * stride),
                         rows.begin() + static_cast<std::ptrdiff_t>((height - 1 - r) * stride));
    return rows;
}

glm::u8vec4 GlRenderer::ReadPixel(int x, int y) const {
    const auto p = ReadPixels(x, y, 1, 1);
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine::backend
