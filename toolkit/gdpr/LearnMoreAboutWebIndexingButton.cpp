/*
 * Opens a web page when the element is clicked, building its address from the stored host.
 */
#include "toolkit/gdpr/LearnMoreAboutWebIndexingButton.h"

#include "engine/net/WebBrowser.h"

namespace toolkit {

void LearnMoreAboutWebIndexingButton::OnPointerClick(engine::PointerEventData&) { OpenWebByLink(); }

std::string LearnMoreAboutWebIndexingButton::PageAddress() const {
    // Trailing slashes are cut from a copy, so a host ending in "//" still gets a single slash
    // before "users".
    std::string host = _host;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/users?is_tv=1#learn-more-about-bright-sdk-web-indexing";
}

void LearnMoreAboutWebIndexingButton::OpenWebByLink() { engine::WebBrowser::OpenUrl(PageAddress()); }

}  // namespace toolkit
