/*
 * Makes the wheel creatable by name and maps template field names to its members, so both have to
 * be registered before a template using them is loaded.
 */
#include "games/wheel/WheelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "games/lucky/VekPanel.h"
#include "games/wheel/M_Global_LotteryZhuanPan.h"

void RegisterWheelComponents() {
    using W = M_Global_LotteryZhuanPan;
    engine::ComponentRegistry::Instance().Register<W>("M_Global_LotteryZhuanPan");
    auto& f = engine::SerializedFields::Instance();
    const char* w = "M_Global_LotteryZhuanPan";
    // Only references set in the template are listed; InitData and Open fill the rows, weights and
    // slot data.
    f.Reference(w, "zhuanPanTra", &W::zhuanPanTra);
    f.Reference(w, "closeBtn", &W::closeBtn);
    f.Reference(w, "spineBtn", &W::spineBtn);
    f.ReferenceList(w, "zhuanPanItems", &W::zhuanPanItems);
    f.Reference(w, "main", &W::main);
    f.Reference(w, "AdsImg", &W::AdsImg);
    f.Reference(w, "vekPanel", &W::vekPanel);
}
