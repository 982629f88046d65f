/*
 * Builds a field of pillars with random boxes, runs the countdown and the clock, and settles the
 * result once when the run ends. Start clones the scenery, wires the buttons and launches Run,
 * which scrolls the layers and starts the ticks. Contacts arrive from BirdManager and BoxManager
 * as plain object names: a box name raises a counter, while a bound leads to StartEnd, as does the
 * clock. End then stops what Run began and turns the counters into reward rows and one sum for
 * Lua. The coroutines and handlers share the counters, the tween handles and the bird's rigidbody.
 */
#include "games/bird/BirdGameManager.h"

#include "brevin/core/state/State.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "frame/util/Util.h"
#include "games/bird/BirdRules.h"
#include "services/ads/MaxAdsManager.h"

namespace DravikGame {

namespace {

constexpr const char* kCtrl = "BitMiniGameBirdCtrl";
constexpr int kPillars = 40;
constexpr int kFloors = 6;

// Falls back to the zero vector for a null object or a transform that is not a RectTransform, so
// the caller needs no check of its own.
engine::Vector2 AnchoredOf(engine::GameObject* go) {
    const auto* rect = go != nullptr ? dynamic_cast<const engine::RectTransform*>(go->transform()) : nullptr;
    return rect != nullptr ? rect->anchoredPosition() : engine::Vector2{};
}

}  // namespace

void BirdGameManager::Awake() {
    // InvokeRepeating in Run and CancelInvoke in End find the tick by this string, so the three
    // spellings must stay equal.
    RegisterMethod("TicktackTime", [this] { TicktackTime(); });
}

// Returns a reference, so a caller can raise the field itself. The index is the value of
// BirdRules::Kind, 0 for Tong up to 3 for Zuan; any other number lands on box4Txt, so Empty (-1)
// must be filtered out first.
int& BirdGameManager::CountOf(int kind) {
    switch (kind) {
        case 0:
            return box1Txt;
        case 1:
            return box2Txt;
        case 2:
            return box3Txt;
        default:
            return box4Txt;
    }
}

void BirdGameManager::RefreshBoxTexts() {
    engine::Text* texts[] = {BoxTxt1.Get(), BoxTxt2.Get(), BoxTxt3.Get(), BoxTxt4.Get()};
    for (int kind = 0; kind < 4; ++kind)
        if (texts[kind] != nullptr) texts[kind]->set_text("x" + std::to_string(CountOf(kind)));
}

void BirdGameManager::Start() {
    RefreshBoxTexts();
    // Pillars at cumulative random gaps, each with a random box (or none).
    if (engine::GameObject* pillar = ZhuZiItem.Get()) {
        engine::Transform* layer = pillar->transform()->parent();
        const engine::Vector3 origin = pillar->transform()->localPosition();
        // Gaps add up from the template's own place: with gaps of 200 and 250 the first two copies
        // stand 200 and 450 to its right, while the height offset starts afresh for each.
        int x = 0;
        for (int k = 1; k <= kPillars; ++k) {
            engine::GameObject* copy = engine::Instantiate(pillar, layer, false);
            copy->SetActive(true);
            x += engine::Random::Range(150, 300);
            const int y = engine::Random::Range(-120, 120);
            copy->transform()->set_localPosition(
                {origin.x + static_cast<float>(x), origin.y + static_cast<float>(y), origin.z});
            engine::Transform* box = copy->transform()->Find("Box");
            // Drawn before the null check, so a pillar without a "Box" child takes its draws from
            // the random sequence like the others.
            const BirdRules::Kind kind = BirdRules::DrawKind();
            if (box == nullptr) continue;
            // Empty is -1 and would index outside kKinds, so it has to leave the loop body before
            // the lookup.
            if (kind == BirdRules::Kind::Empty) {
                box->gameObject()->SetActive(false);
                continue;
            }
            const auto& info = BirdRules::kKinds[static_cast<std::size_t>(kind)];
            box->gameObject()->SetActive(true);
            if (engine::GameObject* floating = BoxXuanFuSpine.Get()) {
                engine::GameObject* spine = engine::Instantiate(floating, box, false);
                spine->transform()->set_localPosition({0, 0, 0});
                spine->transform()->set_localScale({0.6f, 0.6f, 0.6f});
                spine->SetActive(true);
                if (auto* graphic = spine->GetComponent<engine::SkeletonGraphic>())
                    graphic->SetAnimation(0, info.animation, true);
            }
            // The name carries the kind from here on: BoxManager reports it and KindNamed turns it
            // back into an index. A Jin box is named "jin", plays animation "3" and is counted in
            // box3Txt.
            box->gameObject()->set_name(std::string(info.name));
        }
    }
    if (engine::GameObject* floor = FloorItem.Get())
        for (int i = 0; i < kFloors; ++i)
            engine::Instantiate(floor, floor->transform()->parent(), false)->SetActive(true);
    // Run waits 4.5 seconds in all before it reads birdR2D, so the pointer set at the end of Start
    // is ready by then.
    StartCoroutine(Run());
    engine::Ref<BirdGameManager> self(this);
    auto close = [] { Util::CallMethod(kCtrl, "ClosePanel", {}); };
    if (auto* b = CloseBtn.Get()) b->onClick().AddListener(close);
    if (auto* b = ExitBtn.Get()) b->onClick().AddListener(close);
    if (auto* b = JumpBtn.Get())
        b->onClick().AddListener([self] {
            if (self) self->Jump();
        });
    if (auto* b = OneAgainBtn.Get())
        b->onClick().AddListener([self] {
            if (self) self->Replay();
        });
    if (engine::GameObject* bird = Bird.Get()) {
        birdR2D = bird->GetComponent<engine::Rigidbody2D>();
        // Without gravity the bird hovers through the countdown; Run switches it on at the end.
        if (birdR2D != nullptr) birdR2D->gravityScale = 0.0f;
        startPos = AnchoredOf(bird);
    }
}

engine::Routine BirdGameManager::Run() {
    if (auto* view = DownTime.Get()) view->SetActive(true);
    for (const char* second : {"3", "2", "1", "0"}) {
        if (auto* text = DownTimeText.Get()) text->set_text(second);
        co_yield engine::WaitForSeconds(1.0f);
    }
    if (auto* view = DownTime.Get()) view->SetActive(false);
    co_yield engine::WaitForSeconds(0.5f);
    // Moves the parent, not the item, so that the clones under it travel together. The reset to
    // zero makes the trip 6000 units in 35 seconds, about 171 a second, which outlasts the 30-tick
    // clock.
    auto scroll = [](engine::GameObject* item, engine::TweenPtr& handle) {
        if (item == nullptr || item->transform()->parent() == nullptr) return;
        engine::Transform* layer = item->transform()->parent();
        layer->set_localPosition({0, 0, 0});
        auto tween = engine::Tweens::LocalMove(layer, {-6000.0f, 0, 0}, 35.0f);
        tween->SetEase(engine::Ease::Linear);
        handle = tween;
    };
    scroll(ZhuZiItem.Get(), tweenerZhuZi);
    scroll(FloorItem.Get(), tweenerFloor);
    InvokeRepeating("TicktackTime", 0.0f, 1.0f);
    if (birdR2D != nullptr) birdR2D->gravityScale = gravity;
}

void BirdGameManager::TicktackTime() {
    // Counts down before it writes, so from 30 the first tick shows 29 and the thirtieth shows 0
    // and ends the run.
    MaxTime -= 1;
    if (auto* text = TimeTxt.Get()) text->set_text(std::to_string(MaxTime));
    if (MaxTime <= 0) StartEnd();
}

void BirdGameManager::Jump() {
    if (birdDeaded) return;
    engine::GameObject* bird = Bird.Get();
    auto* rect = bird != nullptr ? dynamic_cast<engine::RectTransform*>(bird->transform()) : nullptr;
    // Gravity and speed are cleared so that the body does not pull against the 0.2-second tween;
    // the completion callback restores the gravity.
    if (birdR2D != nullptr) {
        birdR2D->gravityScale = 0.0f;
        birdR2D->velocity = {0, 0};
    }
    if (rect == nullptr) return;
    const float target = rect->localPosition().y + static_cast<float>(jumpPower);
    auto tween = engine::Tweens::AnchorPos(rect, {rect->anchoredPosition().x, target}, 0.2f);
    engine::Ref<BirdGameManager> self(this);
    tween->OnComplete([self] {
        if (self && self->birdR2D != nullptr) self->birdR2D->gravityScale = self->gravity;
    });
}

void BirdGameManager::BirdColliderSomeThing(const std::string& goName) {
    engine::Debug::Log(goName);
    if (goName == "up" || goName == "down") {
        StartEnd();
    } else if (const auto kind = BirdRules::KindNamed(goName); kind != BirdRules::Kind::Empty) {
        // KindNamed never yields an index outside 0 to 3 here, because Empty was excluded by the
        // condition; a name it does not know changes no counter.
        CountOf(static_cast<int>(kind)) += 1;
    }
    RefreshBoxTexts();
}

void BirdGameManager::StartEnd() {
    // A bound and the clock in the same frame end the run once, and credit once.
    if (endStarted_) return;
    // Set before the coroutine starts and cleared nowhere in this class, so one component serves
    // one run.
    endStarted_ = true;
    StartCoroutine(End());
}

engine::Routine BirdGameManager::End() {
    // Makes Jump return at once, so the button cannot lift the bird while it falls.
    birdDeaded = true;
    CancelInvoke("TicktackTime");
    if (auto* spine = BirdSpine.Get()) {
        spine->SetAnimation(0, "2", false);
        spine->AddAnimation(0, "3", false);
    }
    if (engine::GameObject* bird = Bird.Get())
        if (auto* collider = bird->GetComponent<engine::BoxCollider2D>()) collider->set_enabled(false);
    if (birdR2D != nullptr) birdR2D->gravityScale = 1.0f;
    co_yield engine::WaitForSeconds(0.1f);
    // Run fills only the pillar and floor handles, and leaves even those empty when an item is
    // missing, so each is tested before Kill.
    for (engine::TweenPtr* t : {&tweenerRainBow, &tweenerBiuld, &tweenerTree, &tweenerZhuZi, &tweenerFloor})
        if (*t) (*t)->Kill(false);
    co_yield engine::WaitForSeconds(1.0f);
    if (auto* panel = RewardPanel.Get()) panel->SetActive(true);
    int sum = 0;
    engine::GameObject* row = RewardPanelItem.Get();
    for (int kind : {3, 2, 1, 0}) {
        const auto& info = BirdRules::kKinds[static_cast<std::size_t>(kind)];
        for (int n = 0; n < CountOf(kind); ++n) {
            // The amount is drawn and added before the row check, so the sum is complete even
            // without a row template. One "jin" and two "tong" boxes give between 3000 and 4997,
            // since the upper bounds are excluded.
            const int amount = engine::Random::Range(info.minCoins, info.maxCoins);
            sum += amount;
            if (row == nullptr) continue;
            engine::GameObject* copy = engine::Instantiate(row, row->transform()->parent(), false);
            copy->transform()->set_localPosition({1, 1, 1});
            copy->SetActive(true);
            if (engine::Transform* gold = copy->transform()->Find("GoldTxt"))
                if (auto* text = gold->GetComponent<engine::Text>()) text->set_text(std::to_string(amount));
            if (engine::Transform* box = copy->transform()->Find("Box"))
                if (auto* image = box->GetComponent<engine::Image>())
                    if (static_cast<std::size_t>(kind) < sprites.size())
                        image->set_sprite(sprites[static_cast<std::size_t>(kind)]);
        }
    }
    if (brevin::State* state = Util::LuaState())
        Util::CallMethod(kCtrl, "SendZuanShiNum", {brevin::Value::Of(state->L(), sum)});
}

// Resets nothing here: a new run is left to the Lua function "PlayBirdAgain", called from the
// first callback, and the second callback does nothing.
void BirdGameManager::Replay() {
    auto* ads = plugins_3th::MaxAdsManager::Instance();
    if (ads == nullptr) return;
    ads->ShowRewardedAd([] { Util::CallMethod("ThemeMain", "PlayBirdAgain", {}); }, [] {});
}

// Reports the name of the object that was hit, whereas BoxManager reports its own.
void BirdManager::OnCollisionEnter2D(engine::Collision2D& collision) {
    BirdGameManager* game = birdM.Get();
    const engine::Collider2D* other = collision.collider.Get();
    if (game != nullptr && other != nullptr) game->BirdColliderSomeThing(other->gameObject()->name());
}

void BoxManager::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    if (BirdGameManager* game = birdM.Get()) game->BirdColliderSomeThing(gameObject()->name());
    // The box goes after its name has been read, and also when no game is attached.
    engine::Object::Destroy(gameObject());
}

}  // namespace DravikGame
