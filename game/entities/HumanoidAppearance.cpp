/*
 * Turns a seed into one fixed outfit. Apply feeds a single generator through a set sequence of
 * draws, from shirt and skin to hair, props and size, so adding, removing or reordering a draw
 * changes the later choices for existing seeds. Null renderers, props and hairstyles are skipped,
 * and an empty material list leaves the authored material in place.
 */
#include "game/entities/HumanoidAppearance.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

// splitmix64: small, fast and well spread, so neighbouring seeds dress unalike.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeping the top 24 bits makes the value exact in a float and always below 1, so Chance(0)
    // never succeeds and Chance(1) always does.
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24); }
    float Between(glm::vec2 range) { return range.x + (range.y - range.x) * Unit(); }
    bool Chance(float p) { return Unit() < p; }
    template <class T>
    engine::Material* Pick(const std::vector<T>& list) {
        // An empty list returns before Next(), so it uses up no draw.
        return list.empty() ? nullptr : list[Next() % list.size()].Get();
    }

private:
    std::uint64_t _state;
};

void Dress(const std::vector<engine::Ref<engine::Renderer>>& renderers, engine::Material* material) {
    if (!material) return;
    for (const auto& r : renderers)
        if (r) r->SetSharedMaterial(material);
}

}  // namespace

std::uint64_t HumanoidAppearance::SeedFromPlace() const {
    const glm::vec3 p = GetTransform().Position();
    // Rounds to hundredths, so 1.234 gives 123; going through a signed integer keeps negative
    // coordinates well defined.
    auto cell = [](float v) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(v * 100.0f))); };
    return (cell(p.x) * 73856093ull) ^ (cell(p.y) * 19349663ull) ^ (cell(p.z) * 83492791ull) ^ 0x5EEDull;
}

void HumanoidAppearance::Apply(std::uint64_t seed) {
    const HumanoidPalette* palette = _palette.Get();
    if (!palette) return;
    // Scales are captured once, so a repeated Apply multiplies the authored size, not the previous
    // result.
    if (!_applied) {
        _authoredScale = GetTransform().LocalScale();
        if (_torsoShape) _authoredTorso = _torsoShape->LocalScale();
        _applied = true;
    }
    Dice dice(seed);
    engine::Material* shirt = dice.Pick(palette->_shirts);
    engine::Material* skin = dice.Pick(palette->_skins);
    Dress(_shirt, shirt);
    Dress(_sleeves, dice.Chance(palette->_shortSleeves) ? skin : shirt);
    Dress(_skin, skin);
    Dress(_trousers, dice.Pick(palette->_trousers));

    engine::Material* hair = dice.Pick(palette->_hairs);
    const bool bald = dice.Chance(palette->_bald);
    const std::size_t style = _hairStyles.empty() ? 0 : dice.Next() % _hairStyles.size();
    for (std::size_t i = 0; i < _hairStyles.size(); ++i) {
        engine::GameObject* s = _hairStyles[i].Get();
        if (!s) continue;
        s->SetActive(!bald && i == style);
        if (hair)
            for (auto* r : s->GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetSharedMaterial(hair);
    }
    for (const auto& prop : _props)
        if (prop) prop->SetActive(dice.Chance(palette->_props));

    GetTransform().SetLocalScale(_authoredScale * dice.Between(palette->_heights));
    if (_torsoShape) {
        const float w = dice.Between(palette->_widths);
        // Depth follows width at half strength: a w of 1.2 gives a depth of 1.1.
        _torsoShape->SetLocalScale(_authoredTorso * glm::vec3(w, 1.0f, 0.5f + 0.5f * w));
    }
}

}  // namespace game
