/*
 * Turns a setting of the links file into an address for the browser. The setting is read first,
 * then tested as a web address, then as a page under the assets folder, which becomes a file
 * address. A setting that passes neither test, or a runtime error on the way, is logged and ends
 * in an empty result.
 */
#include "core/links.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/comma_list.h"
#include "core/xml_file.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace tefo {
namespace {

namespace fs = std::filesystem;

// `language` is a copy, so the switch to English for the handbook does not reach the caller.
std::string read_setting(const std::string& path, Link link, Language language) {
    // There is no Japanese handbook.
    if (link == Link::handbook && language == Language::jp) language = Language::en;
    const XmlFile file{path, read_file(path).value_or("")};
    const pugi::xml_node addresses = file.root().child(link == Link::approach ? "approach" : "handbook");
    // As in the other data files, the blanks around an entry are not part of it.
    return std::string{trimmed(exact_text(addresses.child(std::string{language_word(language)}.c_str())))};
}

// Bytes are compared unsigned; as negative chars, those above 127 would count as blanks.
bool is_web_address(const std::string& setting) {
    return (setting.starts_with("https://") || setting.starts_with("http://")) &&
           std::ranges::none_of(setting, [](unsigned char byte) { return byte <= ' '; });
}

// The parent must be exactly "web", so "web/sub/a.html" and "web/../a.html" are both refused.
bool is_shipped_page(const fs::path& assets, const fs::path& page) {
    return page.parent_path() == "web" && (page.extension() == ".html" || page.extension() == ".pdf") &&
           fs::is_regular_file(assets / page);
}

std::string file_address(const fs::path& file) {
    const std::string path = fs::absolute(file).lexically_normal().generic_string();
    std::string address = path.starts_with('/') ? "file://" : "file:///";
    for (const char letter : path) {
        const auto byte = static_cast<unsigned char>(letter);
        // The test for 128 keeps the locale from letting other bytes through; those of a UTF-8
        // letter are escaped one by one.
        const bool plain =
            (byte < 128 && std::isalnum(byte) != 0) || std::string_view{"/:._-"}.find(letter) != std::string_view::npos;
        address += plain ? std::string{letter} : fmt::format("%{:02X}", byte);
    }
    return address;
}

}  // namespace

std::optional<std::string> link_address(const std::string& data, const std::string& assets, Link link,
                                        Language language) {
    const std::string path = data + "/xml/links.xml";
    try {
        std::string setting = read_setting(path, link, language);
        if (is_web_address(setting)) return setting;
        if (is_shipped_page(assets, setting)) return file_address(fs::path{assets} / setting);
        log::error(fmt::format("{}: \"{}\" is neither a web address nor a page of the game", path, setting));
    } catch (const std::runtime_error& error) {
        log::error(error.what());
    }
    return std::nullopt;
}

}  // namespace tefo
