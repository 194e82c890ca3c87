// ShaderNames.h — the shader names and material properties the GL backend gives a meaning to.
//
//   "Custom/ScannerScreen" writes the stencil mask ("_StencilRef", default 1), then draws its colour blended
//                          at its render queue (4000 once the scanner sets it): the scanner's screen.
//   "Custom/StencilMask"   writes the mask and draws nothing. Any material with "_StencilWrite" 1 writes it too.
//   "_StencilComp"         on any material: drawn only where the stencil compares so with "_StencilRef"
//                          (the engine's codes: 3 equal, inside the mask; 6 not equal, outside it).
//   "Custom/OuterSkin"     the outer skin: "not equal" unless it sets "_StencilComp", so it is never drawn
//                          inside the mask, where the inner skin ("Custom/InnerSkin", "_StencilComp" 3) shows.
//   names with "Unlit", "UI" or "Sprites" draw unlit; every other shader is lit by the sun.
//   Materials blend when their render queue is above 2500 or their colour's alpha is below 1.
#pragma once

#include <string_view>

namespace engine::backend::shader_names {

inline constexpr std::string_view kStencilMask = "Custom/StencilMask";
inline constexpr std::string_view kScannerScreen = "Custom/ScannerScreen";
inline constexpr std::string_view kOuterSkin = "Custom/OuterSkin";

inline bool IsUnlit(std::string_view shader) {
    return shader.find("Unlit") != std::string_view::npos || shader.find("UI") != std::string_view::npos ||
           shader.find("Sprites") != std::string_view::npos;
}

}  // namespace engine::backend::shader_names
