// The rich-text reader: any mark-up parses; runs are never empty, neighbours differ in style, and the visible text
// is the runs' text in order.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup = fuzz::Text(data, size);
    const engine::RichText rich = engine::RichText::Parse(markup);
    std::string visible;
    for (std::size_t i = 0; i < rich.Runs().size(); ++i) {
        const engine::TextRun& run = rich.Runs()[i];
        if (run.text.empty()) fuzz::Broken("an empty run");
        if (i > 0 && rich.Runs()[i - 1].style == run.style) fuzz::Broken("two neighbouring runs of one style");
        if (!std::isfinite(run.style.size)) fuzz::Broken("a size that is not finite");
        if (run.style.link >= static_cast<int>(rich.Links().size())) fuzz::Broken("a run names a link that is not there");
        visible += run.text;
    }
    if (visible != rich.VisibleText()) fuzz::Broken("the visible text is not the runs' text");
    (void)engine::RichText::StripTags(markup);
    (void)engine::RichText::ParseColor(markup);
    (void)engine::RichText::Plain(markup);
    return 0;
}
