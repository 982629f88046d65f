#pragma once

// Registers by name the service components that scenes place and scripts add
// (ad manager, ad-unit lists, Apple sign-in, share button, idle detector,
// device-id holder, location test page).
void RegisterServiceComponents();
