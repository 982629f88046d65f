#include "ui/lines/LinesComponents.h"

#include "engine/scene/ComponentCopies.h"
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

    auto& copies = engine::ComponentCopies::Instance();
    copies.Register<DrawImageLine>([](const DrawImageLine& a, DrawImageLine& b, const engine::CopyContext&) {
        b.m_speed = a.m_speed;
        b.m_diameter = a.m_diameter;
        b.m_sprite = a.m_sprite;
    });
    copies.Register<ResetBezierStartEndPoint>([](const ResetBezierStartEndPoint& a,
                                                 ResetBezierStartEndPoint& b,
                                                 const engine::CopyContext&) { b.linear = a.linear; });
}
