#pragma once
// The app's lazy singleton base: a class T derives from DravikGame::SingleT<T>
// and is reached through SingleT<T>::Instance(). Same shape as the framework's
// Ostrel::Framework::SingleT, with an instance of its own: a class deriving
// from both has two.

#include "framework/core/SingleT.h"

namespace DravikGame {

template <class T>
class SingleT {
public:
    SingleT() = default;
    virtual ~SingleT() = default;

    static T& Instance() { return Ostrel::Framework::detail::LazyInstance<T, SingleT<T>>::Get(); }
};

}  // namespace DravikGame
