/*
 * Dresses one jump platform from its layout numbers, taking both pictures from a shared atlas.
 */
#include "games/lucky/Grid.h"

#include <string>

#include "resources/bundles/ResourceManager.h"

namespace {
constexpr const char* kBundle = "vekmenu";
constexpr const char* kAtlas = "vekAtlas";
}  // namespace

void Grid::Init(engine::Vector3 position, int GridName, int type, int power, int xtype) {
    gridPos->set_anchoredPosition({position.x, position.y});
    Xtype = xtype;
    Type = type;
    auto& res = DravikGame::ResourceManager::Instance();
    GridImag->set_sprite(res.GetAtlasSprite(kBundle, kAtlas, std::to_string(GridName)));
    GridImag->SetNativeSize();
    // Set in both directions, because a copied platform may bring a visible mark along. Type 2
    // shows "type_2"; type 0 hides the mark and loads no sprite.
    TypeImg->gameObject()->SetActive(type != 0);
    if (type != 0) {
        TypeImg->set_sprite(res.GetAtlasSprite(kBundle, kAtlas, "type_" + std::to_string(type)));
        TypeImg->SetNativeSize();
    }
    Power = power;
}
