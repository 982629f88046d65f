#include "services/device/ScriptHolder.h"

#include "frame/util/Util.h"

void ScriptHolder::GetUUID(const std::string& uuid) {
    Util::UUID(uuid);
}
