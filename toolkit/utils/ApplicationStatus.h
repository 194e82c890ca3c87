// ApplicationStatus.h — whether the internet is reachable, as the platform reports it.
#pragma once

namespace toolkit {

class ApplicationStatus {
public:
    static bool IsInternetReachable();
};

}  // namespace toolkit
