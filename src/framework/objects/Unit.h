#pragma once
// A plain object with a name. With an empty name it reports its class's full
// dotted name ("Ostrel.Framework.Unit", or that of the subclass).

#include <string>

namespace Ostrel::Framework {

class Unit {
public:
    Unit() = default;
    explicit Unit(std::string _name) : name(std::move(_name)) {}
    virtual ~Unit() = default;

    virtual std::string Name() const;
    virtual void set_Name(const std::string& value);

protected:
    std::string name;
};

}  // namespace Ostrel::Framework
