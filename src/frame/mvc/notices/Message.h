#pragma once
// The notice: a name, a body of any kind (empty when none) and a type text.

#include <any>
#include <string>

#include "frame/mvc/notices/IMessage.h"

namespace DravikGame {

class Message : public IMessage {
public:
    explicit Message(std::string name) : m_name(std::move(name)) {}
    Message(std::string name, std::any body) : m_name(std::move(name)), m_body(std::move(body)) {}
    Message(std::string name, std::any body, std::string type)
        : m_name(std::move(name)), m_type(std::move(type)), m_body(std::move(body)) {}

    const std::string& Name() const override { return m_name; }
    const std::any& Body() const override { return m_body; }
    void Body(std::any body) override { m_body = std::move(body); }
    const std::string& Type() const override { return m_type; }
    void Type(std::string type) override { m_type = std::move(type); }

    // "Notification Name: " + name + "\nBody:" + body text + "\nType:" + type;
    // an empty body or type reads "null".
    std::string ToString() const override;

    // The text of a body: texts as they are, booleans and numbers in the
    // system's text form, "null" for none, the class name for anything else.
    static std::string BodyText(const std::any& body);

private:
    std::string m_name;
    std::string m_type;
    std::any m_body;
};

}  // namespace DravikGame
