#pragma once
// A listener of events with a parameter of type T. Listeners are found again
// by identity: copies of one handler are equal, separately made ones are not
// (see Delegate).

#include "framework/core/Delegate.h"

namespace Ostrel::Framework {

template <class T>
using EventHand = Delegate<T&>;

}  // namespace Ostrel::Framework
