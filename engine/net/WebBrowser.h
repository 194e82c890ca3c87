// WebBrowser.h — hands a web address to the desktop's browser.
#pragma once

#include <functional>
#include <string>

namespace engine {

class WebBrowser {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    // Opens http:// and https:// addresses only (anything else is refused and logged as an error). Starts
    // xdg-open with the URL as its single argument, no shell, and does not wait for it. True when launched.
    static bool OpenUrl(const std::string& url);

    // Replaces the launch (after validation) with `launcher`; an empty function restores xdg-open.
    static void SetLauncherForTesting(Launcher launcher);
};

}  // namespace engine
