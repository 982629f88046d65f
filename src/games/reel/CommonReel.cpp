/*
 * Scrolls a looping strip of cells with one shared offset and a replaceable per-frame step. Init
 * must run first: it measures the template cell, clones the cells and places them through Reset.
 * StartSpin installs SpinUp, which hands over to SteadyMove; StopSpin only leaves a request, which
 * Wrap picks up when a cell next jumps from bottom to top. Wrap then plans the stop, and SlowDown
 * and Bounce carry it out before the completion callback runs. Logical indices run modulo 10 over
 * the symbol list, while positions count cells upwards.
 */
#include "games/reel/CommonReel.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/math/Convert.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace {

const BaseConfig kLayouts[] = {{4, -1.0f}, {4, -0.5f}};

}  // namespace

const BaseConfig& CommonReelConfig::basic() const {
    return kLayouts[mode == LayoutMode::HALF_ONE_HALF ? 1 : 0];
}

// The % operator keeps the sign of v, so a negative remainder is shifted up: Mode(-3, 10) goes
// from -3 to 7. A zero m gives 0 instead of dividing.
int Mode(int v, int m) {
    if (m == 0) return 0;
    const int r = v % m;
    return r < 0 ? r + (m < 0 ? -m : m) : r;
}

float Mode(float v, float m) {
    if (m == 0.0f) return 0.0f;
    return v - m * std::floor(v / m);
}

// --- ReelSymbol ----------------------------------------------------------------

void ReelSymbol::SetPosIndex(float posIdx, const std::function<void()>& OnRefresh) {
    // A change of more than one position is taken as a jump between the strip's ends: from -0.9, a
    // step of 0.2 lands on 2.9. Ordinary steps must therefore not exceed one position per frame.
    if (std::fabs(posIdx - PosIndex) > 1.0f && OnRefresh) OnRefresh();
    PosIndex = posIdx;
}

void ReelSymbol::SetSprite(const std::shared_ptr<engine::Sprite>& sprite, int /*index*/, int /*id*/) {
    if (engine::Image* i = image.Get()) i->set_sprite(sprite);
}

void ReelSymbol::MoveDown(float deltaOffset, float bottom, const std::function<void()>& onOutBottom) {
    PosIndex -= deltaOffset;
    if (PosIndex < bottom && onOutBottom) onOutBottom();
}

void ReelSymbol::MoveUp(float deltaOffset, float top, const std::function<void()>& onOutTop) {
    PosIndex += deltaOffset;
    if (PosIndex > top && onOutTop) onOutTop();
}

void ReelSymbol::SetPosY(float y) {
    if (engine::Transform* t = transform.Get()) t->set_localPosition({0.0f, y, 0.0f});
}

int ReelSymbol::SnapToInt() {
    const int snapped = CommonReel::SnapToInt(PosIndex);
    PosIndex = static_cast<float>(snapped);
    return snapped;
}

// --- CommonReel ----------------------------------------------------------------

int CommonReel::SnapToInt(float f) {
    const float down = std::floor(f);
    const int whole = engine::convert::ToInt(down);
    // An exact half goes down: 1.5 gives 1, 1.6 gives 2 and -0.4 gives 0.
    return f - down > 0.5f ? whole + 1 : whole;
}

std::shared_ptr<engine::Sprite> CommonReel::SpriteOf(int logicalIndex) const {
    if (logicalIndex < 0 || logicalIndex >= static_cast<int>(symbolIndecies.size())) return nullptr;
    // List entries are numbered from arrStartIndex: with a start of 1, entry 3 picks Sprites[2].
    const int k = symbolIndecies[static_cast<std::size_t>(logicalIndex)] + index_correction;
    if (k < 0 || k >= static_cast<int>(config.Sprites.size())) return nullptr;
    return config.Sprites[static_cast<std::size_t>(k)];
}

void CommonReel::Init(float height, std::vector<int> indecies, int arrStartIndex,
                      std::function<void()> completeSpinCallback) {
    reelHeight = height;
    symbolIndecies = std::move(indecies);
    symbolCount = 10;
    index_correction = -arrStartIndex;
    spinStopCallback = std::move(completeSpinCallback);
    engine::Transform* reel = transform();
    if (reel->childCount() == 0) {
        engine::Debug::LogError("Reel下边应该有一个Image作为 symbol 的prefab");
        return;
    }
    engine::Transform* cellTemplate = reel->GetChild(0);
    while (reel->childCount() > 1) engine::Object::DestroyImmediate(reel->GetChild(1)->gameObject());
    const auto* rect = dynamic_cast<engine::RectTransform*>(cellTemplate);
    symbolHeight = rect != nullptr ? rect->rect().height : 0.0f;
    if (config.mode == LayoutMode::HALF_ONE_HALF) {
        engine::Vector3 p = reel->localPosition();
        p.y -= symbolHeight * 0.5f;
        reel->set_localPosition(p);
    }
    // The gaps share what the symbols leave free: height 340 with symbols of 100 gives (340 - 300)
    // / 2 = 20, a pitch of 120.
    spaceY = config.mode == LayoutMode::THREE ? (reelHeight - symbolHeight * 3.0f) * 0.5f
                                              : (reelHeight - symbolHeight * 2.0f) * 0.5f;
    bounce_length = symbolHeight;
    bounce_uni_length = Pitch() != 0.0f ? symbolHeight / Pitch() : 0.0f;
    bottomBord = -1.0f;
    topBord = static_cast<float>(config.basic().imageCount - 1);
    symbols.clear();
    for (int i = 0; i < config.basic().imageCount; ++i) {
        engine::GameObject* cell = engine::Instantiate(cellTemplate->gameObject(), reel, false);
        cell->set_name("symbol_" + std::to_string(i));
        // Init deactivates the template at its end, so a later Init would otherwise clone an
        // inactive cell.
        cell->SetActive(true);
        ReelSymbol s;
        s.transform = engine::Ref<engine::Transform>(cell->transform());
        s.image = engine::Ref<engine::Image>(cell->GetComponent<engine::Image>());
        s.index = i;
        s.name = cell->name();
        s.txt = engine::Ref<engine::Text>(cell->GetComponentInChildren<engine::Text>(true));
        symbols.push_back(s);
    }
    cellTemplate->gameObject()->SetActive(false);
    Reset();
}

