#pragma once
// The pooled scheduler for single loads (HTTP GET and POST, legacy web fetches,
// bundle opening). For now only its single instance and the per-frame pump the
// app root calls; loads, pools and queues come with the loader work, so the
// pump has nothing to do yet.

#include "framework/core/SingleT.h"

namespace App {

class LoaderFactory : public Ostrel::Framework::SingleT<LoaderFactory> {
public:
    LoaderFactory() = default;
    // One frame: unless paused, finishes ended loads and starts at most one
    // queued load.
    void FixedUpdate() {}
};

}  // namespace App
