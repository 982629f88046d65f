#pragma once
// Registers the app frame's components by class name, with the serialised
// fields templates set on them, so that templates and scripts can add and find
// them by name. The managers are registered by the composition root's manager
// list. Called once at start-up, from the composition root's table.

void RegisterFrameComponents();
