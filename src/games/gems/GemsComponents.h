#pragma once
// The gem boards' cell components, by name (they carry no template fields).

void RegisterGemsComponents();
