/*
 * Sets up a video player when the component starts and leaves the rest to the player's events. A
 * clip plays at once, while an address is prepared first and plays from the completion listener; a
 * separate listener stops the player at the loop point.
 */
#include "ui/movie/GameLogo.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "engine/io/SafePath.h"
#include "frame/util/Util.h"

void GameLogo::Start() {
    if (!isPlayMovie) return;
    engine::VideoPlayer* player = vPlayer.Get();
    if (player == nullptr) return;
    // The listeners capture a Ref and ask it for the player when they fire, so a null result skips
    // the call.
    const engine::Ref<engine::VideoPlayer> ref(player);
    player->loopPointReached.AddListener([ref](engine::VideoPlayer*) {
        if (auto* p = ref.Get()) p->Stop();
    });
    if (!isUrl) {
        player->Play();
        return;
    }
    // The name comes with the template, which may come from a downloaded
    // bundle: it must stay inside the data and packaged folders.
    const engine::SafePathResult downloaded = engine::SafePath::Join(Util::DataPath(), MovieName);
    const engine::SafePathResult packaged =
        engine::SafePath::Join(engine::Application::streamingAssetsPath(), MovieName);
    if (!downloaded.ok() || !packaged.ok()) {
        engine::Debug::LogError("GameLogo: the movie name \"" + MovieName + "\" is not a plain file name");
        return;
    }
    player->source = engine::VideoSource::Url;
    player->url = engine::File::Exists(downloaded.path()) ? downloaded.path() : packaged.path();
    // Added before Prepare, so the completion event cannot come before its listener.
    player->prepareCompleted.AddListener([ref](engine::VideoPlayer*) {
        if (auto* p = ref.Get()) p->Play();
    });
    player->Prepare();
}
