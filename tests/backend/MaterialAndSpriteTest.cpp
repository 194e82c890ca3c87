// Material properties the game animates, sprites with their pictures, particles and skinned meshes.
#include <algorithm>

#include "WindowFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Compares channel by channel, and a difference equal to the tolerance still passes.
bool Near(glm::ivec3 p, glm::ivec3 want, int tolerance = 10) {
    return glm::all(glm::lessThanEqual(glm::abs(p - want), glm::ivec3(tolerance)));
}

class MaterialTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The camera stays null when the base set-up leaves no window.
        if (window) camera = &MakeCamera({0, 0, -10}, {0, 0, 0}, {0, 0, 0, 1});
    }
    // An 8 x 8 picture: the left half red, the right half blue.
    std::string TwoColourPicture() {
        // All rows are alike, so reading the picture upside down would not change what the tests
        // see.
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) rgba.insert(rgba.end(), {std::uint8_t(x < 4 ? 255 : 0), 0, std::uint8_t(x < 4 ? 0 : 255), 255});
        // The name is fixed, so a second call within one data folder writes to the same path.
        const auto file = h.DataFolder() / "two.png";
        EXPECT_TRUE(backend::WritePngRgba(file, 8, 8, rgba));
        return file.string();
    }
    Camera* camera = nullptr;
};

TEST_F(MaterialTest, BaseMapOffsetsMoveThePicture) {
    Material& m = NewMaterial({1, 1, 1, 1}, "Unlit/Texture");
    m.SetTexture("_BaseMap", TwoColourPicture());
    Primitive("Quad", {0, 0, 0}, glm::vec3(4), {&m});
    Frame();
    const glm::ivec3 left = Pixel(*camera, {-1, 0, 0}), right = Pixel(*camera, {1, 0, 0});
    // Which half lands on the left is left open; the checks after the offset compare with what was
    // seen here.
    ASSERT_TRUE(Near(left, {255, 0, 0}) || Near(left, {0, 0, 255}));
    // Red and blue add up to {255, 0, 255}, while two samples from the same half would give 510 in
    // one channel.
    ASSERT_TRUE(Near(right + left, {255, 0, 255})) << "one half red, the other blue";
    // Half the picture's width moves each sample point onto the other half, so the two colours
    // change places.
    m.SetTextureOffset("_BaseMap", {0.5f, 0});
    Frame();
    EXPECT_TRUE(Near(Pixel(*camera, {-1, 0, 0}), right));
    EXPECT_TRUE(Near(Pixel(*camera, {1, 0, 0}), left));
}

TEST_F(MaterialTest, FillingValueDimsWhatIsAboveTheLevel) {
    Material& m = NewMaterial({1, 1, 1, 1}, "Unlit/Color");
    m.SetFloat("_FillingValue", 0.5f);
    Primitive("Quad", {0, 0, 0}, glm::vec3(4), {&m});
    Frame();
    EXPECT_TRUE(Near(Pixel(*camera, {0, -1, 0}), {255, 255, 255}));
    // The samples lie on either side of the 0.5 level. Above it white drops to about 0.3 of its
    // brightness: 0.3 * 255 is 76.5.
    EXPECT_TRUE(Near(Pixel(*camera, {0, 1, 0}), {77, 77, 77}));
}

TEST_F(MaterialTest, OutlineWidthDrawsARimAroundTheBody) {
    Material& m = NewMaterial({1, 1, 1, 1}, "Unlit/Color");
    m.SetColor("_OutlineColor", {1, 0, 1, 1});
    Primitive("Sphere", {0, 0, 0}, glm::vec3(2), {&m});
    // A point four pixels to the right of the sphere's edge. It must be background in the first
    // frame, or the later magenta would not prove that the outline put it there.
    const glm::vec2 rim = glm::vec2(camera->WorldToScreenPoint({1, 0, 0})) + glm::vec2(4, 0);
    Frame();
    EXPECT_TRUE(Near(Pixel(rim), {0, 0, 0}));
    m.SetFloat("_OutlineWidth", 0.02f);
    Frame();
    EXPECT_TRUE(Near(Pixel(rim), {255, 0, 255}));
    // The camera looks from z = -10, so z = -1 is the point of the sphere nearest to it.
    EXPECT_TRUE(Near(Pixel(*camera, {0, 0, -1}), {255, 255, 255})) << "the body itself keeps its colour";
}

