/*
 * Times the layout of one fixed rich-text paragraph in a 500 by 400 box at font size 32, with the
 * tags parsed as part of the work.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace {

// About 200 visible characters with two links, the size of a mission briefing.
const std::string kParagraph =
    "Commander, three alien scouts were seen near the <link=\"crater\">old crater</link> at dawn. "
    "Zap them all before they reach the sleepy village by the river, then report back to base "
    "for new orders. Tap "
    "<link=\"map\"><color=yellow>the map</color></link> to mark them.";

void BM_TextLayoutParagraph(benchmark::State& state) {
    engine::LayoutSettings settings;
    settings.fontSize = 32;
    settings.width = 500;
    settings.height = 400;
    engine::TextLayout::Layout(kParagraph, settings);  // fonts load once, outside the timing
    for (auto _ : state) {
        // A new result each time, so allocating and freeing it is timed too.
        engine::LayoutResult result = engine::TextLayout::Layout(kParagraph, settings);
        benchmark::DoNotOptimize(result.glyphs.data());
    }
    // Counts bytes left after the tags are removed, which equals characters here because the
    // paragraph is plain ASCII.
    state.counters["chars"] = static_cast<double>(engine::RichText::StripTags(kParagraph).size());
}
BENCHMARK(BM_TextLayoutParagraph);

}  // namespace
