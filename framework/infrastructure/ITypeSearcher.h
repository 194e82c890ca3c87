// ITypeSearcher.h — a type-list asset that can rebuild and empty its list.
#pragma once

namespace framework {

class ITypeSearcher {
public:
    virtual ~ITypeSearcher() = default;
    virtual void Search() = 0;
    virtual void Reset() = 0;
};

}  // namespace framework
