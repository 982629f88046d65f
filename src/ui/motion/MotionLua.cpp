#include "ui/motion/MotionLua.h"

#include <exception>
#include <string>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaFunction.h"
#include "brevin/engine/EngineValues.h"
#include "engine/tween/Ease.h"
#include "ui/motion/TweenManager.h"

namespace {

// The one error of a call that fits no overload, naming the method as the tween library does.
constexpr const char* kNoOverload = "invalid arguments to method: TweenManager.DoTween";

enum class ValueForm { None, Number, Big, V2, V3, V4 };

ValueForm FormAt(lua_State* L, int idx) {
    if (lua_type(L, idx) == LUA_TNUMBER) return ValueForm::Number;
    if (brevin::detail::IsObject<BigNum>(L, idx)) return ValueForm::Big;
    if (brevin::detail::IsValue(L, idx, brevin::ValueKind::Vector2)) return ValueForm::V2;
    if (brevin::detail::IsValue(L, idx, brevin::ValueKind::Vector3)) return ValueForm::V3;
    if (brevin::detail::IsValue(L, idx, brevin::ValueKind::Vector4)) return ValueForm::V4;
    return ValueForm::None;
}

bool FunctionOrAbsent(lua_State* L, int idx) {
    return lua_isnoneornil(L, idx) || lua_isfunction(L, idx);
}

// The four to seven argument forms: (start, target, duration, process [, complete [, Type [, complete1]]]).
bool Fits(lua_State* L, int n, ValueForm form) {
    if (n < 4 || n > 7 || form == ValueForm::None || FormAt(L, 2) != form) return false;
    if (lua_type(L, 3) != LUA_TNUMBER) return false;
    if (!FunctionOrAbsent(L, 4) || !FunctionOrAbsent(L, 5) || !FunctionOrAbsent(L, 7)) return false;
    return lua_isnoneornil(L, 6) || lua_type(L, 6) == LUA_TNUMBER;
}

template <class Sig>
std::function<Sig> FunctionAt(lua_State* L, int idx) {
    return brevin::MakeDelegate<Sig>(brevin::LuaFunction::FromStack(L, idx));
}

template <class T>
engine::TweenPtr Start(lua_State* L, engine::Ease ease) {
    const float duration = static_cast<float>(lua_tonumber(L, 3));
    using P = std::conditional_t<std::is_same_v<T, BigNum>, const BigNum&, T>;
    auto process = FunctionAt<void(P)>(L, 4);
    auto complete = FunctionAt<void()>(L, 5);
    auto complete1 = FunctionAt<void()>(L, 7);
    if constexpr (std::is_same_v<T, BigNum>) {
        const BigNum& start = *brevin::Stack<BigNum*>::Get(L, 1);
        const BigNum& target = *brevin::Stack<BigNum*>::Get(L, 2);
        return TweenManager::Tavrel(start, target, duration, std::move(process), std::move(complete), ease,
                                    std::move(complete1));
    } else {
        return TweenManager::Tavrel(brevin::Stack<T>::Get(L, 1), brevin::Stack<T>::Get(L, 2), duration,
                                    std::move(process), std::move(complete), ease, std::move(complete1));
    }
}

// Runs the call; on failure pushes the message and returns -1, so that the Lua error is
// raised only once every C++ object of the call is gone.
__attribute__((noinline)) int TavrelProtected(lua_State* L, bool doubleOnly) {
    try {
        const int n = lua_gettop(L);
        const ValueForm form = FormAt(L, 1);
        if (!Fits(L, n, form) || (doubleOnly && form != ValueForm::Number)) {
            lua_pushstring(L, kNoOverload);
            return -1;
        }
        const engine::Ease ease =
            lua_isnoneornil(L, 6) ? engine::Ease::Linear : engine::EaseFromNumber(lua_tonumber(L, 6));
        if (doubleOnly) return 0;
        engine::TweenPtr tween;
        switch (form) {
            case ValueForm::Number:
                tween = Start<double>(L, ease);
                break;
            case ValueForm::Big:
                tween = Start<BigNum>(L, ease);
                break;
            case ValueForm::V2:
                tween = Start<engine::Vector2>(L, ease);
                break;
            case ValueForm::V3:
                tween = Start<engine::Vector3>(L, ease);
                break;
            case ValueForm::V4:
                tween = Start<engine::Vector4>(L, ease);
                break;
            case ValueForm::None:
                break;
        }
        lua_settop(L, 0);
        brevin::Stack<engine::TweenPtr>::Push(L, tween);
        return 1;
    } catch (const std::exception& e) {
        lua_settop(L, 0);
        lua_pushstring(L, (std::string("TweenManager.Tavrel: ") + e.what()).c_str());
    } catch (...) {
        lua_settop(L, 0);
        lua_pushstring(L, "TweenManager.Tavrel: unknown error");
    }
    return -1;
}

int Tavrel(lua_State* L) {
    const int results = TavrelProtected(L, false);
    return results < 0 ? lua_error(L) : results;
}

int TavrelDouble(lua_State* L) {
    const int results = TavrelProtected(L, true);
    return results < 0 ? lua_error(L) : results;
}

}  // namespace

void RegisterMotionLua(brevin::State& s) {
    brevin::Class<TweenManager, engine::Behaviour>(s, "", "TweenManager")
        .StaticMethod("Tavrel", &Tavrel)
        .StaticMethod("TavrelDouble", &TavrelDouble);
}
