// IDamageable.h — what the blaster can hit.
#pragma once

namespace game {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage() = 0;
};

}  // namespace game
