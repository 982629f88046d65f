#include "ui/lines/LinesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "ui/lines/DrawImageLine.h"
#include "ui/lines/ResetBezierStartEndPoint.h"

void RegisterLinesComponents() {
    using C = engine::FieldContext;
    using Ostrel::Framework::DrawImageLine;
    using SenmorGame::ResetBezierStartEndPoint;
    auto& r = engine::ComponentRegistry::Instance();
    auto& f = engine::SerializedFields::Instance();
    r.Register<DrawImageLine>("Ostrel.Framework.DrawImageLine");
    f.Field<DrawImageLine>("Ostrel.Framework.DrawImageLine", "m_speed",
                           [](DrawImageLine& d, auto& v, auto&) { d.m_speed = C::Float(v); });
    f.Field<DrawImageLine>("Ostrel.Framework.DrawImageLine", "m_diameter",
                           [](DrawImageLine& d, auto& v, auto&) { d.m_diameter = C::Float(v); });
    r.Register<ResetBezierStartEndPoint>("SenmorGame.ResetBezierStartEndPoint");
    f.Field<ResetBezierStartEndPoint>(
        "SenmorGame.ResetBezierStartEndPoint", "linear",
        [](ResetBezierStartEndPoint& c, auto& v, auto&) { c.linear = C::Bool(v); });
}
