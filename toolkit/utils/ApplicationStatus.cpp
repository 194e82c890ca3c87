#include "toolkit/utils/ApplicationStatus.h"

#include "engine/net/Reachability.h"

namespace toolkit {

bool ApplicationStatus::IsInternetReachable() {
    return engine::Reachability::Query() != engine::NetworkReachability::NotReachable;
}

}  // namespace toolkit