TEST_F(MaterialTest, UiProgressDimsAndScaleOpensTheFade) {
    Canvas& canvas = OverlayCanvas();
    Material& progress = NewMaterial({1, 1, 1, 1}, "UI/Default");
    // The offset counts from the canvas centre: 270 - 150 = 120 and 480 + 300 = 780, which is the
    // pixel sampled below.
    Image& button = Panel(canvas, {-150, 300}, {100, 100}, {1, 1, 1, 1});
    button.SetMaterial(&progress);
    Material& fade = NewMaterial({1, 1, 1, 1}, "UI/Fade");
    Image& overlay = Panel(canvas, {0, 0}, {540, 960}, {0, 0.5f, 0, 1});
    overlay.SetMaterial(&fade);

    struct Case { float progress, scale; glm::ivec3 button, centre, corner; };
    // The opening's radius is 1 - 2 * scale, with 1 at the corners. Pixel (300, 480) lies at about
    // 0.05 and (5, 5) at about 0.99. Scale 0.5 therefore covers both, 0.25 opens to 0.5 and clears
    // just the first, and 0 clears both.
    for (const Case& c : {Case{0, 0.5f, {255, 255, 255}, {0, 128, 0}, {0, 128, 0}},
                          Case{1, 0.25f, {140, 140, 140}, {0, 0, 0}, {0, 128, 0}},
                          Case{0, 0.0f, {255, 255, 255}, {0, 0, 0}, {0, 0, 0}}}) {
        progress.SetFloat("_Progress", c.progress);
        fade.SetFloat("_Scale", c.scale);
        // The order of these two calls matters: the button has to end up last, in front of the
        // full-screen overlay, or the fade would hide it at the sampled pixel.
        overlay.GetTransform().SetAsLastSibling();
        button.GetTransform().SetAsLastSibling();
        Frame();
        EXPECT_TRUE(Near(Pixel({120, 780}), c.button)) << "progress " << c.progress;
        EXPECT_TRUE(Near(Pixel({300, 480}), c.centre)) << "scale " << c.scale;
        EXPECT_TRUE(Near(Pixel({5, 5}), c.corner)) << "scale " << c.scale;
    }
}

// The fade is drawn only where its opening leaves anything to see: no pixel outside the opening is lost.
TEST_F(MaterialTest, AFadeCoversEveryPixelOutsideItsOpeningAndNoneInside) {
    Canvas& canvas = OverlayCanvas();
    Material& fade = NewMaterial({1, 1, 1, 1}, "UI/Fade");
    Frame();
    const glm::ivec2 size = window->Renderer().FrameSize();
    Panel(canvas, {0, 0}, glm::vec2(size), {0, 0.5f, 0, 1}).SetMaterial(&fade);
    for (const float scale : {0.5f, 0.4f, 0.2f, 0.05f, 0.0f}) {
        fade.SetFloat("_Scale", scale);
        Frame();
        const auto rgba = window->Renderer().ReadPixels(0, 0, size.x, size.y);  // top row first
        const glm::dvec2 centre = glm::dvec2(size) * 0.5;
        // Scale 0.5 gives an opening of 0, which is fully covered, 0.2 gives 0.6, and 0 gives 1,
        // which reaches the corners.
        const double opening = 1.0 - 2.0 * scale;
        int wrong = 0;
        for (int row = 0; row < size.y; ++row)
            for (int x = 0; x < size.x; ++x) {
                // The distance from the centre, 1 at the corners.
                const glm::dvec2 at(x + 0.5, size.y - 1 - row + 0.5);
                const double r = glm::length(at - centre) / glm::length(centre);
                // On a 540 x 960 frame the half diagonal is about 551 pixels, so 0.005 skips a
                // ring of nearly three pixels on each side of the edge.
                if (std::abs(r - opening) < 0.005) continue;  // the edge, where rounding decides
                const std::uint8_t green = rgba[(static_cast<std::size_t>(row) * size.x + x) * 4 + 1];
                // Counts both mistakes, fade missing outside the opening and fade drawn inside it.
                // The threshold of 64 is half of the 128 that the panel's green gives.
                wrong += (r > opening) != (green > 64);
            }
        EXPECT_EQ(wrong, 0) << "scale " << scale;
    }
}

