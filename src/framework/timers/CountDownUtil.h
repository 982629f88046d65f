#pragma once
// Whole-second countdowns by key, counted on a worker thread of the system
// timer: every 1000 ms each countdown goes down by one and those that reach 0
// disappear. A countdown registered with N reads N until the first tick, then
// N-1 ... 1, and is gone at the N-th tick. The timer runs only while the
// table holds keys: a registration starts it, the tick that empties the table
// stops it.
//
// Every operation and the tick take the table's lock, so calls from the main
// thread and ticks on the worker never overlap. Nothing calls into Lua or the
// scene from here.

#include <map>
#include <mutex>

#include "engine/time/SystemTimer.h"

namespace Ostrel::Framework {

struct CountDownTestAccess;

class CountDownUtil {
public:
    // Takes the next key (100, 101, ...), registers the value under it and
    // returns the key.
    static int M_put(int _value);
    // The seconds left under the key; 0 when there is none.
    static int M_get(int _key);
    // Sets the key's value, adding it when missing (without starting the timer).
    static void M_replace(int _key, int _value);
    static void M_remove(int _key);
    // Sets or adds the key; starts the timer when it is not running.
    static void M_register(int _key, int _countdown);
    static void M_unregister(int _key);
    static int M_getValue(int _key);

private:
    friend struct CountDownTestAccess;
    CountDownUtil();
    // The one table, made when first used and kept for the whole run.
    static CountDownUtil& countdown();
    void M_onTimer();

    static inline int key = 100;  // guarded by lock_obj
    std::recursive_mutex lock_obj;
    std::map<int, int> countdown_dict;
    bool running = false;
    engine::SystemTimer timer{1000};
};

}  // namespace Ostrel::Framework
