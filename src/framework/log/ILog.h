#pragma once
// A log sink: where the framework's log lines end up.

#include <exception>
#include <string>

namespace Ostrel::Framework {

class ILog {
public:
    virtual ~ILog() = default;

    virtual void M_info(const std::string& _msg) = 0;
    virtual void M_warn(const std::string& _msg) = 0;
    virtual void M_error(const std::string& _msg) = 0;
    virtual void M_exception(const std::exception& _exception) = 0;
    virtual void M_special(const std::string& _msg) = 0;
};

}  // namespace Ostrel::Framework
