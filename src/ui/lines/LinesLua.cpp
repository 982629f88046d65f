#include "ui/lines/LinesLua.h"

#include <vector>

#include "brevin/core/binder/Class.h"
#include "brevin/engine/EngineValues.h"
#include "ui/lines/DrawImageLine.h"
#include "ui/lines/ResetBezierStartEndPoint.h"

void RegisterLinesLua(brevin::State& s) {
    using Ostrel::Framework::DrawImageLine;
    brevin::Class<DrawImageLine, engine::Behaviour>(s, "Ostrel.Framework", "DrawImageLine")
        .Method("SetSprite", &DrawImageLine::SetSprite)
        .Method("SetLinewidth", &DrawImageLine::SetLinewidth)
        .Method("SetSpeed", &DrawImageLine::SetSpeed)
        .Method("Init", &DrawImageLine::Init)
        .Method("Play", &DrawImageLine::Play)
        .Method("Stop", &DrawImageLine::Stop)
        .Method("Reset", &DrawImageLine::Reset)
        .Property(
            "callback_over", [](const DrawImageLine& d) { return d.callback_over.lua(); },
            [](DrawImageLine& d, brevin::LuaFunction f) { d.callback_over.SetLua(std::move(f)); })
        .Property(
            "callback_line", [](const DrawImageLine& d) { return d.callback_line.lua(); },
            [](DrawImageLine& d, brevin::LuaFunction f) { d.callback_line.SetLua(std::move(f)); });

    using SenmorGame::ResetBezierStartEndPoint;
    brevin::Class<ResetBezierStartEndPoint, engine::Behaviour>(s, "SenmorGame", "ResetBezierStartEndPoint")
        .Method("GetOnCompleteEvent", &ResetBezierStartEndPoint::GetOnCompleteEvent)
        .Method("ResetStartEndPoint", &ResetBezierStartEndPoint::ResetStartEndPoint)
        .Property("linear", &ResetBezierStartEndPoint::linear);
}
