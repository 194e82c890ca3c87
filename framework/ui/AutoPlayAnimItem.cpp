/*
 * Starts a screen's animations on its OnShowFinished and resets them on its OnHideFinished. Awake
 * subscribes and gathers the players, both handlers walk the same three lists, and OnDestroy
 * undoes the subscriptions.
 */
#include "framework/ui/AutoPlayAnimItem.h"

#include "engine/core/GameObject.h"

namespace framework {

void AutoPlayAnimItem::Awake() {
    // The screen is an assigned field, not looked up; without one neither handler is called.
    if (BaseScreen* screen = _baseScreen.Get()) {
        screen->OnShowFinished.Add(this, &AutoPlayAnimItem::ShowFinished);
        screen->OnHideFinished.Add(this, &AutoPlayAnimItem::HideFinished);
    }
    // Gathered once, so a player added to the object later is not started.
    for (IAnimationPlayer* player : GetGameObject().GetComponents<IAnimationPlayer>()) _animationPlayers.emplace_back(player);
}

void AutoPlayAnimItem::OnDestroy() {
    if (BaseScreen* screen = _baseScreen.Get()) {
        screen->OnShowFinished.Remove(this, &AutoPlayAnimItem::ShowFinished);
        screen->OnHideFinished.Remove(this, &AutoPlayAnimItem::HideFinished);
    }
}

void AutoPlayAnimItem::ShowFinished() {
    for (const auto& animation : _animArray)
        if (animation) animation->Play();
    for (const auto& sequence : _seqArray)
        if (sequence) sequence->Play();
    for (const auto& player : _animationPlayers)
        if (player) player->Play();
}

void AutoPlayAnimItem::HideFinished() {
    for (const auto& animation : _animArray)
        if (animation) animation->Rewind();
    for (const auto& sequence : _seqArray)
        if (sequence) sequence->Rewind();
    // IAnimationPlayer has no rewind; Stop takes its place.
    for (const auto& player : _animationPlayers)
        if (player) player->Stop();
}

}  // namespace framework
