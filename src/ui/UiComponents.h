#pragma once
// Registers the UI toolkit's components by class name, with the serialised
// fields templates set on them (each family with components of its own, such
// as reel/, has its Register...Components beside its classes, called from
// here), and hands the Lua behaviour the parts it wires scripts to
// (LuaUiParts). Called once at start-up, from the composition root's table.

void RegisterUiComponents();
