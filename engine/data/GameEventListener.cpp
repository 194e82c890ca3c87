#include "engine/data/GameEventListener.h"

namespace engine {

void GameEventListener::OnEnable() {
    _live = true;
    if (GameEvent* e = _event.Get()) e->AddListener(this, &GameEventListener::OnEventRaised);
}

void GameEventListener::OnDisable() {
    _live = false;
    if (GameEvent* e = _event.Get()) e->RemoveListener(this, &GameEventListener::OnEventRaised);
}

void GameEventListener::SetEvent(GameEvent* event) {
    if (_live)
        if (GameEvent* e = _event.Get()) e->RemoveListener(this, &GameEventListener::OnEventRaised);
    _event = Ref<GameEvent>(event);
    if (_live && event) event->AddListener(this, &GameEventListener::OnEventRaised);
}

}  // namespace engine
