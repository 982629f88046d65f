/*
 * Exposes BigNum and CommonUtil to Lua scripts. RegisterValuesLua runs one helper for each class
 * on the given state, and each helper describes its class in a single chain of binder calls.
 * BigNum is bound as a value with constructors and arithmetic, CommonUtil as a set of static
 * functions.
 */
#include "framework/values/ValuesLua.h"

#include <string>
#include <string_view>
#include <utility>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/State.h"
#include "framework/util/CommonUtil.h"
#include "framework/values/BigNum.h"

namespace Ostrel::Framework {

namespace {

void RegisterBigNum(brevin::State& state) {
    brevin::Class<BigNum>(state, "", "BigNum")
        .Ctor<>()
        .Ctor<std::string_view>()
        .Ctor<double>()
        .Method("ToString", &BigNum::ToString)
        .Method("ToNum", &BigNum::ToNum)
        .Metamethod("__add", [](const BigNum& a, const BigNum& b) { return a + b; })
        .Metamethod("__sub", [](const BigNum& a, const BigNum& b) { return a - b; })
        .Metamethod("__mul", [](const BigNum& a, const BigNum& b) { return a * b; })
        .Metamethod("__div", [](const BigNum& a, const BigNum& b) { return a / b; })
        .Metamethod("__tostring", [](const BigNum& a) { return a.ToString(); });
}

void RegisterCommonUtil(brevin::State& state) {
    using Game::CommonUtil;
    // No constructor is bound, so this chain offers scripts only static members.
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
