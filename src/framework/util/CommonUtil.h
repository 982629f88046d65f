#pragma once
// Static helpers the scripts use: child search, MD5 text digests, parenting
// and layers, sprites from textures, the platform name, random numbers, colour
// parsing, trimming of decimal texts and the module name of a resource path.
// A missing object argument throws std::invalid_argument. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Ostrel::Game {

class CommonUtil {
public:
    static constexpr const char* default_asset_module_name = "home";

    // Gathers `gameObject` and all its descendants (itself first, then depth
    // first in child order; inactive ones only with `includeinactive`).
    static void BeginFind(engine::GameObject* gameObject, bool includeinactive);
    // The first gathered object named exactly `childname` (objects destroyed
    // since are passed over); none when there is none or nothing is gathered.
    static engine::Transform* FindChild(std::string_view childname);
    static void EndFind();

    // Makes `go` a child of `parent` keeping its world placement; with `reset`
    // then zero local position, identity local rotation and unit local scale.
    static void SetGameObjectParent(engine::GameObject* go, engine::GameObject* parent, bool reset);
    // The layer of `go` and of all its descendants.
    static void SetLayer(engine::GameObject* go, int layer);
    // A sprite over the whole texture, pivot at the centre, named like it.
    static engine::SpritePtr CreateFromTexture(const engine::Texture2DPtr& tex2d);
    // A colour in HTML notation or by name; white when the text does not parse.
    static engine::Color ParseColor(std::string_view html);

    // MD5 of the UTF-8 bytes of `source`, 32 lower-case hexadecimal digits.
    static std::string Md5String(std::string_view source);
    static std::string GetNowPlatForm() { return "Android"; }
    // A random int from `Min` up to but excluding `Max`; `Min` when the two
    // are equal. `Min` above `Max` throws std::invalid_argument.
    static int GetRoundNum(int Min, int Max);
    // A decimal text without its trailing zeros and, when nothing is left
    // after it, its point: "1.500" gives "1.5", "2.000" gives "2"; a text
    // without a point is returned unchanged.
    static std::string TrimZero(std::string str);
    // The module a resource path belongs to, and in `old_asset_url` the path
    // as the module's own bundle tree names it (see the source).
    static std::string getModuleName(std::string_view writeFileName, std::string& old_asset_url);

    // The transforms gathered by the last BeginFind.
    static const std::vector<engine::Ref<engine::Transform>>& temp_tfs() { return temp_tfs_; }

private:
    static inline std::vector<engine::Ref<engine::Transform>> temp_tfs_;
};

}  // namespace Ostrel::Game
