// IInitializable.h — something handed its data once, after it was made (a popup its opening event).
#pragma once

namespace framework {

template <class T>
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Init(T OnShowEvent) = 0;
};

}  // namespace framework
