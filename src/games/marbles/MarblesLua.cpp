/*
 * Exposes the obstacle kinds, the ball and the obstacle to Lua by binding string names to C++
 * members.
 */
#include "games/marbles/MarblesLua.h"

#include "brevin/core/binder/Class.h"
#include "games/marbles/HappyMarbles.h"

void RegisterMarblesLua(brevin::State& s) {
    // The quoted names are what scripts use; after renaming a C++ member, change only the pointer
    // here and keep the string.
    brevin::Enum(s, "", "ObstacleType")
        .Value("Coin", ObstacleType::Coin)
        .Value("Cash", ObstacleType::Cash)
        .Value("Roadblock", ObstacleType::Roadblock);
    brevin::Class<HappyMarbles_Ball, engine::Behaviour>(s, "", "HappyMarbles_Ball")
        .Method("InitBall", &HappyMarbles_Ball::InitBall)
        .Method("FreezeRigid", &HappyMarbles_Ball::FreezeRigid)
        .Property("goldCoinCount", &HappyMarbles_Ball::goldCoinCount)
        .Property("cashCoinCount", &HappyMarbles_Ball::cashCoinCount)
        .Property("isFreeBall", &HappyMarbles_Ball::isFreeBall);
    // material2Ds is the same field that the template reader in RegisterMarblesComponents replaces
    // as a whole, with its entries in template order.
    brevin::Class<HappyMarbles_Obstacle, engine::Behaviour>(s, "", "HappyMarbles_Obstacle")
        .Method("InitValue", &HappyMarbles_Obstacle::InitValue)
        .Method("GetHurt", &HappyMarbles_Obstacle::GetHurt)
        .Property("obstacleType", &HappyMarbles_Obstacle::obstacleType)
        .Property("isCashCoin", &HappyMarbles_Obstacle::isCashCoin)
        .Property("hp", &HappyMarbles_Obstacle::hp)
        .Property("cost", &HappyMarbles_Obstacle::cost)
        .Property("material2Ds", &HappyMarbles_Obstacle::material2Ds);
}
