/*
 * Makes the bird game's components known to the engine in three ways. The component registry ties
 * class names to types, the serialised fields tie field names to setters that fill an object from
 * JSON, and the copy registry says how the reporters' manager reference carries over to a copy.
 * BirdManager and BoxManager each hold a birdM reference to the BirdGameManager, so both need a
 * field setter and a copy rule.
 */
#include "games/bird/BirdComponents.h"

#include "engine/scene/ComponentCopies.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "games/bird/BirdGameManager.h"

namespace {

using DravikGame::BirdGameManager;
using engine::FieldContext;

// Registers one reference field of BirdGameManager. T is deduced from the member pointer, so the
// declared type of the member decides how its JSON value is resolved, and a call needs only the
// name and the member.
template <class T>
void RefField(const char* name, engine::Ref<T> BirdGameManager::*member) {
    // The member pointer is captured by value because the setter is kept and runs after this
    // function has returned.
    engine::SerializedFields::Instance().Field<BirdGameManager>(
        "BirdGameManager", name,
        [member](BirdGameManager& g, const nlohmann::json& v, const FieldContext& ctx) {
            // A GameObject is not a component, so it has its own lookup. The choice is made at
            // compile time, which keeps ResolveComponent from being instantiated for GameObject.
            if constexpr (std::is_same_v<T, engine::GameObject>)
                g.*member = engine::Ref<T>(ctx.ResolveGameObject(v));
            else
                g.*member = engine::Ref<T>(ctx.template ResolveComponent<T>(v));
        });
}

// Works for any C with a birdM member that accepts a Ref to BirdGameManager. The type argument
// must be the name C is registered under, as the setter is filed by that text.
template <class C>
void ReporterField(const char* type) {
    engine::SerializedFields::Instance().Field<C>(
        type, "birdM", [](C& c, const nlohmann::json& v, const FieldContext& ctx) {
            c.birdM = engine::Ref<BirdGameManager>(ctx.template ResolveComponent<BirdGameManager>(v));
        });
}

}  // namespace

void RegisterBirdComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<BirdGameManager>("BirdGameManager");
    r.Register<DravikGame::BirdManager>("BirdManager");
    r.Register<DravikGame::BoxManager>("BoxManager");
    // The text is the key under which the setter is filed, and nothing checks it against the
    // member beside it. Renaming a member must therefore leave the text as it is, or data that
    // uses the old name no longer reaches the field.
    RefField("CloseBtn", &BirdGameManager::CloseBtn);
    RefField("JumpBtn", &BirdGameManager::JumpBtn);
    RefField("ExitBtn", &BirdGameManager::ExitBtn);
    RefField("OneAgainBtn", &BirdGameManager::OneAgainBtn);
    RefField("TimeTxt", &BirdGameManager::TimeTxt);
    RefField("BoxTxt1", &BirdGameManager::BoxTxt1);
    RefField("BoxTxt2", &BirdGameManager::BoxTxt2);
    RefField("BoxTxt3", &BirdGameManager::BoxTxt3);
    RefField("BoxTxt4", &BirdGameManager::BoxTxt4);
    RefField("RainBowItem", &BirdGameManager::RainBowItem);
    RefField("BiuldItem", &BirdGameManager::BiuldItem);
    RefField("TreeItem", &BirdGameManager::TreeItem);
    RefField("ZhuZiItem", &BirdGameManager::ZhuZiItem);
    RefField("FloorItem", &BirdGameManager::FloorItem);
    RefField("Bird", &BirdGameManager::Bird);
    RefField("BirdSpine", &BirdGameManager::BirdSpine);
    RefField("DownTime", &BirdGameManager::DownTime);
    RefField("DownTimeText", &BirdGameManager::DownTimeText);
    RefField("RewardPanel", &BirdGameManager::RewardPanel);
    RefField("RewardPanelItem", &BirdGameManager::RewardPanelItem);
    RefField("BoxXuanFuSpine", &BirdGameManager::BoxXuanFuSpine);
    auto& fields = engine::SerializedFields::Instance();
    // Plain numbers refer to no other object, so these setters ignore the context and convert the
    // JSON value directly. MaxTime and jumpPower are read as integers, gravity as a float.
    fields.Field<BirdGameManager>("BirdGameManager", "MaxTime", [](BirdGameManager& g, auto& v, auto&) {
        g.MaxTime = FieldContext::Int(v);
    });
    fields.Field<BirdGameManager>("BirdGameManager", "gravity", [](BirdGameManager& g, auto& v, auto&) {
        g.gravity = FieldContext::Float(v);
    });
    fields.Field<BirdGameManager>("BirdGameManager", "jumpPower", [](BirdGameManager& g, auto& v, auto&) {
        g.jumpPower = FieldContext::Int(v);
    });
    ReporterField<DravikGame::BirdManager>("BirdManager");
    ReporterField<DravikGame::BoxManager>("BoxManager");
    // Live copies (the pillars are copies of their template, with their boxes' reporters).
    auto& copies = engine::ComponentCopies::Instance();
    // The reference goes through the copy context instead of being assigned directly, so that the
    // context decides which manager the copy reports to. A further field on either reporter needs
    // its own line in these functions.
    copies.Register<DravikGame::BirdManager>(
        [](const DravikGame::BirdManager& from, DravikGame::BirdManager& to, const engine::CopyContext& c) {
            to.birdM = c.Map(from.birdM);
        });
    copies.Register<DravikGame::BoxManager>(
        [](const DravikGame::BoxManager& from, DravikGame::BoxManager& to, const engine::CopyContext& c) {
            to.birdM = c.Map(from.birdM);
        });
}
