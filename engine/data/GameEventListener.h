// GameEventListener.h — runs an authored response while enabled, each time its event is raised.
#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/GameEvent.h"

namespace engine {

class GameEventListener : public Behaviour {
public:
    void OnEventRaised() { _response.Invoke(); }

    GameEvent* GetEvent() const { return _event.Get(); }
    // Switches to another event, keeping the subscription in step with the enabled state.
    void SetEvent(GameEvent* event);
    ActionList& Response() { return _response; }

    static void Describe(TypeBuilder<GameEventListener>& b) {
        b.Name("engine::GameEventListener")
            .Field("_event", &GameEventListener::_event)
            .Field("_response", &GameEventListener::_response)
            .Command("OnEventRaised", &GameEventListener::OnEventRaised);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameEvent> _event;
    ActionList _response;
    bool _live = false;  // between OnEnable and OnDisable
};

}  // namespace engine
