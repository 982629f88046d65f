#pragma once
// HTTP POST loader. Request parameters: none (an empty text body), a text
// (sent URL-encoded as "application/x-www-form-urlencoded") or a form of the
// web client (fields and files). The result is the body's bytes.

#include <memory>

#include "resources/loaders/BaseLoader.h"

namespace engine {
class WebRequest;
}

namespace App {

class LoaderVellWebRequestPost : public BaseLoader {
public:
    std::shared_ptr<engine::WebRequest> webRequest;

    std::any InterpreteData(std::int32_t assetType) override;
    // State none; the routine of the load is stopped.
    void Clear() override;
    void FixedUpdate() override;
    std::int32_t Load(const std::string& path, const std::any& requestParams) override;

private:
    engine::Routine Run() override;
};

}  // namespace App
