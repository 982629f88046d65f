#pragma once
// The photo album of tests: it records each PickImage (mime filter, title) and
// keeps its answer function until the test answers with a path or none.

#include <deque>
#include <optional>
#include <string>

#include "engine/sdk/core/CallRecorder.h"
#include "engine/sdk/device/PhotoAlbum.h"

namespace engine::sdk {

class RecordingPhotoAlbum : public PhotoAlbum, public CallRecorder {
public:
    void PickImage(const std::string& mimeFilter, const std::string& title, Picked picked) override;
    // Answers the oldest open request; false when none is open.
    bool Answer(std::optional<std::string> path);
    std::size_t openRequests() const { return open_.size(); }

private:
    std::deque<Picked> open_;
};

}  // namespace engine::sdk
