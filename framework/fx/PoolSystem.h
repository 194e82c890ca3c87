// PoolSystem.h — ready instances kept by key, handed out oldest first. A pool only grows: instances are
// made by the caller when a pool is empty and go back with ReturnInstanceToPool, still active.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace framework {

template <class T>
class PoolSystem : public engine::Behaviour {
public:
    // The oldest instance of the key's pool; null when the pool is empty or that instance was destroyed.
    T* GetIntanceFromPool(const std::string& key) {
        auto it = _pool.find(key);
        if (it == _pool.end() || it->second.empty()) return nullptr;
        engine::Ref<T> oldest = it->second.front();
        it->second.pop_front();
        return oldest.Get();
    }

    // A new instance of the template at the scene root; null (the instance destroyed) when its root has
    // no T.
    T* CreateInstance(const engine::Template& source) {
        engine::GameObject& instance = engine::Instantiate(source);
        T* component = instance.GetComponent<T>();
        if (!component) engine::Destroy(instance);
        return component;
    }

    void ReturnInstanceToPool(const std::string& key, T& instance) { _pool[key].push_back(engine::Ref<T>(instance)); }

    // Instances waiting in the key's pool (destroyed ones included).
    std::size_t PooledCount(const std::string& key) const {
        auto it = _pool.find(key);
        return it == _pool.end() ? 0 : it->second.size();
    }

protected:
    PoolSystem() = default;

    std::unordered_map<std::string, std::deque<engine::Ref<T>>> _pool;
};

}  // namespace framework
