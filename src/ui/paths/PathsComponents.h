#pragma once
// Registers the path area's components by name with their template fields: the
// movers MoveCurve and MoveAround.

void RegisterPathsComponents();