void CommonReel::Reset() {
    curOffset = 0.0f;
    topSymbolIndex = Mode(config.start_middle_index + 1, 10);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        ReelSymbol& s = symbols[i];
        s.PosIndex = -1.0f + static_cast<float>(i);
        s.SetPosY(s.PosIndex * Pitch());
        // With middle at 1, position 1 shows start_middle_index and position 2 the one after it,
        // which is topSymbolIndex, so the first wrap continues the sequence.
        Show(s, Mode(engine::convert::ToInt(s.PosIndex) + config.start_middle_index - middle, 10));
    }
}

void CommonReel::StartSpin() {
    if (isSpinning) return;
    isSpinning = true;
    curSpeed = config.startSpeed;
    spin = [this] { SpinUp(engine::Time::deltaTime()); };
}

void CommonReel::StopSpin(int end) {
    stopFlag = true;
    targetLogicIndex = end + index_correction;
}

void CommonReel::Update() {
    if (spin) spin();
}

void CommonReel::Show(ReelSymbol& cell, int logicalIndex) {
    cell.SetSprite(SpriteOf(logicalIndex), logicalIndex, 0);
}

void CommonReel::SpinUp(float dt) {
    curSpeed += config.acc_start * dt;
    // The next step is installed before moving, since the move can reach Wrap, which may install
    // SlowDown; assigning afterwards would overwrite that.
    if (curSpeed > config.uniformSpeed) {
        curSpeed = config.uniformSpeed;
        spin = [this] { SteadyMove(engine::Time::deltaTime()); };
    }
    SteadyMove(dt);
}

void CommonReel::SteadyMove(float dt) {
    curOffset += dt * curSpeed;
    const float count = static_cast<float>(config.basic().imageCount);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        ReelSymbol& s = symbols[i];
        const float p = Mode(static_cast<float>(i) - curOffset, count) + bottomBord;
        s.SetPosIndex(p, [this, &s] { Wrap(s); });
        s.SetPosY(p * Pitch());
    }
}

void CommonReel::Wrap(ReelSymbol& cell) {
    topSymbolIndex = Mode(topSymbolIndex + 1, 10);
    Show(cell, topSymbolIndex);
    if (!stopFlag) return;
    stopFlag = false;
    spin = [this] { SlowDown(engine::Time::deltaTime()); };
    // Ten more symbols are a full turn of the index. With a top border of 3 and middle 1, the top
    // is set to target + 2 now, so the tenth wrap from here shows target + 2 again and the target
    // sits in the middle.
    topSymbolIndex = Mode(targetLogicIndex + SnapToInt(topBord - static_cast<float>(middle)), 10);
    targetOffset = curOffset + 10.0f;
    // This is v² = u² + 2as with s as ten symbols plus half of bounce_uni_length. For speeds 10
    // and 2 and a bounce of 0.8, -96 / 20.8 is about -4.6, and minSpeed is reached about 0.4 past
    // targetOffset.
    accStop = (config.minSpeed * config.minSpeed - curSpeed * curSpeed) / (bounce_uni_length + 2.0f * 10.0f);
}

void CommonReel::SlowDown(float dt) {
    curSpeed += accStop * dt;
    if (curSpeed >= config.minSpeed) {
        SteadyMove(dt);
        return;
    }
    curSpeed = -config.minSpeed;
    spin = [this] { Bounce(engine::Time::deltaTime()); };
}

void CommonReel::Bounce(float dt) {
    curSpeed += accStop * dt;
    if (curOffset >= targetOffset) {
        SteadyMove(dt);
        return;
    }
    spin = nullptr;
    for (ReelSymbol& s : symbols) {
        const int c = s.SnapToInt();
        // Sprites are set again from the snapped positions, so the middle shows the target even if
        // the way back caused a wrap.
        Show(s, Mode(c + targetLogicIndex - middle, 10));
        s.SetPosY(static_cast<float>(c) * Pitch());
    }
    // Cleared before the callback so that the callback can call StartSpin itself.
    isSpinning = false;
    if (spinStopCallback) spinStopCallback();
}
