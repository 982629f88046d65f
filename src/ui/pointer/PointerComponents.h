#pragma once
// The pointer behaviours' component names and the fields templates set on them.

void RegisterPointerComponents();
