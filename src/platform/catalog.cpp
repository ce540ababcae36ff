#include "platform/catalog.h"

#include <boost/locale/gnu_gettext.hpp>
#include <memory>

#include "platform/log.h"

namespace tefo {
namespace {

using Messages = boost::locale::message_format<char>;

struct Catalog {
    std::string locale = "en";
    /// Owns the messages, which are a facet.
    std::locale holder = std::locale::classic();
    int edition = 0;
};

Catalog& current() {
    static Catalog catalog;
    return catalog;
}

}  // namespace

void use_catalog(const std::string& folder, std::string_view locale) {
    Catalog& catalog = current();
    if (catalog.locale == locale) return;
    catalog = {std::string{locale}, std::locale::classic(), catalog.edition + 1};

    boost::locale::gnu_gettext::messages_info info;
    info.language = locale;
    info.encoding = "UTF-8";
    info.paths.push_back(folder);
    info.domains.emplace_back("tefo");
    try {
        catalog.holder = std::locale{catalog.holder, boost::locale::gnu_gettext::create_messages_facet<char>(info)};
    } catch (const std::exception& failure) {
        log::error("cannot read the translations in " + folder + ": " + failure.what());
    }
}

int catalog_edition() {
    return current().edition;
}

Words Words::from_catalog(const char* context, const char* english) {
    Words words{english};
    words.context_ = context;
    return words;
}

std::string Words::str() const {
    if (context_ == nullptr || !std::has_facet<Messages>(current().holder)) return text_;
    const char* context = *context_ == '\0' ? nullptr : context_;
    const char* translated = std::use_facet<Messages>(current().holder).get(0, context, text_.c_str());
    return translated == nullptr ? text_ : translated;
}

}  // namespace tefo
