#pragma once
// "Run this, log what it throws, go on": the one guard around callbacks whose
// failure must end only themselves (behaviour callbacks, frame hooks, invokes,
// routine steps, socket and web completions).
//
//     engine::RunGuarded([&] { hook(); }, "Frame hook (Poll)");
//     engine::RunGuarded([&] { b->Start(); }, [&] { return b->TypeName() + ".Start"; });
//
// What the call throws is written to the platform log as "<context>: <what>"
// ("<context>: unknown exception" for anything that is not a std::exception;
// the text alone for an empty context), at LogLevel::Exception unless another
// level is given, and goes no further.
// The context is a text, or a callable giving one that is called only when
// something threw, so a call that succeeds builds no message.

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

// what() of a standard exception, "unknown exception" for anything else.
std::string ExceptionText(const std::exception_ptr& error);

// Writes "<context>: <ExceptionText(error)>" (the text alone for an empty
// context) to the platform log.
void LogCaught(std::string_view context, const std::exception_ptr& error,
               LogLevel level = LogLevel::Exception);

// Runs call(); true when it returned, false when it threw (and was logged).
template <class Call, class Context>
bool RunGuarded(Call&& call, Context&& context, LogLevel level = LogLevel::Exception) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        if constexpr (std::is_invocable_v<Context&>)
            LogCaught(context(), std::current_exception(), level);
        else
            LogCaught(std::string_view(context), std::current_exception(), level);
        return false;
    }
}

}  // namespace engine
