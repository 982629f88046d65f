/*
 * Connects clicks, collisions and triggers of the marbles board to functions of a Lua controller.
 * A click becomes a board point for CreateBall. A ball that strikes an obstacle calls its GetHurt,
 * which reports the value to Lua and returns it for the ball's own gold and cash totals; Settle
 * later sends those totals with the number of the hole. Objects are recognised by their exact
 * names, so renaming one in the scene or prefab breaks the link.
 */
#include "games/marbles/HappyMarbles.h"

#include "brevin/core/state/State.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/widgets/Button.h"
#include "frame/util/Util.h"

namespace {

constexpr const char* kCtrl = "HappyMarblesCtrl";

// A value for Util::CallMethod, in the state it calls into.
template <class T>
brevin::Value ValueOf(const T& value) {
    brevin::State* state = Util::LuaState();
    // Without a Lua state there is nothing to convert into, so an empty value stands in.
    return state != nullptr ? brevin::Value::Of(state->L(), value) : brevin::Value();
}

const std::string& OtherName(const engine::Collision2D& c) {
    // Static, because the function returns a reference and the case without a collider needs a
    // string that outlives the call.
    static const std::string none;
    const engine::Collider2D* other = c.collider.Get();
    return other != nullptr ? other->gameObject()->name() : none;
}

}  // namespace

// --- Panel ---------------------------------------------------------------------

void HappyMarblesPanel::Start() {
    if (engine::GameObject* camera = engine::GameObject::Find("UICamera"))
        guiCamera = engine::Ref<engine::Camera>(camera->GetComponent<engine::Camera>());
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener holds a Ref rather than this, so a click after the panel is destroyed does
        // nothing.
        engine::Ref<HappyMarblesPanel> self(this);
        button->onClick().AddListener([self] {
            if (self) self->Drop();
        });
    }
}

void HappyMarblesPanel::Drop() {
    engine::Transform* parent = transform()->parent();
    // The board is two levels up; when either level is missing, the cast below yields a null rect.
    engine::Transform* board = parent != nullptr ? parent->parent() : nullptr;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(board);
    const engine::Vector3 mouse = engine::Input::mousePosition();
    engine::Vector2 point;
    // When the pointer cannot be converted, Lua is not called and no ball is dropped.
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {mouse.x, mouse.y},
                                                                          guiCamera.Get(), point))
        return;
    Util::CallMethod(kCtrl, "CreateBall", {ValueOf(point)});
}

// --- Ball ----------------------------------------------------------------------

void HappyMarbles_Ball::InitBall(bool free) {
    hadSettleAccounts = false;
    goldCoinCount = 0.0f;
    cashCoinCount = 0.0f;
    startTimer = false;
    // The clock starts at its length, so the first cooldown ends on the next frame.
    timer = 0.2f;
    time = 0.2f;
    isFreeBall = free;
}

// Unfreezing lifts all constraints, including any that were set before the freeze. A ball without
// a body is left as it is.
void HappyMarbles_Ball::FreezeRigid(bool freeze) {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        body->constraints =
            freeze ? engine::RigidbodyConstraints2D::FreezeAll : engine::RigidbodyConstraints2D::None;
}

void HappyMarbles_Ball::Update() {
    if (startTimer) {
        timer += engine::Time::deltaTime();
        // After the first cooldown the timer restarts from 0, so later ones last just over 0.2
        // seconds. A new hit during a cooldown does not prolong it.
        if (timer > time) {
            startTimer = false;
            timer = 0.0f;
        }
    }
    if (hadSettleAccounts) return;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
    // Hole 0 stands for falling out at the bottom. The mark set afterwards keeps this check from
    // reporting again on each later frame.
    if (rect != nullptr && rect->anchoredPosition().y <= bottomY) {
        Settle(0);
        hadSettleAccounts = true;
    }
}

void HappyMarbles_Ball::Settle(int hole) {
    Util::CallMethod(kCtrl, "SettleAccounts",
                     {ValueOf(hole), ValueOf(gameObject()), ValueOf(goldCoinCount), ValueOf(cashCoinCount)});
}

void HappyMarbles_Ball::OnCollisionEnter2D(engine::Collision2D& collision) {
    const std::string& name = OtherName(collision);
    if (name == "CoinObstacleItem(Clone)") {
        startTimer = true;
        // The collider can be used without a check here: without one the name would be empty and
        // would not have matched.
        auto* obstacle = collision.collider->GetComponent<HappyMarbles_Obstacle>();
        if (obstacle == nullptr) return;
        const std::vector<float> hit = obstacle->GetHurt();
        if (hit.size() < 2) return;
        (hit[1] != 0.0f ? cashCoinCount : goldCoinCount) += hit[0];
        return;
    }
    for (int hole = 1; hole <= 4; ++hole) {
        if (name != "Hole" + std::to_string(hole)) continue;
        engine::Debug::Log("球进洞了" + std::to_string(hole));
        Settle(hole);
        return;
    }
}

void HappyMarbles_Ball::OnCollisionStay2D(engine::Collision2D& collision) {
    const std::string& name = OtherName(collision);
    // A ball resting on an obstacle does no damage while the cooldown started by its first contact
    // is running.
    if (startTimer || (name != "CoinObstacleItem(Clone)" && name != "CashObstacleItem(Clone)")) return;
    if (auto* obstacle = collision.collider->GetComponent<HappyMarbles_Obstacle>()) obstacle->GetHurt();
}

// Passing the tyre is reported without touching the ball's totals or settling it.
void HappyMarbles_Ball::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->name() != "TyreTrigger") return;
    Util::CallMethod(kCtrl, "EnterTyre", {});
    engine::Debug::Log("进入轮胎~~~~~~~~~~~~~~~~~");
}

// --- Obstacle ------------------------------------------------------------------

void HappyMarbles_Obstacle::InitValue(bool cash, int hitPoints, float value) {
    if (auto* collider = GetComponent<engine::Collider2D>()) {
        // The order of material2Ds matters: entry 0 is for cash, entry 1 for coins. A list that is
        // too short clears the material instead of reading past the end.
        const std::size_t entry = cash ? 0 : 1;
        collider->sharedMaterial = entry < material2Ds.size() ? material2Ds[entry] : nullptr;
    }
    isCashCoin = cash;
    obstacleType = cash ? ObstacleType::Cash : ObstacleType::Coin;
    // Has to be set before the first hit: with the default of 0, a single GetHurt would already
    // ask Lua to destroy the obstacle.
    hp = hitPoints;
    cost = value;
}

// The value is reported before the destruction, so the last hit still pays: with hp 3, three hits
// pay cost three times and the third also calls "DestoryCoin". Removing the object is left to Lua.
std::vector<float> HappyMarbles_Obstacle::GetHurt() {
    hp -= 1;
    Util::CallMethod(kCtrl, isCashCoin ? "AddCashCoin" : "AddGoldCoin",
                     {ValueOf(cost), ValueOf(gameObject())});
    if (hp <= 0) Util::CallMethod(kCtrl, "DestoryCoin", {ValueOf(gameObject())});
    return {cost, isCashCoin ? 1.0f : 0.0f};
}
