// RewardedVideo.h — how the framework's screens and bonus wheel ask the services toolkit for a rewarded video.
//
// The request goes to the toolkit's ad manager, which calls `completed` once the video has been watched (and
// nothing while rewarded videos are switched off or unavailable). Before the toolkit has started there is no
// ad manager: the video counts as not available, a warning names the placement, and nothing is called.
#pragma once

#include <functional>
#include <string>

namespace framework {

void ShowRewardedVideo(const std::string& placement, std::function<void()> completed,
                       std::function<void()> closed = {});

}  // namespace framework
