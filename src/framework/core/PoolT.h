#pragma once
// A pool of reusable objects. Borrowing takes the oldest pooled object (or a
// new one from M_create when the pool is empty); returning appends to the back
// without any duplicate check.

#include <deque>
#include <utility>

namespace Ostrel::Framework {

template <class T>
class PoolT {
public:
    PoolT() = default;
    virtual ~PoolT() = default;
    PoolT(const PoolT&) = delete;
    PoolT& operator=(const PoolT&) = delete;

    virtual T M_borrow() {
        if (pool.empty()) return M_create();
        T item = std::move(pool.front());
        pool.pop_front();
        return item;
    }

    virtual void M_return(T item) { pool.push_back(std::move(item)); }

    // Makes one new object.
    virtual T M_create() = 0;

    virtual void M_clear() { pool.clear(); }

    virtual void M_dispse() { M_clear(); }

    void M_initCache(int count) {
        for (int i = 0; i < count; ++i) pool.push_back(M_create());
    }

protected:
    std::deque<T> pool;
};

}  // namespace Ostrel::Framework
