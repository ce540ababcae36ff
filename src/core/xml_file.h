#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace tefo {

/// A parsed XML file that can say where in it something is wrong.
class XmlFile {
public:
    /// Throws `DataError` when `text` is malformed.
    XmlFile(std::string path, std::string text);

    pugi::xml_node root() const { return document_.document_element(); }
    /// Throws a `DataError` of the form "path:line: reason".
    [[noreturn]] void reject(pugi::xml_node place, std::string_view reason) const;

private:
    [[noreturn]] void reject_at(std::ptrdiff_t offset, std::string_view reason) const;

    std::string path_;
    std::string text_;
    pugi::xml_document document_;
};

/// An element's text and CDATA, with any blanks at the ends. Empty for an element that is not there.
std::string exact_text(pugi::xml_node element);

}  // namespace tefo
