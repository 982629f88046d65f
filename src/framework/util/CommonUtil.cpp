/*
 * Collects stateless helpers plus one stateful search: BeginFind fills the shared temp_tfs_,
 * FindChild reads it and EndFind empties it. A second BeginFind discards the first one's result,
 * so searches cannot be nested. Object arguments go through Require, which throws before anything
 * is changed.
 */
#include "framework/util/CommonUtil.h"

#include <stdexcept>
#include <vector>

#include "engine/math/ColorUtility.h"
#include "framework/util/Md5.h"
#include "framework/util/RandomSource.h"

namespace Ostrel::Game {

namespace {

// Hands the pointer back, so that a check can stand inside the expression that uses the object;
// `what` completes the error message.
template <class T>
T* Require(T* object, const char* what) {
    if (object == nullptr) throw std::invalid_argument(std::string("CommonUtil: no ") + what);
    return object;
}

// Recurses once per level of the hierarchy and sets the parent before its children.
void SetLayerOf(engine::Transform* t, int layer) {
    t->gameObject()->set_layer(layer);
    for (int i = 0; i < t->childCount(); ++i) SetLayerOf(t->GetChild(i), layer);
}

}  // namespace

void CommonUtil::BeginFind(engine::GameObject* gameObject, bool includeinactive) {
    Require(gameObject, "object to search");
    temp_tfs_.clear();
    for (engine::Transform* t : gameObject->GetComponentsInChildren<engine::Transform>(includeinactive))
        temp_tfs_.emplace_back(t);
}

engine::Transform* CommonUtil::FindChild(std::string_view childname) {
    // The Refs may outlive their objects between BeginFind and this call, hence the null test
    // before the name is read.
    for (const auto& ref : temp_tfs_)
        if (engine::Transform* t = ref.Get(); t != nullptr && t->name() == childname) return t;
    return nullptr;
}

void CommonUtil::EndFind() {
    temp_tfs_.clear();
}

void CommonUtil::SetGameObjectParent(engine::GameObject* go, engine::GameObject* parent, bool reset) {
    engine::Transform* t = Require(go, "object to move")->transform();
    // The parent is checked before SetParent runs, so a missing one leaves the object where it
    // was. The reset must come after, because keeping the world placement rewrites the local
    // values.
    t->SetParent(Require(parent, "parent")->transform(), true);
    if (reset) {
        t->set_localPosition(engine::Vector3::zero());
        t->set_localRotation(engine::Quaternion::identity());
        t->set_localScale(engine::Vector3::one());
    }
}

void CommonUtil::SetLayer(engine::GameObject* go, int layer) {
    SetLayerOf(Require(go, "object")->transform(), layer);
}

engine::SpritePtr CommonUtil::CreateFromTexture(const engine::Texture2DPtr& tex2d) {
    Require(tex2d.get(), "texture");
    auto sprite = engine::Sprite::Create(
        tex2d,
        engine::Rect(0.0f, 0.0f, static_cast<float>(tex2d->width()), static_cast<float>(tex2d->height())),
        engine::Vector2(0.5f, 0.5f));
    sprite->set_name(tex2d->name());
    return sprite;
}

engine::Color CommonUtil::ParseColor(std::string_view html) {
    engine::Color color = engine::Color::white();
    // Returns a fresh white on failure, not `color`, which the parser may have written to.
    if (!engine::ColorUtility::TryParseHtmlString(html, color)) return engine::Color::white();
    return color;
}

std::string CommonUtil::Md5String(std::string_view source) {
    return Framework::Md5::Hex(source);
}

int CommonUtil::GetRoundNum(int Min, int Max) {
    if (Min > Max)
        throw std::invalid_argument("CommonUtil.GetRoundNum: Min " + std::to_string(Min) + " is above Max " +
                                    std::to_string(Max));
    // Handled apart because Max - 1 would be below Min, which Between does not accept. Otherwise
    // Between includes its upper bound, so 0 and 3 draw from 0 to 2.
    if (Min == Max) return Min;
    return Framework::RandomSource::Between(Min, Max - 1);
}

std::string CommonUtil::TrimZero(std::string str) {
    // Without a point the zeros are significant: "100" must stay "100".
    if (str.find('.') == std::string::npos) return str;
    while (!str.empty()) {
        const char last = str.back();
        if (last == '0') {
            str.pop_back();
        } else if (last == '.') {
            // The point ends the trimming, so zeros before it survive: "10.00" loses two zeros and
            // the point and gives "10".
            str.pop_back();
            break;
        } else {
            break;
        }
    }
    return str;
}

// Paths under "builds" name their module inside ("builds/modules/<m>/..." or
// "builds/lua/<a>/<b>/games/<m>/..."), or belong to "home"; any other path
// starts with its module, and its own "builds" tree is that module's
// "<m>/builds" with the module part dropped.
std::string CommonUtil::getModuleName(std::string_view writeFileName, std::string& old_asset_url) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = writeFileName.find('/', start);
        // For the last part `slash` is npos and substr stops at the end of the text. Even an empty
        // path yields one part, so parts[0] exists.
        parts.push_back(writeFileName.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }

    // The results are built before `old_asset_url` is set, which may be the
    // caller's own text.
    if (parts[0] == "builds") {
        // Stays "home" when neither pattern fits. The lua form needs a part below the module name:
        // "builds/lua/a/b/games/m" has six parts and belongs to "home".
        std::string module = default_asset_module_name;
        if (parts.size() >= 3 && parts[1] == "modules")
            module = parts[2];
        else if (parts.size() >= 7 && parts[1] == "lua" && parts[4] == "games")
            module = parts[5];
        old_asset_url = std::string(writeFileName);
        return module;
    }

    // For "shop/builds/ui/a.ab" this is "shop/builds"; the loop puts "builds" in place of every
    // occurrence, giving "builds/ui/a.ab" with the module "shop".
    const std::string from = std::string(parts[0]) + "/builds";
    std::string url;
    // Enough for the whole result, as each replacement is shorter than what it replaces.
    url.reserve(writeFileName.size());
    for (std::size_t pos = 0;;) {
        const std::size_t hit = writeFileName.find(from, pos);
        if (hit == std::string_view::npos) {
            url.append(writeFileName.substr(pos));
            break;
        }
        url.append(writeFileName.substr(pos, hit - pos));
        url += "builds";
        pos = hit + from.size();
    }
    if (!url.empty() && url[0] == '/') url.erase(0, 1);
    std::string module(parts[0]);
    old_asset_url = std::move(url);
    return module;
}

}  // namespace Ostrel::Game
