#include "resources/hotupdate/helpers/StupidWWWHelper.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/web/WWW.h"
#include "framework/routine/CoroutineUtil.h"

void StupidWWWHelper::HelpLoadAWWWText(const std::string& _url, TextCallback _callBack) {
    Ostrel::Framework::CoroutineUtil::M_startCoroutine(load(_url, std::move(_callBack)), 0);
}

engine::Routine StupidWWWHelper::load(std::string _url, TextCallback _callBack) {
    if (_url.empty()) {
        engine::Debug::LogError("StupidWWWHelper被要求加载空字符串！！！");
        if (_callBack) _callBack("");
        co_return;
    }
    auto www = engine::WWW::Create(_url);
    co_yield www;
    if (www->error().empty()) {
        const std::string text = www->text();
        www->Dispose();
        if (_callBack) _callBack(text);
        co_return;
    }
    engine::Debug::LogError("StupidWWWHelper返回错误：" + www->error());
    if (_callBack) _callBack("");
}

std::string StupidWWWHelper::PackUrl(const std::string& _url, bool _useWWW, bool _isPersistent) {
    using engine::RuntimePlatform;
    switch (engine::Application::platform()) {
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
            return _useWWW ? "file:///" + _url : _url;
        case RuntimePlatform::Android:
            return _useWWW && _isPersistent ? "file://" + _url : _url;
        default:
            return _useWWW ? "file://" + _url : _url;
    }
}

std::string StupidWWWHelper::GetPackUrl(const std::string& _url) {
    return PackUrl(_url, true, _url.find(engine::Application::streamingAssetsPath()) == std::string::npos);
}
