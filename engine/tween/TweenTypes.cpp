/*
 * Fills a TypeRegistry with the tween enums, each as a table of name and value pairs, and then
 * with the animation entry and component types. It works on the registry passed in and keeps no
 * state of its own. The tables are written by hand, so an enumerator added to one of these enums
 * is not registered until it gets a row here.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

// Lives in engine rather than engine::tween, so the tween names are brought in by a using
// directive that ends with the function body.
void RegisterTweenTypes(TypeRegistry& registry) {
    using namespace tween;
    registry.Enum<Ease>("engine::Ease", {{"Linear", Ease::Linear},
                                         {"InSine", Ease::InSine},
                                         {"OutSine", Ease::OutSine},
                                         {"InOutSine", Ease::InOutSine},
                                         {"InQuad", Ease::InQuad},
                                         {"OutQuad", Ease::OutQuad},
                                         {"InOutQuad", Ease::InOutQuad},
                                         {"InCubic", Ease::InCubic},
                                         {"OutCubic", Ease::OutCubic},
                                         {"InOutCubic", Ease::InOutCubic},
                                         {"InQuart", Ease::InQuart},
                                         {"OutQuart", Ease::OutQuart},
                                         {"InOutQuart", Ease::InOutQuart},
                                         {"InBack", Ease::InBack},
                                         {"OutBack", Ease::OutBack},
                                         {"InOutBack", Ease::InOutBack}});
    // The registered name is engine::LoopType although the C++ type is engine::tween::LoopType, so
    // the two must not be taken for the same spelling.
    registry.Enum<LoopType>("engine::LoopType", {{"Restart", LoopType::Restart},
                                                 {"Yoyo", LoopType::Yoyo},
                                                 {"Incremental", LoopType::Incremental}});
    registry.Enum<RotateMode>("engine::RotateMode",
                              {{"Shortest", RotateMode::Shortest}, {"FullTurn", RotateMode::FullTurn}});
    // The strings are separate from the enumerators: renaming one in C++ leaves the registered
    // name as it was unless the string is changed too.
    registry.Enum<AnimationKind>("engine::AnimationKind", {{"Move", AnimationKind::Move},
                                                           {"LocalMove", AnimationKind::LocalMove},
                                                           {"Scale", AnimationKind::Scale},
                                                           {"Rotate", AnimationKind::Rotate},
                                                           {"LocalRotate", AnimationKind::LocalRotate},
                                                           {"PunchScale", AnimationKind::PunchScale},
                                                           {"PunchPosition", AnimationKind::PunchPosition},
                                                           {"Jump", AnimationKind::Jump},
                                                           {"LocalJump", AnimationKind::LocalJump},
                                                           {"Fade", AnimationKind::Fade},
                                                           {"Color", AnimationKind::Color},
                                                           {"AnchoredPosition", AnimationKind::AnchoredPosition},
                                                           {"SizeDelta", AnimationKind::SizeDelta}});
    // Class types take no table here: Register is given only the type, so nothing about their
    // fields is spelled out in this function.
    registry.Register<TweenAnimationEntry>();
    registry.Register<TweenAnimation>();
}

}  // namespace engine
