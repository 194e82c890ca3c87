/*
 * Carries a keyed request from the call that made it to its completion in a later frame. Request
 * only queues it; the Input hook loads or instantiates through AssetDatabase and ObjectBuilder,
 * and the FrameEnd hook calls Finish, which tells everyone waiting. Both hooks move their queue
 * out before walking it, so a request made meanwhile lands in a fresh one. A loaded asset is held
 * by a count in the database, an instance by an entry in _instances.
 */
#include "engine/assets/KeyedAssetLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {

// Works once per operation: done is set before any handler runs, so a nested call returns at once.
// The Completed event goes first, then the continuations in the order they were added.
void KeyedOperation::Finish() {
    if (done) return;
    done = true;
    status = error.empty() ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    auto self = shared_from_this();  // a handler may drop the last handle
    auto guard = [](auto&& fn) {
        if (Runtime* rt = Runtime::CurrentOrNull())
            rt->Guard(fn);
        else
            fn();
    };
    guard([this] { RaiseCompleted(); });
    auto pending = std::move(continuations);
    continuations.clear();
    for (auto& fn : pending) guard(fn);
}

}  // namespace detail

KeyedAssetLoader::KeyedAssetLoader(Runtime& runtime) : _runtime(runtime) {
    _inputHook = _runtime.AddPhaseHook(FramePhase::Input, [this] { RunRequests(); });
    _endHook = _runtime.AddPhaseHook(FramePhase::FrameEnd, [this] { FinishRequests(); });
}

// The hooks capture this, so they must be removed before the object goes.
KeyedAssetLoader::~KeyedAssetLoader() {
    _runtime.RemovePhaseHook(_inputHook);
    _runtime.RemovePhaseHook(_endHook);
}

void KeyedAssetLoader::Request(std::shared_ptr<detail::KeyedOperation> op) {
    op->requestFrame = _runtime.GetTime().frameCount;
    _pending.push_back(std::move(op));
}

void KeyedAssetLoader::RunRequests() {
    if (_pending.empty()) return;
    const long long frame = _runtime.GetTime().frameCount;
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& op : pending) {
        // A request stamped with frame 10 is put back by the Input hook of frame 10 and run by
        // that of frame 11; Finish follows at the end of frame 11.
        if (op->requestFrame >= frame) {  // asked for in this frame's input hooks: next frame
            _pending.push_back(op);
            continue;
        }
        // A request released while it waited is not run, but still moves on so that its waiters
        // hear of it.
        if (!op->released) Run(*op);
        _finishing.push_back(op);
    }
}

void KeyedAssetLoader::FinishRequests() {
    if (_finishing.empty()) return;
    auto finishing = std::move(_finishing);
    _finishing.clear();
    for (auto& op : finishing) {
        if (op->released && op->error.empty() && !op->result.Get()) op->error = "released before it completed";
        op->Finish();
        if (op->released && op->status == AsyncOperationStatus::Succeeded) {
            op->released = false;  // Release does the work now that there is something to release
            Release(*op);
        }
    }
}

void KeyedAssetLoader::Fail(detail::KeyedOperation& op, std::string error) {
    op.error = std::move(error);
    op.result = nullptr;
    Debug::LogError(op.error);
}

void KeyedAssetLoader::Run(detail::KeyedOperation& op) {
    AssetDatabase& database = _runtime.GetModule<AssetDatabase>();
    auto relative = database.ResolveIn("keyed", op.key);
    if (!relative) {
        Fail(op, "Invalid key '" + op.key + "': no asset has this key");
        return;
    }
    op.assetPath = *relative;
    if (!op.instantiate) {
        try {
            // Loaded unpinned: the keyed reference added below is what holds the asset. An asset
            // of the wrong type leaves before the count is raised, so there is nothing to drop.
            Object* asset = database.Load(*relative, false);
            if (!asset || !op.accepts(asset)) {
                Fail(op, "The asset with key '" + op.key + "' is not of the type asked for");
                return;
            }
            op.result = Ref<Object>(asset);
            database.AddKeyedReference(*relative);
        } catch (const std::exception& e) {
            Fail(op, e.what());
        }
        return;
    }

    Transform* parent = op.parent.Get();
    // A null parent alone could mean that none was given; hasParent tells that apart from one
    // destroyed since the request.
    if (op.hasParent && !parent) {
        Fail(op, "Cannot instantiate '" + op.key + "': its parent was destroyed");
        return;
    }
    try {
        auto file = database.LoadObjectFile(*relative);
        if (!file) throw ContentError(*relative + ": not found");
        _runtime.BeginBatch();
        GameObject* made = nullptr;
        try {
            detail::ObjectBuilder builder(_runtime, database);
            made = &builder.BuildInstance(file, parent);
            made->SetName(made->Name() + "(Clone)");
        } catch (...) {
            // BeginBatch needs its EndBatch on the failing path too, before the outer catch
            // records the error.
            _runtime.EndBatch();
            throw;
        }
        Sweep();
        // The link to the operation is weak, so an entry does not keep alive an operation whose
        // handles are all gone.
        _instances[made] = Instance{Ref<GameObject>(made), *relative, op.weak_from_this()};
        op.result = Ref<Object>(made);
        _runtime.EndBatch();
    } catch (const std::exception& e) {  // a ContentError, or a component that threw while being made
        Fail(op, e.what());
    }
}

// Before completion this only sets the flag, which RunRequests and FinishRequests look at. A
// failed operation holds nothing, so the flag is enough there too.
void KeyedAssetLoader::Release(detail::KeyedOperation& op) {
    if (op.released) return;
    op.released = true;
    if (!op.done || op.status != AsyncOperationStatus::Succeeded) return;
    if (op.instantiate) {
        for (auto it = _instances.begin(); it != _instances.end(); ++it) {
            if (it->second.op.lock().get() != &op) continue;
            if (GameObject* o = it->second.object.Get()) Destroy(o);
            _instances.erase(it);
            break;
        }
        return;
    }
    _runtime.GetModule<AssetDatabase>().DropKeyedReference(op.assetPath);
}

bool KeyedAssetLoader::ReleaseInstance(const GameObject* instance) {
    auto it = _instances.find(instance);
    if (it == _instances.end()) return false;
    // Alive means the pointer still is that object; otherwise it went with its scene and is only forgotten.
    if (GameObject* o = it->second.object.Get()) Destroy(o);
    // Marks the operation as well, so a later Release through its handle returns at once.
    if (auto op = it->second.op.lock()) op->released = true;
    _instances.erase(it);
    return true;
}

void KeyedAssetLoader::Sweep() {
    std::erase_if(_instances, [](const auto& p) { return !p.second.object; });
}

std::size_t KeyedAssetLoader::InstanceCount() {
    Sweep();
    return _instances.size();
}

}  // namespace engine
