#include "resources/bundles/Global.h"

// Every member is inline for now; the address builders (init, setCfg) live here
// once they arrive.
