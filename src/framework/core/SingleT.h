#pragma once
// Lazy singleton bases. A class T derives from SingleT<T> and is reached
// through SingleT<T>::Instance(): the first read creates the instance with T's
// parameterless constructor, every later read returns that same object. The
// instance is never destroyed (it lives until the process ends), so nothing
// depends on the order of static destruction.
//
// The app has a second base of the same shape, DravikGame::SingleT
// (frame/mvc/SingleT.h); each keeps its own instance of T.

namespace Ostrel::Framework {

struct SingleTestAccess;

namespace detail {

// The storage behind both bases. Tag tells them apart.
template <class T, class Tag>
class LazyInstance {
public:
    static T& Get() {
        if (instance_ == nullptr) instance_ = new T();
        return *instance_;
    }

private:
    friend struct Ostrel::Framework::SingleTestAccess;
    static inline T* instance_ = nullptr;
};

struct FrameworkTag {};

}  // namespace detail

template <class T>
class SingleT {
public:
    SingleT() = default;
    virtual ~SingleT() = default;

    static T& Instance() { return detail::LazyInstance<T, detail::FrameworkTag>::Get(); }
};

}  // namespace Ostrel::Framework
