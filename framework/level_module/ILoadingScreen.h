// ILoadingScreen.h — the framework's loading overlay as a service.
#pragma once

#include <functional>

#include "framework/infrastructure/IService.h"

namespace framework {

class ILoadingScreen : public IService {
public:
    virtual void ShowLoading(std::function<void()> onAnimationEnded) = 0;
    virtual void HideLoading(std::function<void()> onAnimationEnded) = 0;
    virtual void ProgressChanged(float progress) = 0;
};

}  // namespace framework
