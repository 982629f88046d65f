#include "framework/routine/BruskCoroutine.h"

// The host has no behaviour beyond the routines every behaviour runs.
