#pragma once
// Loader over the engine's legacy web fetch: a GET of the path. Its result is
// the fetch itself (text, bytes and texture are read from it).

#include <memory>

#include "resources/loaders/BaseLoader.h"

namespace engine {
class WWW;
}

namespace App {

class LoaderWWW : public BaseLoader {
public:
    std::shared_ptr<engine::WWW> www;

    std::any InterpreteData(std::int32_t assetType) override;
    // State none; the routine of the load is stopped.
    void Clear() override;
    void FixedUpdate() override;
    std::int32_t Load(const std::string& path, const std::any& requestParams) override;

private:
    engine::Routine Run() override;
};

}  // namespace App
