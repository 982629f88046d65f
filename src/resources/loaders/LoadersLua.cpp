#include "resources/loaders/LoadersLua.h"

#include <any>
#include <memory>
#include <stdexcept>
#include <string>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/State.h"
#include "framework/core/FrameworkLua.h"
#include "resources/loaders/LoaderFactory.h"

namespace {

using App::LoaderData;
using App::LoaderFactory;

// Request parameters from a script: nil, or a text.
std::any Params(const brevin::Value& v) {
    if (v.IsNil()) return {};
    if (v.IsString()) return v.AsString();
    throw std::invalid_argument("request parameters of a script's load are nil or a text");
}

// The caller's own value, kept as the script gave it.
std::any Param(const brevin::Value& v) {
    if (v.IsNil()) return {};
    return v;
}

}  // namespace

void RegisterLoadersLua(brevin::State& s) {
    // Requests reach the scripts' actions as opaque objects.
    brevin::Class<LoaderData>(s, "App", "LoaderData");
    brevin::Class<LoaderFactory>(s, "App", "LoaderFactory")
        .Ctor<>()
        .Method("LuaLoad",
                [](LoaderFactory& f, const std::string& path, brevin::Value params, int type,
                   brevin::LuaFunction callback, brevin::Value param, bool autoAdd) {
                    return f.LuaLoad(path, Params(params), type, std::move(callback), Param(param), autoAdd);
                })
        .Method("Load",
                [](LoaderFactory& f, const std::string& path, brevin::Value params, int type,
                   brevin::LuaFunction onDone, brevin::Value param, bool autoAdd) {
                    LoaderData::Action action;
                    if (onDone.IsValid())
                        action = [onDone = std::move(onDone)](const LoaderData::Ptr& d) { onDone.Call(d); };
                    return f.Load(path, Params(params), type, std::move(action), Param(param), autoAdd);
                })
        .Method("ReLoad",
                [](LoaderFactory& f, std::shared_ptr<LoaderData> data, brevin::LuaFunction onDone) {
                    f.ReLoad(data, [onDone = std::move(onDone)](const LoaderData::Ptr& d) {
                        if (onDone.IsValid()) onDone.Call(d);
                    });
                })
        .Method("isGameLoadingInProgress", &LoaderFactory::isGameLoadingInProgress)
        .Method("Pause", &LoaderFactory::Pause)
        .Method("Play", &LoaderFactory::Play)
        .Method("Reset", &LoaderFactory::Reset)
        .Method("Dispose", &LoaderFactory::Dispose)
        .Method("FixedUpdate", &LoaderFactory::FixedUpdate)
        .Property(
            "onError", [](LoaderFactory& f) { return f.onErrorFunction; },
            [](LoaderFactory& f, brevin::LuaFunction fn) {
                f.onErrorFunction = fn;
                f.onError = brevin::MakeDelegate<void(const std::string&)>(std::move(fn));
            });
    RegisterSingleT<LoaderFactory, Ostrel::Framework::SingleT>(s, "SingleT_App_LoaderFactory");
}
