#pragma once
// The marbles board's native parts; its rules live in the Lua controller
// "HappyMarblesCtrl". The panel turns a click into a point of the board and
// asks Lua to drop a ball there; the ball counts what it knocks out of
// obstacles and reports where it ends (a hole, or below the board); an
// obstacle has hit points and a value per hit.

#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

enum class ObstacleType { Coin = 0, Cash = 1, Roadblock = 2 };

class HappyMarblesPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> guiCamera;

    // The click: the pointer as a point of the board (the panel's grandparent),
    // handed to Lua "HappyMarblesCtrl.CreateBall".
    void Drop();

protected:
    void Start() override;
};

class HappyMarbles_Ball : public engine::Behaviour, public engine::ContactHandler2D {
public:
    float timer = 0.0f;
    float time = 0.0f;
    bool startTimer = false;
    float bottomY = -664.0f;
    float goldCoinCount = 0.0f;
    float cashCoinCount = 0.0f;
    bool hadSettleAccounts = false;
    bool isFreeBall = false;

    void InitBall(bool free);
    void FreezeRigid(bool freeze);

protected:
    void Update() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionStay2D(engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Settle(int hole);
};

class HappyMarbles_Obstacle : public engine::Behaviour {
public:
    ObstacleType obstacleType = ObstacleType::Coin;
    bool isCashCoin = false;
    int hp = 0;
    float cost = 0.0f;
    std::vector<engine::PhysicsMaterial2DPtr> material2Ds;

    void InitValue(bool cash, int hitPoints, float value);
    // One hit: hp - 1, the value to Lua, "DestoryCoin" at 0; gives [cost, 1 cash / 0 coin].
    std::vector<float> GetHurt();
};
