#pragma once
// HTTP GET loader. Request parameters: none (GET of the path) or a text
// appended to the path as it is. The result is the body's bytes. Statuses of
// 400 and above and transport errors end the load as failed with the
// request's error text.

#include <memory>

#include "resources/loaders/BaseLoader.h"

namespace engine {
class WebRequest;
}

namespace App {

class LoaderVellWebRequestGet : public BaseLoader {
public:
    std::shared_ptr<engine::WebRequest> webRequest;

    std::any InterpreteData(std::int32_t assetType) override;
    // State none, path "", the routine stopped, the request disposed and dropped.
    void Clear() override;
    void FixedUpdate() override;
    std::int32_t Load(const std::string& path, const std::any& requestParams) override;

private:
    engine::Routine Run() override;
};

}  // namespace App
