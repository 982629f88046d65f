/*
 * Records each pick request and queues its callback, so that Answer can serve requests oldest
 * first.
 */
#include "engine/sdk/device/RecordingPhotoAlbum.h"

namespace engine::sdk {

void RecordingPhotoAlbum::PickImage(const std::string& mimeFilter, const std::string& title, Picked picked) {
    Record("PickImage", {mimeFilter, title});
    open_.push_back(std::move(picked));
}

bool RecordingPhotoAlbum::Answer(std::optional<std::string> path) {
    if (open_.empty()) return false;
    // Taken off the queue before it runs, so a callback may call PickImage or Answer again.
    Picked picked = std::move(open_.front());
    open_.pop_front();
    if (picked) picked(std::move(path));
    return true;
}

}  // namespace engine::sdk
