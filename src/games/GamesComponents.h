#pragma once
// Registers the mini-games' components by class name, with the serialised
// fields templates set on them (each game folder has its Register...Components
// beside its classes, called from here). Called once at start-up, from the
// composition root's table.

void RegisterGamesComponents();
