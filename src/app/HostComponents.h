#pragma once
// Registers every area's components by class name with the engine's component
// registry (with their serialised template fields), so that templates and
// scripts can add and find them by name ("LuaManager", "GameManager", ...):
// one ordered table of the areas' Register...Components functions, then the
// app's managers by the names of the manager list. The start-up component is
// left out: it is not reachable from scripts. Called once by the player
// before the boot scene is made (and by tests that boot the whole app).

void RegisterHostComponents();
