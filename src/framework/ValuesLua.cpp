/*
 * Publishes the big number type and the static helpers to Lua. The class binding supplies
 * constructors and methods, while the operators are placed in the instance metatable afterwards,
 * since that table exists only once the class is registered.
 */
#include "framework/ValuesLua.h"

#include <string>
#include <string_view>
#include <utility>

#include "brevin/Class.h"
#include "brevin/Registry.h"
#include "brevin/State.h"
#include "framework/BigNum.h"
#include "framework/CommonUtil.h"

namespace Ostrel::Framework {

namespace {

// Puts `f` into the instance metatable of a bound class under `event`
// ("__add", ...), called like any bound function: arguments checked,
// exceptions raised as Lua errors.
template <class F>
void SetMetamethod(brevin::State& state, const brevin::ClassMeta& meta, const char* event, F f) {
    // Fetches the metatable through its registry reference, pushes the function and stores it.
    // `lua_setfield` pops the function and `lua_pop` the metatable, so the Lua stack ends at the
    // height it had. The function is named after class and event, such as "BigNum.__add".
    lua_State* L = state.L();
    brevin::detail::Function* fn = state.registry().NewFunction(meta.fullName + "." + event);
    fn->overloads.push_back(brevin::detail::MakeOverload(std::move(f)));
    lua_rawgeti(L, LUA_REGISTRYINDEX, meta.metatableRef);
    brevin::detail::PushFunction(L, fn);
    lua_setfield(L, -2, event);
    lua_pop(L, 1);
}

void RegisterBigNum(brevin::State& state) {
    // The chain ends in `meta()` because its full name and metatable reference are what the
    // operators below need.
    const auto& meta = brevin::Class<BigNum>(state, "", "BigNum")
                           .Ctor<>()
                           .Ctor<std::string_view>()
                           .Ctor<double>()
                           .Method("ToString", &BigNum::ToString)
                           .Method("ToNum", &BigNum::ToNum)
                           .meta();
    // Lua tries the left operand's metamethod first and then the right one's, so one `BigNum` on
    // either side is enough to get here; the argument check then decides whether the other operand
    // is accepted.
    SetMetamethod(state, meta, "__add", [](const BigNum& a, const BigNum& b) { return a + b; });
    SetMetamethod(state, meta, "__sub", [](const BigNum& a, const BigNum& b) { return a - b; });
    SetMetamethod(state, meta, "__mul", [](const BigNum& a, const BigNum& b) { return a * b; });
    SetMetamethod(state, meta, "__div", [](const BigNum& a, const BigNum& b) { return a / b; });
    // Lua's `tostring` and `print` use this event, so they show the same text as `ToString`.
    SetMetamethod(state, meta, "__tostring", [](const BigNum& a) { return a.ToString(); });
}

void RegisterCommonUtil(brevin::State& state) {
    using Game::CommonUtil;
    // The module name is bound with a getter alone, which copies the constant into a string.
    // `GetRoundNum` keeps its exclusive upper end in scripts: (1, 7) yields 1 to 6, and (7, 1)
    // throws, which reaches the script as a Lua error.
    brevin::Class<CommonUtil>(state, "Ostrel.Game", "CommonUtil")
        .StaticProperty("default_asset_module_name",
                        [] { return std::string(CommonUtil::default_asset_module_name); })
        .StaticMethod("Md5String", &CommonUtil::Md5String)
        .StaticMethod("GetNowPlatForm", &CommonUtil::GetNowPlatForm)
        .StaticMethod("GetRoundNum", &CommonUtil::GetRoundNum)
        .StaticMethod("TrimZero", &CommonUtil::TrimZero)
        .StaticMethod("ParseColor", &CommonUtil::ParseColor)
        .StaticMethod("BeginFind", &CommonUtil::BeginFind)
        .StaticMethod("FindChild", &CommonUtil::FindChild)
        .StaticMethod("EndFind", &CommonUtil::EndFind)
        .StaticMethod("SetGameObjectParent", &CommonUtil::SetGameObjectParent)
        .StaticMethod("SetLayer", &CommonUtil::SetLayer)
        .StaticMethod("CreateFromTexture", &CommonUtil::CreateFromTexture)
        .StaticMethod("getModuleName", &CommonUtil::getModuleName);
}

}  // namespace

void RegisterValuesLua(brevin::State& state) {
    RegisterBigNum(state);
    RegisterCommonUtil(state);
}

}  // namespace Ostrel::Framework
