/*
 * Decides whether a screen point hits the element, and builds its mesh on demand. Marking the
 * vertices dirty queues the graphic with CanvasUpdateRegistry; Rebuild then clears the mark, lets
 * OnPopulateMesh fill a helper, passes it through the object's active mesh modifiers and stores
 * the result. Raycast itself consults neither raycastTarget nor canvas groups.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/ICanvasRaycastFilter.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/mesh/CanvasUpdateRegistry.h"
#include "engine/ui/mesh/IMeshModifier.h"

namespace engine {

namespace {
// Points exactly on an edge count as inside, and a failed conversion to local coordinates counts
// as a miss.
bool Holds(const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    const Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}
}  // namespace

void Graphic::Awake() {
    if (dynamic_cast<RectTransform*>(transform()) == nullptr) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr || !Holds(rect, screenPoint, eventCamera)) return false;
    // Starts at the parent, so a mask on the element's own object does not clip it, and goes on to
    // the top of the hierarchy, past any canvas.
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        if (mask == nullptr || !mask->isActiveAndEnabled()) continue;
        auto* maskRect = dynamic_cast<const RectTransform*>(t);
        if (maskRect != nullptr && !Holds(maskRect, screenPoint, eventCamera)) return false;
    }
    // Unlike the mask walk, this one includes the element's own object, which is how an Image gets
    // to test its own alpha.
    for (Transform* t = transform(); t != nullptr; t = t->parent()) {
        for (Component* c : t->gameObject()->GetComponents<Component>()) {
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
            if (filter == nullptr) continue;
            if (auto* b = dynamic_cast<const Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled())
                continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        // Tested after the object's filters, so those on the canvas object still count. The
        // enabled state is not looked at: a disabled canvas ends the walk too, unlike in
        // Canvas::Of.
        if (t->gameObject()->GetComponent<Canvas>() != nullptr) break;
    }
    return true;
}

void Graphic::set_color(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::set_alpha(float a) {
    Color c = color_;
    c.a = a;
    set_color(c);
}

void Graphic::OnEnable() {
    // Queued again even when still dirty: the rebuild skipped it while it was disabled.
    if (verticesDirty_) CanvasUpdateRegistry::RegisterGraphicForRebuild(this);
    // The base version returns at once if the flag was already set, so the graphic is registered
    // here once in either case.
    SetVerticesDirty();
}

void Graphic::OnDisable() {
    // Nothing is drawn while disabled; the mesh is built again when it comes back.
}

void Graphic::SetVerticesDirty() {
    // The flag also stands for "already queued", so several changes before a rebuild cost one
    // registration.
    if (verticesDirty_) return;
    verticesDirty_ = true;
    CanvasUpdateRegistry::RegisterGraphicForRebuild(this);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect r = rt->rect();
    const Color32 c = ToColor32(color_);
    UIVertex quad[4];
    // Clockwise from the upper-left corner; the uvs below must keep the same order or the texture
    // would be turned or mirrored.
    const Vector2 corners[4] = {
        {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}, {r.xMin(), r.yMin()}};
    const Vector2 uvs[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        quad[i] = UIVertex::simpleVert();
        quad[i].position = Vector3(corners[i].x, corners[i].y, 0.0f);
        quad[i].color = c;
        quad[i].uv0 = uvs[i];
    }
    vh.AddUIVertexQuad(quad);
}

void Graphic::Rebuild() {
    // Cleared before populating, so a change made by a modifier during the build marks the graphic
    // dirty again and is not lost.
    verticesDirty_ = false;
    VertexHelper vh;
    OnPopulateMesh(vh);
    for (Component* c : gameObject()->GetComponents<Component>()) {
        auto* modifier = dynamic_cast<IMeshModifier*>(c);
        if (modifier == nullptr) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) continue;
        modifier->ModifyMesh(vh);
    }
    vh.FillMesh(mesh_);
}

}  // namespace engine