TEST_F(MaterialTest, ASpriteShowsItsPartOfThePictureTintedAndFlipped) {
    const std::string picture = TwoColourPicture();
    // The rectangle is x, y, width and height in picture pixels, so this sprite holds the red half
    // alone.
    Sprite leftHalf(picture, {0, 0, 4, 8});
    GameObject& o = h.Create("Sprite");
    o.GetTransform().SetLocalScale(glm::vec3(25));  // 4 x 8 px at 100 px per unit: 1 x 2 units
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.SetSprite(&leftHalf);
    Frame();
    EXPECT_TRUE(Near(Pixel(*camera, {0, 0, 0}), {255, 0, 0}));
    sprite.SetColor({0.5f, 1, 1, 1});
    Frame();
    // The tint multiplies the picture: 0.5 * 255 rounds to 128, and the full green and blue of the
    // tint have nothing to act on in red.
    EXPECT_TRUE(Near(Pixel(*camera, {0, 0, 0}), {128, 0, 0}));

    // The whole picture is 8 x 8 px, hence 2 x 2 units at this scale, and x = -0.5 and 0.5 fall in
    // the middle of its two halves.
    Sprite whole(picture, {0, 0, 8, 8});
    sprite.SetSprite(&whole);
    sprite.SetColor({1, 1, 1, 1});
    Frame();
    const glm::ivec3 left = Pixel(*camera, {-0.5f, 0, 0});
    sprite.SetFlipX(true);
    Frame();
    EXPECT_TRUE(Near(Pixel(*camera, {0.5f, 0, 0}), left));
    // Without this second check a sprite showing one colour all over would pass.
    EXPECT_FALSE(Near(Pixel(*camera, {-0.5f, 0, 0}), left));
}

TEST_F(MaterialTest, ParticlesAreDrawnAroundTheirEmitterWhileAlive) {
    GameObject& o = h.Create("Sparks");
    o.GetTransform().SetLocalScale(glm::vec3(3));
    auto& particles = o.AddComponent<ParticleSystem>();
    // With no play on awake and a rate of zero, the particles come from the Emit call alone and
    // the first count can be zero.
    particles.SetPlayOnAwake(false);
    particles.SetStartLifetime(1.0f);
    particles.SetRateOverTime(0);
    // Counts the bright pixels in a 200 x 200 square around (270, 480), the middle of a 540 x 960
    // frame. The buffer holds four bytes per pixel, hence the step of 4.
    auto lit = [&] {
        const auto pixels = window->Renderer().ReadPixels(170, 380, 200, 200);
        int n = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) n += pixels[i] > 60 && pixels[i + 1] > 50;
        return n;
    };
    Frame();
    EXPECT_EQ(lit(), 0);
    particles.Emit(40);
    Frame();
    EXPECT_GT(lit(), 100);
    // Longer than the lifetime of 1 second, so all 40 particles have expired.
    h.RunFor(1.2f);
    EXPECT_EQ(particles.ParticleCount(), 0);
    EXPECT_EQ(lit(), 0);
}

