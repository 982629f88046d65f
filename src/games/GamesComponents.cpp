#include "games/GamesComponents.h"

#include "games/lucky/LuckyComponents.h"
#include "games/scratch/ScratchComponents.h"
#include "games/slots/SlotsComponents.h"
#include "games/wheel/WheelComponents.h"

void RegisterGamesComponents() {
    RegisterLuckyComponents();
    RegisterSlotsComponents();
    RegisterScratchComponents();
    RegisterWheelComponents();
}
