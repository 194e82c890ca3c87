#include "backends/sdl_gl/IrisFade.h"

#include <algorithm>
#include <cmath>

namespace engine::backend {

IrisBands VisibleIrisBands(const glm::ivec4& viewport, float scale) {
    IrisBands bands;
    auto add = [&](int x, int y, int width, int height) {
        if (width > 0 && height > 0) bands.rects[static_cast<std::size_t>(bands.count++)] = {x, y, width, height};
    };
    const double halfWidth = viewport.z * 0.5, halfHeight = viewport.w * 0.5;
    // The shader tests in floats: a pixel and a ten-thousandth of the radius inside its edge leave rounding
    // no say.
    const double radius = (1.0 - 2.0 * static_cast<double>(scale)) * std::hypot(halfWidth, halfHeight);
    const double inside = radius * (1.0 - 1e-4) - 1.0;
    if (!(inside > 0.0)) {
        add(viewport.x, viewport.y, viewport.z, viewport.w);
        return bands;
    }
    // A rectangle whose corners stay within the circle, as wide and tall as the viewport lets it be.
    double w = std::min(halfWidth, inside / std::sqrt(2.0));
    const double h = std::min(halfHeight, std::sqrt(inside * inside - w * w));
    w = std::min(halfWidth, std::sqrt(std::max(0.0, inside * inside - h * h)));
    // Pixels whose centres (i + 0.5) lie in it.
    const double cx = viewport.x + halfWidth, cy = viewport.y + halfHeight;
    const int x0 = std::max(viewport.x, static_cast<int>(std::ceil(cx - w - 0.5)));
    const int x1 = std::min(viewport.x + viewport.z, static_cast<int>(std::floor(cx + w - 0.5)) + 1);
    const int y0 = std::max(viewport.y, static_cast<int>(std::ceil(cy - h - 0.5)));
    const int y1 = std::min(viewport.y + viewport.w, static_cast<int>(std::floor(cy + h - 0.5)) + 1);
    if (x0 >= x1 || y0 >= y1) {
        add(viewport.x, viewport.y, viewport.z, viewport.w);
        return bands;
    }
    add(viewport.x, viewport.y, viewport.z, y0 - viewport.y);      // below
    add(viewport.x, y1, viewport.z, viewport.y + viewport.w - y1);  // above
    add(viewport.x, y0, x0 - viewport.x, y1 - y0);                  // left
    add(x1, y0, viewport.x + viewport.z - x1, y1 - y0);             // right
    return bands;
}

}  // namespace engine::backend
