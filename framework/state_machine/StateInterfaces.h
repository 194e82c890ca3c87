// StateInterfaces.h — the kinds of state the machine knows: one it can leave, one entered plainly, one entered
// with a payload, and one ticked every frame while current.
#pragma once

namespace framework {

class IExitableState {
public:
    virtual ~IExitableState() = default;
};

class IState : public virtual IExitableState {
public:
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadedState : public virtual IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

class IUpdatable : public virtual IState {
public:
    virtual void UpdateState() = 0;
};

}  // namespace framework
