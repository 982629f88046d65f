#pragma once
// Applies the layout groups and size fitters of a subtree on demand.

namespace engine {

class RectTransform;

// Applies every layout group and size fitter in a subtree now, children first.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
