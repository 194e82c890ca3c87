/*
 * Turns a press of mouse button 0 over this object's collider into a change of the currency's
 * value, which carries the two transforms along to the listeners. OnClick is also registered as a
 * command, so it can run without the ray test in Update.
 */
#include "framework/currency/AddCoinOnClick.h"

#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace framework {

void AddCoinOnClick::Describe(engine::TypeBuilder<AddCoinOnClick>& b) {
    b.Name("framework::AddCoinOnClick")
        .Field("Currency", &AddCoinOnClick::Currency)
        .Field("CurrencyFX", &AddCoinOnClick::CurrencyFX)
        .Field("Target", &AddCoinOnClick::Target)
        .Field("_numberOfCoins", &AddCoinOnClick::_numberOfCoins)
        .Command("OnClick", &AddCoinOnClick::OnClick);
}

void AddCoinOnClick::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* camera = engine::Camera::Main();
    auto* collider = GetComponent<engine::Collider>();
    if (!camera || !collider) return;
    engine::RaycastHit hit;
    // The ray is tested against this one collider and has no length limit, so another object in
    // front does not block the tap.
    if (collider->Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit,
                          std::numeric_limits<float>::infinity()))
        OnClick();
}

void AddCoinOnClick::OnClick() {
    auto positions = std::make_shared<PositionData>();
    positions->fromTransform = _numberOfCoins < 0 ? Target.Get() : &GetTransform();
    positions->toTransform = _numberOfCoins < 0 ? &GetTransform() : Target.Get();
    // Set before AddToValue, because listeners read CurrencyFX while the change event runs inside
    // that call.
    Currency->CurrencyFX = CurrencyFX;
    Currency->AddToValue(_numberOfCoins, std::move(positions));
}

}  // namespace framework