TEST_F(MaterialTest, ACrowdOfMeshesAndMaterialsKeepsEachColourAndPlace) {
    // Opaque meshes of one look are drawn together: each must still show its own colour where it stands.
    const glm::vec4 colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    Material* looks[4];
    for (int i = 0; i < 4; ++i) looks[i] = &NewMaterial(colours[i], "Unlit/Color");
    struct Placed { glm::vec3 at; int look; };
    std::vector<Placed> crowd;
    for (int y = -1; y <= 1; ++y)
        for (int x = -2; x <= 2; ++x) {
            // Numbers the grid 0 to 14 row by row and takes the remainder by 4. A step along x or
            // y changes the look by one, so direct neighbours differ and a colour given to the
            // wrong mesh shows up.
            const int look = (x + 2 + (y + 1) * 5) % 4;
            // Cubes and spheres alternate like a chessboard, so both meshes occur with different
            // materials.
            const bool cube = (x + y) % 2 == 0;
            GameObject& o = Primitive(cube ? "Cube" : "Sphere", {x * 1.2f, y * 1.2f, 0}, glm::vec3(0.8f), {looks[look]});
            // The last column is turned, so meshes drawn together also differ in rotation and not
            // just in place.
            if (x == 2) o.GetTransform().SetRotation(glm::angleAxis(0.6f, glm::normalize(glm::vec3(1, 1, 0))));
            // The sample point is moved 0.4, half the mesh's size, towards the camera, onto its
            // front.
            crowd.push_back({{x * 1.2f, y * 1.2f, -0.4f}, look});
        }
    Frame();
    for (const Placed& p : crowd)
        EXPECT_TRUE(Near(Pixel(*camera, p.at), glm::ivec3(glm::vec3(colours[p.look]) * 255.0f)))
            << p.at.x << ", " << p.at.y;
    // The midpoint between four neighbours 1.2 apart. An unturned cube reaches 0.4 from its
    // centre, so the gap there runs from 0.4 to 0.8.
    EXPECT_TRUE(Near(Pixel(*camera, {0.6f, 0.6f, -0.4f}), {0, 0, 0})) << "nothing between them";
    // There are 15 objects, so fewer than 15 draw calls means that some of them were merged.
    EXPECT_LT(window->Renderer().DrawCalls(), static_cast<int>(crowd.size()));
}

TEST_F(MaterialTest, AMeshWithAStrayIndexLeavesTheMeshesBesideItWhole) {
    // Squares seen from both sides; the odd one's last index starts a triangle it never finishes.
    auto square = [](std::vector<std::uint32_t> extra) {
        auto mesh = std::make_unique<Mesh>();
        mesh->SetVertices({{-0.4f, -0.4f, 0}, {0.4f, -0.4f, 0}, {0.4f, 0.4f, 0}, {-0.4f, 0.4f, 0}});
        // Two triangles wound one way and the same two wound the other way, so a square shows
        // whichever side is culled.
        std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
        indices.insert(indices.end(), extra.begin(), extra.end());
        mesh->SetIndices(std::move(indices));
        mesh->RecalculateNormals();
        return mesh;
    };
    // The odd mesh has 13 indices, one more than its four triangles use. If that one were carried
    // into a merged list, the triangles of the next mesh would start one index late. These
    // pointers own the meshes and must outlive the frame below.
    const auto odd = square({2}), whole = square({});
    Material& look = NewMaterial({0, 1, 0, 1}, "Unlit/Color");
    // Three odd copies and a whole one: in whatever order they are merged, something follows an odd one.
    const glm::vec3 places[] = {{-2, 1, 0}, {0, 1, 0}, {2, 1, 0}, {0, -1.5f, 0}};
    glm::vec4 boxes[4];  // x0, y0, x1, y1 in pixels
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 at = places[i];
        GameObject& o = h.Create("Square");
        o.GetTransform().SetPosition(at);
        o.AddComponent<MeshFilter>().SetSharedMesh(i == 1 ? whole.get() : odd.get());
        o.AddComponent<MeshRenderer>().SetSharedMaterials({&look});
        const glm::vec2 a(camera->WorldToScreenPoint(at - glm::vec3(0.4f, 0.4f, 0)));
        const glm::vec2 b(camera->WorldToScreenPoint(at + glm::vec3(0.4f, 0.4f, 0)));
        // Sorting the two projected corners keeps x0 <= x1 and y0 <= y1, which the box test relies
        // on.
        boxes[i] = {glm::min(a, b), glm::max(a, b)};
    }
    Frame();
    const glm::ivec2 size = window->Renderer().FrameSize();
    const auto rgba = window->Renderer().ReadPixels(0, 0, size.x, size.y);  // top row first
    int stray = 0, inside[4] = {};
    for (int row = 0; row < size.y; ++row)
        for (int x = 0; x < size.x; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(row) * size.x + x) * 4];
            if (!IsGreen({p[0], p[1], p[2]})) continue;
            // Rows are read from the top while the boxes count y from the bottom, so row 0 becomes
            // size.y - 0.5.
            const glm::vec2 at(x + 0.5f, size.y - row - 0.5f);
            // One pixel of slack on each side keeps rounding at a square's edge from counting as
            // stray.
            const auto in = [&](const glm::vec4& box) { return at.x > box.x - 1 && at.x < box.z + 1 && at.y > box.y - 1 && at.y < box.w + 1; };
            const auto hit = std::find_if(std::begin(boxes), std::end(boxes), in);
            if (hit == std::end(boxes)) ++stray;
            else ++inside[hit - std::begin(boxes)];
        }
    EXPECT_EQ(stray, 0) << "green outside every square";
    for (int i = 0; i < 4; ++i) {
        const glm::vec4& box = boxes[i];
        // Losing one of a square's two visible triangles would leave about half its area, far
        // below 95 percent.
        EXPECT_GT(inside[i], 0.95f * (box.z - box.x) * (box.w - box.y)) << "square " << i;
    }
}

