#pragma once
// Registers the framework's component classes by class name with the engine's
// component registry, so that templates and scripts can add them by name.
// Called once at start-up.

namespace Ostrel::Framework {

void RegisterFrameworkComponents();

}  // namespace Ostrel::Framework
