// ShaderNames.h — the shader names and material properties the GL backend gives a meaning to.
//
//   "Custom/StencilMask"   writes the stencil mask ("_StencilRef", default 1) and draws nothing: the
//                          scanner's screen. Any other material with "_StencilWrite" 1 writes the mask too
//                          and then draws as usual.
//   "_StencilComp"         on any material: drawn only where the stencil compares so with "_StencilRef"
//                          (the engine's codes: 3 equal, inside the mask; 6 not equal, outside it).
//   names with "Unlit", "UI" or "Sprites" draw unlit; every other shader is lit by the sun.
//   Materials blend when their render queue is above 2500 or their colour's alpha is below 1.
#pragma once

#include <string_view>

namespace engine::backend::shader_names {

inline constexpr std::string_view kStencilMask = "Custom/StencilMask";

inline bool IsUnlit(std::string_view shader) {
    return shader.find("Unlit") != std::string_view::npos || shader.find("UI") != std::string_view::npos ||
           shader.find("Sprites") != std::string_view::npos;
}

}  // namespace engine::backend::shader_names
