/*
 * Supplies the closing half of a sample, which records nothing.
 */
#include "framework/components/ProfilerUtil.h"

namespace Ostrel::Framework {

void ProfilerUtil::M_endSample() {}

}  // namespace Ostrel::Framework
