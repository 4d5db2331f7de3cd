#pragma once

#include <span>
#include <string_view>

namespace engine {

struct XmlAttribute
{
    std::string_view name;
    std::string_view value;
};

/// Receives an XML document piece by piece, in document order. The views last only for the call.
class SaxDelegate
{
public:
    virtual ~SaxDelegate() = default;

    virtual void startElement(std::string_view name, std::span<const XmlAttribute> attributes) = 0;
    virtual void endElement(std::string_view /*name*/) {}
    virtual void textHandler(std::string_view /*text*/) {}
};

/// Reads XML into a delegate. A document that is not well formed delivers nothing, and is reported
/// through log::missing() with its name and line.
class SaxParser
{
public:
    explicit SaxParser(SaxDelegate& delegate) : m_delegate(delegate) {}

    bool parseFile(std::string_view name);
    bool parseText(std::string_view xml, std::string_view name);

    /// The line on which the element being delivered starts.
    int getLine() const { return m_line; }

private:
    class Walker;

    SaxDelegate& m_delegate;
    int m_line = 0;
};

} // namespace engine
