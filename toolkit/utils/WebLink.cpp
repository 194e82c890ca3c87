#include "toolkit/utils/WebLink.h"

#include "engine/net/WebBrowser.h"

namespace toolkit {

std::string WebAddressOf(std::string_view link) {
    if (link.starts_with("www.")) return "https://" + std::string(link);
    return std::string(link);
}

bool OpenWebLink(std::string_view link) { return engine::WebBrowser::OpenUrl(WebAddressOf(link)); }

}  // namespace toolkit
