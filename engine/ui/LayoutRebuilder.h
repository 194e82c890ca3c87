// LayoutRebuilder.h — lays out a UI subtree now: every layout element's inputs children first, every
// layout controller parents first, horizontally and then vertically (a text's height needs its width).
#pragma once

namespace engine {

class RectTransform;

struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Rebuilds from the outermost layout group above `rect` (or `rect` itself) at the frame's next layout
    // pass; groups notice most changes on their own, this is for the ones they cannot see.
    static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace engine
