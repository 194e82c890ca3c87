// ApplicationStatus.h — whether the internet is reachable, as the platform reports it (asked once per frame of the
// current runtime).
#pragma once

namespace toolkit {

class ApplicationStatus {
public:
    static bool IsInternetReachable();
};

}  // namespace toolkit
