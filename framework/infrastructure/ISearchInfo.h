// ISearchInfo.h — marker of the entries of the service and module lists.
#pragma once

namespace framework {

class ISearchInfo {
public:
    virtual ~ISearchInfo() = default;
};

}  // namespace framework
