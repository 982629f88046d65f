#pragma once
// A sample record.

#include <string>

struct MyClass {
    int i = 0;
    std::string str;
};
