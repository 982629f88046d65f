/*
 * Makes the UI widgets known by name to the component registry and hands the Lua layer a set of
 * functions for reaching them. RegisterUiComponents registers three press buttons itself, leaves
 * the rest to one function per family, then installs the LuaUiParts table, whose entries point at
 * the helpers here and at PointController.
 */
#include "ui/UiComponents.h"

#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "frame/lua/behaviour/LuaUiParts.h"
#include "ui/anim/AnimComponents.h"
#include "ui/helpers/HelpersComponents.h"
#include "ui/lines/LinesComponents.h"
#include "ui/media/MediaComponents.h"
#include "ui/movie/MovieComponents.h"
#include "ui/paths/PathsComponents.h"
#include "ui/paths/PointController.h"
#include "ui/pointer/ButtonLongPress.h"
#include "ui/pointer/ButtonPressDown.h"
#include "ui/pointer/ButtonPressUp.h"
#include "ui/pointer/PointerComponents.h"
#include "ui/reel/ReelComponents.h"
#include "ui/scroll/EnhanceScrollView.h"
#include "ui/scroll/ScrollComponents.h"
#include "ui/text/TextComponents.h"

namespace {

using namespace DravikGame;

// The press event of the object's T, the component added when it has none.
template <class T>
engine::ClickEvent* PressEventOf(engine::GameObject& go) {
    // T must have an onLongPress member, which here serves long press, press down and press up
    // alike. The event belongs to the component, so the pointer is good only while that component
    // exists; null means the component could not be added.
    T* part = go.GetComponent<T>();
    if (part == nullptr) part = go.AddComponent<T>();
    return part != nullptr ? &part->onLongPress : nullptr;
}

void AddCarouselItem(engine::Behaviour& view, engine::Behaviour& item) {
    // Both casts are checked before anything is added; a view or item of another type throws and
    // leaves the carousel unchanged.
    auto* carousel = dynamic_cast<EnhanceScrollView*>(&view);
    auto* entry = dynamic_cast<EnhanceItem*>(&item);
    if (carousel == nullptr || entry == nullptr)
        throw std::invalid_argument("LuaBehaviour.AddItem takes an EnhanceScrollView and an EnhanceItem");
    carousel->AddItem(entry);
}

}  // namespace

void RegisterUiComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<ButtonLongPress>("ButtonLongPress");
    r.Register<ButtonPressDown>("ButtonPressDown");
    r.Register<ButtonPressUp>("ButtonPressUp");
    // The families with components of their own.
    RegisterReelComponents();
    RegisterScrollComponents();
    RegisterPointerComponents();
    RegisterTextComponents();
    RegisterLinesComponents();
    RegisterAnimComponents();
    RegisterHelpersComponents();
    RegisterMovieComponents();
    RegisterMediaComponents();
    RegisterPathsComponents();

    LuaUiParts parts;
    parts.longPress = &PressEventOf<ButtonLongPress>;
    parts.pressDown = &PressEventOf<ButtonPressDown>;
    parts.pressUp = &PressEventOf<ButtonPressUp>;
    parts.addItem = &AddCarouselItem;
    parts.pointList = &PointController::PointList;
    parts.interp = &PointController::Interp;
    LuaUiParts::Install(parts);
}
