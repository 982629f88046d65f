#pragma once
// An empty holder.

class UUIDToolExtern {
public:
    UUIDToolExtern() = default;
};
