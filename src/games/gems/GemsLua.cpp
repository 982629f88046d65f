/*
 * Exposes both cell throwers to Lua through one shared template, so their script interface stays
 * identical.
 */
#include "games/gems/GemsLua.h"

#include "brevin/core/binder/Class.h"
#include "games/gems/GemCellThrow.h"

namespace {

template <class T>
void BindThrower(brevin::State& s, const char* name) {
    brevin::Class<T, DravikGame::View>(s, "DravikGame", name)
        .Method("Destroy", [](T& t, engine::Transform* target) { t.Destroy(target); })
        .Property(
            "m_Target", [](T& t) { return t.m_Target; },
            [](T& t, engine::Transform* target) { t.m_Target = target; });
}

}  // namespace

void RegisterGemsLua(brevin::State& s) {
    BindThrower<DravikGame::CaptureGemCellDestroy>(s, "CaptureGemCellDestroy");
    BindThrower<DravikGame::CandyCaptureGemCellDestroy>(s, "CandyCaptureGemCellDestroy");
}