TEST_F(MaterialTest, ASkinnedMeshFollowsItsBones) {
    // A capsule standing on two bones: hips at the bottom, chest at the top.
    GameObject& root = h.Create("Body");
    GameObject& hips = h.Create("Hips", &root.GetTransform());
    // The hips stand at y = -0.8 and the chest, 1.6 above its parent, at y = 0.8, so each half of
    // the capsule has a bone near it.
    hips.GetTransform().SetLocalPosition({0, -0.8f, 0});
    GameObject& chest = h.Create("Chest", &hips.GetTransform());
    chest.GetTransform().SetLocalPosition({0, 1.6f, 0});
    auto& skin = root.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(Mesh::Builtin("Capsule"));
    skin.SetBones({Ref<Transform>(&hips.GetTransform()), Ref<Transform>(&chest.GetTransform())});
    skin.SetSharedMaterial(&NewMaterial({1, 1, 0, 1}, "Unlit/Color"));
    // Later bone movements count from the pose of this frame, so the chest must not lean before it
    // is drawn.
    Frame();  // bound as it stands
    EXPECT_TRUE(Near(Pixel(*camera, {0, 0.9f, -0.5f}), {255, 255, 0}));
    // Empty now, so yellow here after the lean can come only from the moved upper body.
    EXPECT_TRUE(Near(Pixel(*camera, {1.5f, 0.9f, -0.5f}), {0, 0, 0}));

    chest.GetTransform().SetLocalPosition({1.5f, 1.6f, 0});  // the upper body leans right
    Frame();
    EXPECT_TRUE(Near(Pixel(*camera, {1.5f, 0.9f, -0.5f}), {255, 255, 0}));
    EXPECT_TRUE(Near(Pixel(*camera, {0, 0.9f, -0.5f}), {0, 0, 0}));
    EXPECT_TRUE(Near(Pixel(*camera, {0, -0.9f, -0.5f}), {255, 255, 0})) << "the hips stay";

    // Bones authored per vertex win over nearness: every vertex follows the chest, the lower half too.
    Mesh rigid;
    rigid.SetVertices(Mesh::Builtin("Capsule")->Vertices());
    rigid.SetIndices(Mesh::Builtin("Capsule")->Indices());
    rigid.RecalculateNormals();
    // One entry per vertex, each an index into the list given to SetBones, where 1 is the chest.
    // The vertices have to be set first, because VertexCount gives the length.
    rigid.SetBoneIndices(std::vector<int>(rigid.VertexCount(), 1));
    // The chest goes back upright before the new mesh is given and drawn once, so that this mesh
    // too is bound in the straight pose and the next move is a full 1.5 units.
    chest.GetTransform().SetLocalPosition({0, 1.6f, 0});
    skin.SetSharedMesh(&rigid);
    Frame();
    chest.GetTransform().SetLocalPosition({1.5f, 1.6f, 0});
    Frame();
    // The same height at which the hips held the first mesh in place: now the lower half has moved
    // across with the chest and left its old spot empty.
    EXPECT_TRUE(Near(Pixel(*camera, {1.5f, -0.9f, -0.5f}), {255, 255, 0}));
    EXPECT_TRUE(Near(Pixel(*camera, {0, -0.9f, -0.5f}), {0, 0, 0}));
}

}  // namespace
