// WebLink.h — opens a link from the toolkit's texts in the system browser: only http and https open (the
// browser helper refuses and logs the rest), and an address beginning "www." opens as https.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// The address that is handed to the browser for a link id.
std::string WebAddressOf(std::string_view link);
// True when the browser was started.
bool OpenWebLink(std::string_view link);

}  // namespace toolkit
