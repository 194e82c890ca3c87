// DamageableRegistry.h — every humanoid of the level by its collider, so that a physics hit turns into
// damage, and the aliens still alive, which the scanner, the HUD and the level flow read.
//
// Process-wide like the static events: a humanoid registers on its first frame and takes its entries out
// when it is destroyed, so a lookup never reaches a destroyed humanoid.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}

namespace game {

class IDamageable;

// Colliders to damageables, kept in registration order (the order aliens are walked in). Levels hold a
// few dozen humanoids at most, so a flat list beats hashing.
class DamageableMap {
public:
    struct Entry {
        engine::Ref<engine::Collider> collider;
        engine::Ref<IDamageable> damageable;
    };

    IDamageable* Find(const engine::Collider& collider) const;
    // A later entry under the same collider replaces the earlier one in place.
    void Set(engine::Collider& collider, IDamageable& damageable);
    void Erase(const engine::Collider& collider);

    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

class DamageableRegistry {
public:
    DamageableRegistry() = delete;

    // An alien left the alien map: destroyed with its object (true) or zapped (false).
    static inline engine::Event<bool> WhenAlienDefeated{"DamageableRegistry::WhenAlienDefeated"};

    // Does nothing when either is missing; an Alien also joins the living aliens.
    static void Register(engine::Collider* col, IDamageable* damageable);
    // Takes col out of the living aliens (whether it was there or not) and raises WhenAlienDefeated.
    static void UnregisterAlien(engine::Collider* col, bool destroy = false);
    // Takes col out of the damageables if it still maps to `damageable` (a humanoid being destroyed).
    static void Unregister(const engine::Collider* col, const IDamageable& damageable);

    static bool TryGetDamageable(const engine::Collider* col, IDamageable*& damageable);
    // Hands out the live alien map itself (later changes show through it); true when it holds an alien.
    static bool TryGetAllAliens(const DamageableMap*& aliens);
    static int GetAliensCount() { return static_cast<int>(_aliens.size()); }
    // Every registered humanoid, alive or zapped.
    static int GetDamageablesCount() { return static_cast<int>(_damageables.size()); }

private:
    static inline DamageableMap _damageables;
    static inline DamageableMap _aliens;
};

}  // namespace game
