#pragma once
// The text components' and mesh effects' names and the fields templates set on them.

void RegisterTextComponents();
