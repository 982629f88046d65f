/*
 * Registers the components of all eight mini-games by calling each game's own function once, so a
 * new game needs its include and its call added here.
 */
#include "games/GamesComponents.h"

#include "games/bird/BirdComponents.h"
#include "games/gems/GemsComponents.h"
#include "games/lucky/LuckyComponents.h"
#include "games/marbles/MarblesComponents.h"
#include "games/reel/ReelGameComponents.h"
#include "games/scratch/ScratchComponents.h"
#include "games/slots/SlotsComponents.h"
#include "games/wheel/WheelComponents.h"

void RegisterGamesComponents() {
    RegisterLuckyComponents();
    RegisterSlotsComponents();
    RegisterScratchComponents();
    RegisterWheelComponents();
    RegisterBirdComponents();
    RegisterMarblesComponents();
    RegisterGemsComponents();
    RegisterReelGameComponents();
}
