#pragma once
// The marbles board's components by name, with the obstacle's template field
// "material2Ds": [{"name", "friction", "bounciness"}, ...] (entry 0 for cash
// obstacles, entry 1 for coin obstacles).

void RegisterMarblesComponents();
