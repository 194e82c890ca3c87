// UiTypes.h — registers the UI types with the type registry.
//
// Authored field names are the components' member names, leading underscore included ("_color",
// "_raycastTarget", "_sprite", "_onClick", ...), except in plain records (ColorBlock, RectOffset), whose
// fields are public and unprefixed ("normalColor", "left"). Enums are authored by member name
// ("ScreenSpaceCamera", "Filled", "MiddleCenter"). RectTransform's fields go through its setters, so any
// order works; the transform's own pose is the loader's business.
#pragma once

namespace engine {
class TypeRegistry;
void RegisterUiTypes(TypeRegistry& registry);
}  // namespace engine
