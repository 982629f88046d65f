#pragma once
// Registers the app frame's components by class name with the engine's
// component registry, so that templates and scripts can add and find them by
// name ("LuaManager", "GameManager", ...). The start-up component is left out:
// it is not reachable from scripts. Called once by the player before the boot
// scene is made.

void RegisterHostComponents();
