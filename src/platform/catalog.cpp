/*
 * Holds the language in use and writes words and numbers for it. `use_catalog` replaces the one
 * shared `Catalog`, and `Words::str` and `shown_number` read it at each call, so text made before
 * a switch follows the new language. Whatever has stored a finished string can compare
 * `catalog_edition` to learn that it is stale.
 */
#include "platform/catalog.h"

#include <fmt/core.h>

#include <boost/locale/gnu_gettext.hpp>
#include <cmath>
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

/// How a language sets a number's decimals and thousands apart.
struct Marks {
    std::string_view decimal, thousands;
};

Marks marks_of(std::string_view locale) {
    // French parts thousands with a narrow no-break space.
    if (locale == "fr") return {",", "\u202F"};
    if (locale == "es") return {",", "."};
    return {".", ","};
}

}  // namespace

void use_catalog(const std::string& folder, std::string_view locale) {
    Catalog& catalog = current();
    if (catalog.locale == locale) return;
    // Reset before the loading, so that a failure leaves no messages of the former language: words
    // fall back to English, while numbers already follow the new locale.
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

// The view points into the shared catalog, so it must not be kept across a switch of language.
std::string_view catalog_locale() {
    return current().locale;
}

std::string number_for(std::string_view locale, double value) {
    const Marks marks = marks_of(locale);
    if (!std::isfinite(value)) return "0";
    // The shortest form that reads back, but never with an exponent, nor as "-0".
    std::string digits = value == 0 ? "0" : fmt::format("{}", value);
    // 0.00001 comes as "1e-05" and is written "0.00".
    if (digits.find('e') != std::string::npos) digits = fmt::format("{:.2f}", value);
    const bool negative = digits.starts_with('-');
    // The sign is set aside so that the grouping counts digits only.
    if (negative) digits.erase(0, 1);
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    // From four figures, so that "7000" and "15.000" in one list are written alike.
    constexpr std::size_t kLeastGrouped = 4;
    if (whole.size() >= kLeastGrouped) {
        // Works from the right, so that an insertion does not shift the places still to come:
        // "1234567" is split at 4, then at 1, giving "1,234,567". The test against 3 keeps the
        // unsigned index from wrapping below zero.
        for (std::size_t at = whole.size() - 3; at > 0; at = at > 3 ? at - 3 : 0) {
            whole.insert(at, marks.thousands);
        }
    }
    std::string text = negative ? "-" + whole : whole;
    if (!fraction.empty()) text.append(marks.decimal).append(fraction);
    return text;
}

std::string plain_number(std::string_view locale, std::string_view shown) {
    const Marks marks = marks_of(locale);
    std::string plain;
    for (std::size_t at = 0; at < shown.size();) {
        // Compared as a whole, since the French mark takes three bytes in UTF-8.
        if (shown.substr(at).starts_with(marks.thousands)) {
            at += marks.thousands.size();
        } else if (shown.substr(at).starts_with(marks.decimal)) {
            plain += '.';
            at += marks.decimal.size();
        } else {
            plain += shown[at++];
        }
    }
    return plain;
}

std::string shown_number(double value) {
    return number_for(catalog_locale(), value);
}

Words Words::from_catalog(const char* context, const char* english) {
    Words words{english};
    // Only the pointer is kept, so the context has to outlive the words, as a string literal does.
    // Equality compares this address too, not the characters.
    words.context_ = context;
    return words;
}

std::string Words::str() const {
    // A null context marks text that stands as it is; lines of the catalog have at least an empty
    // one.
    if (context_ == nullptr || !std::has_facet<Messages>(current().holder)) return text_;
    // An empty context means a message without any, which the lookup expects as null.
    const char* context = *context_ == '\0' ? nullptr : context_;
    const char* translated = std::use_facet<Messages>(current().holder).get(0, context, text_.c_str());
    // A line that the catalog lacks is shown in English.
    return translated == nullptr ? text_ : translated;
}

}  // namespace tefo
