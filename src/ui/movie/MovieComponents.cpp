/*
 * Ties the media components to three engine services: creation by name, filling of fields from
 * template data, and copying from one instance to another. The registry and field tables are keyed
 * by the component's name, the copy table by its C++ type. A new template field therefore needs a
 * setter in the field part and, if clones should keep it, a line in the copy part. State made
 * while running, such as decoded textures, is left out of the copies.
 */
#include "ui/movie/MovieComponents.h"

#include <stdexcept>
#include <string>

#include "engine/scene/ComponentCopies.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "ui/movie/ControlShader.h"
#include "ui/movie/GameLogo.h"
#include "ui/movie/LoadLocalImage.h"
#include "ui/movie/Localize_Image.h"
#include "ui/movie/TextureChange.h"
#include "ui/movie/UILoadJPGImage.h"
#include "ui/movie/UILoadJPGRawImage.h"
#include "ui/movie/test.h"

void RegisterMovieComponents() {
    using C = engine::FieldContext;
    auto& r = engine::ComponentRegistry::Instance();
    auto& f = engine::SerializedFields::Instance();
    r.Register<UILoadJPGImage>("UILoadJPGImage");
    f.Field<UILoadJPGImage>("UILoadJPGImage", "jpgImage", [](UILoadJPGImage& c, auto& v, auto& ctx) {
        // The word template is required here: ctx has a deduced type, so without it the compiler
        // would read the < as a comparison.
        c.jpgImage = ctx.template ResolveComponent<engine::Image>(v);
    });
    r.Register<UILoadJPGRawImage>("UILoadJPGRawImage");
    f.Field<UILoadJPGRawImage>("UILoadJPGRawImage", "jpgRawImage",
                               [](UILoadJPGRawImage& c, auto& v, auto& ctx) {
                                   c.jpgRawImage = ctx.template ResolveComponent<engine::RawImage>(v);
                               });
    r.Register<LoadLocalImage>("LoadLocalImage");
    r.Register<Localize_Image>("Localize_Image");
    f.Field<Localize_Image>("Localize_Image", "m_TargetGraphic", [](Localize_Image& c, auto& v, auto& ctx) {
        c.m_TargetGraphic = ctx.template ResolveComponent<engine::Graphic>(v);
    });
    r.Register<TextureChange>("TextureChange");
    r.Register<ControlShader>("ControlShader");
    f.Field<ControlShader>("ControlShader", "mat", [](ControlShader& c, auto& v, auto&) {
        // An explicit null clears the material, and ChangeTex then logs an error instead of making
        // a copy.
        if (v.is_null()) {
            c.mat.reset();
            return;
        }
        std::string error;
        // The name is optional: {"shader": ...} without one gives a material called "Material".
        const std::string name =
            v.is_object() && v.contains("name") ? C::Text(v["name"]) : std::string("Material");
        c.mat = engine::Material::FromJson(name, v, &error);
        // FromJson reports failure through a null result and the error text; the throw turns that
        // into an exception, the way this setter rejects a bad document.
        if (!c.mat) throw std::invalid_argument(error);
    });
    r.Register<GameLogo>("GameLogo");
    f.Field<GameLogo>("GameLogo", "vPlayer", [](GameLogo& c, auto& v, auto& ctx) {
        c.vPlayer = ctx.template ResolveComponent<engine::VideoPlayer>(v);
    });
    f.Field<GameLogo>("GameLogo", "MovieName", [](GameLogo& c, auto& v, auto&) { c.MovieName = C::Text(v); });
    f.Field<GameLogo>("GameLogo", "isPlayMovie",
                      [](GameLogo& c, auto& v, auto&) { c.isPlayMovie = C::Bool(v); });
    f.Field<GameLogo>("GameLogo", "isUrl", [](GameLogo& c, auto& v, auto&) { c.isUrl = C::Bool(v); });
    r.Register<test>("test");
    f.Field<test>("test", "m_rawImage", [](test& c, auto& v, auto& ctx) {
        c.m_rawImage = ctx.template ResolveComponent<engine::RawImage>(v);
    });

    using Ctx = engine::CopyContext;
    // In each copier a is the source and b the new instance. Fields not assigned here keep the
    // value b already has.
    auto& copies = engine::ComponentCopies::Instance();
    copies.Register<UILoadJPGImage>([](const UILoadJPGImage& a, UILoadJPGImage& b, const Ctx& ctx) {
        b.jpgfile = a.jpgfile;
        // References to scene components go through Map instead of plain assignment, so the
        // context decides which component the copy refers to. The text asset is assigned directly,
        // so both instances share it.
        b.jpgImage = ctx.Map(a.jpgImage);
    });
    copies.Register<UILoadJPGRawImage>([](const UILoadJPGRawImage& a, UILoadJPGRawImage& b, const Ctx& ctx) {
        b.jpgfile = a.jpgfile;
        b.jpgRawImage = ctx.Map(a.jpgRawImage);
    });
    // mStarted is not copied, so the new instance makes its own first selection in Start.
    copies.Register<Localize_Image>([](const Localize_Image& a, Localize_Image& b, const Ctx& ctx) {
        b.m_TargetGraphic = ctx.Map(a.m_TargetGraphic);
        b.m_SelectSprite = a.m_SelectSprite;
    });
    copies.Register<LoadLocalImage>([](const LoadLocalImage& a, LoadLocalImage& b, const Ctx&) {
        b.jpgfile = a.jpgfile;
        // This pointer is not a scene Ref, so it is assigned without Map and both instances show
        // their picture on the same element.
        b.jpgImage = a.jpgImage;
    });
    // There are no fields to carry over, but the type still gets its entry in the copy table.
    copies.Register<TextureChange>([](const TextureChange&, TextureChange&, const Ctx&) {});
    // Both instances share the template material, which ChangeTex only reads. The working copy m
    // is left out, so b makes its own at its first texture change.
    copies.Register<ControlShader>(
        [](const ControlShader& a, ControlShader& b, const Ctx&) { b.mat = a.mat; });
    copies.Register<GameLogo>([](const GameLogo& a, GameLogo& b, const Ctx& ctx) {
        b.vPlayer = ctx.Map(a.vPlayer);
        b.MovieName = a.MovieName;
        b.isPlayMovie = a.isPlayMovie;
        b.isUrl = a.isUrl;
    });
    copies.Register<test>([](const test& a, test& b, const Ctx& ctx) {
        // Copies the list itself but shares the textures in it.
        b.texslist = a.texslist;
        b.m_rawImage = ctx.Map(a.m_rawImage);
    });
}
