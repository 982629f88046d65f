#include "resources/loaders/LoaderData.h"

#include "resources/loaders/LoaderFactory.h"

namespace App {

void LoaderData::ReLoad(Action onLoadDone) {
    if (m_state != LoaderSate::load_error) return;
    m_state = LoaderSate::none;
    LoaderFactory::Instance().ReLoad(shared_from_this(),
                                     [onLoadDone = std::move(onLoadDone)](const Ptr& self) {
                                         if (onLoadDone) onLoadDone(self);
                                     });
}

}  // namespace App
