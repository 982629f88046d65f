#pragma once
// The bird game's components by name, with their template fields: the game's
// buttons, texts, item templates, bird, views and numbers (each reference a
// {"ref": id} to an object or component of the template), and "birdM" of the
// bird's and the boxes' reporters.

void RegisterBirdComponents();
