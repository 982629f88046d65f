#pragma once
// Registers the resource system's components by class name, with the
// serialised fields templates set on them (the update panel's text and bar).
// Called once at start-up, from the composition root's table.

void RegisterResourcesComponents();
