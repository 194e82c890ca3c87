/*
 * Keeps two maps keyed by collider: one of all registered damageables, one of aliens not yet
 * defeated. Register fills both, but they are emptied separately, so a zapped alien leaves the
 * second map at once and stays in the first until it is destroyed.
 */
#include "game/entities/DamageableRegistry.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/entities/Alien.h"
#include "game/interfaces/IDamageable.h"

namespace game {

IDamageable* DamageableMap::Find(const engine::Collider& collider) const {
    for (const Entry& e : _entries)
        if (e.collider.Get() == &collider) return e.damageable.Get();
    return nullptr;
}

void DamageableMap::Set(engine::Collider& collider, IDamageable& damageable) {
    for (Entry& e : _entries)
        if (e.collider.Get() == &collider) {
            e.damageable = engine::Ref<IDamageable>(&damageable);
            return;
        }
    _entries.push_back({engine::Ref<engine::Collider>(&collider), engine::Ref<IDamageable>(&damageable)});
}

void DamageableMap::Erase(const engine::Collider& collider) {
    std::erase_if(_entries, [&](const Entry& e) { return e.collider.Get() == &collider; });
}

void DamageableRegistry::Register(engine::Collider* col, IDamageable* damageable) {
    if (!col || !damageable) return;
    _damageables.Set(*col, *damageable);
    if (dynamic_cast<Alien*>(damageable)) _aliens.Set(*col, *damageable);
}

void DamageableRegistry::UnregisterAlien(engine::Collider* col, bool destroy) {
    if (!col) return;
    // Erasing comes before raising, so listeners that ask for the alien count already see it
    // reduced.
    _aliens.Erase(*col);
    WhenAlienDefeated.Raise(destroy);
}

void DamageableRegistry::Unregister(const engine::Collider* col, const IDamageable& damageable) {
    // The comparison protects a newer owner: if another damageable has since been set under this
    // collider, its entry stays.
    if (col && _damageables.Find(*col) == &damageable) _damageables.Erase(*col);
}

bool DamageableRegistry::TryGetDamageable(const engine::Collider* col, IDamageable*& damageable) {
    damageable = col ? _damageables.Find(*col) : nullptr;
    return damageable != nullptr;
}

bool DamageableRegistry::TryGetAllAliens(const DamageableMap*& aliens) {
    // The pointer is set even when the result is false, so the caller then holds a valid, empty
    // map.
    aliens = &_aliens;
    return !_aliens.empty();
}

}  // namespace game
