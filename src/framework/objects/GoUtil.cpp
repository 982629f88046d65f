/*
 * Resolves each flagged field of a reference to an object by name and hands the result to the
 * field's own setter.
 */
#include "framework/objects/GoUtil.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/log/Log.h"
#include "framework/objects/GoReference.h"

namespace Ostrel::Framework {

void GoUtil::SetGoReference(GoReference& reference) {
    std::vector<engine::Transform*> gathered;
    engine::GameObject* root = reference.gameObject();
    // Without a wrapped object the list stays empty, so each flagged field logs an error and is
    // set to none.
    if (root != nullptr) gathered = root->GetComponentsInChildren<engine::Transform>(true);
    const std::string flag = reference.StartWithFlag();
    for (const GoReference::Field& field : reference.GoFields()) {
        // Also skips names shorter than the flag; with "ui_", the field "ui_Panel" looks for
        // "Panel".
        if (field.name.compare(0, flag.size(), flag) != 0) continue;
        const std::string childName = field.name.substr(flag.size());
        engine::GameObject* found = nullptr;
        // There is no early exit, so among equal names the last one gathered wins.
        for (engine::Transform* t : gathered)
            if (t->gameObject()->name() == childName) found = t->gameObject();
        if (found == nullptr)
            Log::M_error("################GoReference ERROR#######:gameobject_name=" + reference.Name() +
                         ",child_name=" + field.name);
        field.set(reference, found);
    }
}

}  // namespace Ostrel::Framework
