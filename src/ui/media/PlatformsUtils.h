#pragma once
// The scripts' front to the head-image work: the three image members forward to
// the HeadImagePro instance (an error when there is none); JieTuPath renders the
// UI camera ("Global_UI/UICamera") into "Screenshot.png" in the data folder,
// replacing an older file, and returns its path. Without that camera it throws
// (a script error) and writes nothing.

#include <string>

#include "ui/media/HeadImagePro.h"

namespace DravikGame {

class PlatformsUtils {
public:
    static void SelectImgFromAlbum(int maxSize, const std::string& Url, const std::string& uid,
                                   HeadImagePro::CallBack callback);
    static void SelectImgFrom(const engine::SpritePtr& sprite, const std::string& Url, const std::string& uid,
                              HeadImagePro::CallBack callback);
    static void DowloadImgFromServer(int maxSize, const std::string& Url, HeadImagePro::CallBack callback);
    static std::string JieTuPath();
};

}  // namespace DravikGame
