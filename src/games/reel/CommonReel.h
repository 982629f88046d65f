#pragma once
// A slot reel of four recycled symbol cells: it spins up, spins at a steady
// speed, slows onto a requested symbol with a small overshoot, springs back and
// reports. Speeds are in symbols per second; one step per frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

enum class LayoutMode { THREE = 0, HALF_ONE_HALF = 1 };

struct BaseConfig {
    int imageCount;
    float stableOffset;  // not read
};

struct CommonReelConfig {
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    float startSpeed = 5.0f;
    float acc_start = 1.0f;
    float minSpeed = 2.0f;
    float uniformSpeed = 10.0f;
    int start_middle_index = 0;
    LayoutMode mode = LayoutMode::THREE;
    // The layout table's entry for `mode`.
    const BaseConfig& basic() const;
};

// A modulo that is never negative.
int Mode(int v, int m);
float Mode(float v, float m);

struct ReelSymbol {
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Image> image;
    int index = 0;
    std::string name;
    engine::Ref<engine::Text> txt;
    float PosIndex = 0.0f;

    void SetPosIndex(float posIdx, const std::function<void()>& OnRefresh);
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite, int index, int id);
    void MoveDown(float deltaOffset, float bottom, const std::function<void()>& onOutBottom);
    void MoveUp(float deltaOffset, float top, const std::function<void()>& onOutTop);
    void SetPosY(float y);
    int SnapToInt();
};

class CommonReel : public engine::Behaviour {
public:
    bool isSpinning = false;
    float curOffset = 0.0f;
    std::vector<ReelSymbol> symbols;
    std::vector<int> symbolIndecies;
    int topSymbolIndex = 0;
    std::function<void()> spin;
    float curSpeed = 0.0f;
    float targetOffset = 0.0f;
    CommonReelConfig config;
    float reelHeight = 0.0f;
    float symbolHeight = 0.0f;
    float spaceY = 0.0f;
    float bottomBord = -1.0f;
    float topBord = 0.0f;
    float accStop = 0.0f;
    int middle = 1;
    int targetLogicIndex = 0;
    int symbolCount = 10;
    std::function<void()> spinStopCallback;
    float bounce_length = 0.0f;
    float bounce_uni_length = 0.0f;
    int index_correction = 0;
    float start_offset = 0.0f;  // not read
    bool stopFlag = false;

    void Init(float height, std::vector<int> indecies, int arrStartIndex,
              std::function<void()> completeSpinCallback);
    void StartSpin();
    void StopSpin(int end);
    static int SnapToInt(float f);

    // The sprite of a logical index; null for an index outside the symbol list.
    std::shared_ptr<engine::Sprite> SpriteOf(int logicalIndex) const;

protected:
    void Update() override;

private:
    void Reset();
    void SpinUp(float dt);
    void SteadyMove(float dt);
    void SlowDown(float dt);
    void Bounce(float dt);
    void Wrap(ReelSymbol& cell);
    void Show(ReelSymbol& cell, int logicalIndex);
    float Pitch() const { return symbolHeight + spaceY; }
};

// Has no behaviour at all.
namespace SlotGameEngine {
class SetRaycastTarget : public engine::Behaviour {};
}  // namespace SlotGameEngine
