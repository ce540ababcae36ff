#pragma once

#include <string>
#include <string_view>

namespace tefo {

/// Switches every `Words` to the catalog `<folder>/<locale>/LC_MESSAGES/tefo.mo`; "en" needs none.
void use_catalog(const std::string& folder, std::string_view locale);

/// Changes whenever the language does.
int catalog_edition();

/// The locale of the catalog in use: "en", "fr", "ja" or "es".
std::string_view catalog_locale();

/// `value` as a reader of `locale` expects it, in its shortest form with a leading minus sign: "1.5" and "23,450" in
/// English and Japanese, "1,5" and "23 450" (with a narrow no-break space) in French, "1,5" and "23.450" in Spanish.
/// Thousands are set apart from four figures on, and every number that the game shows is written so.
std::string number_for(std::string_view locale, double value);

/// The same in the current language.
std::string shown_number(double value);

/// What `number_for(locale, …)` wrote, with a point for decimals and nothing between thousands: "23.450" in Spanish
/// and "23,450" in English give "23450", and "1,5" gives "1.5".
std::string plain_number(std::string_view locale, std::string_view shown);

/// Something to show: a line of the catalog, which follows the language, or text that stands as it is.
class Words {
public:
    Words() = default;
    Words(std::string text) : text_{std::move(text)} {}  // NOLINT(google-explicit-constructor)
    Words(const char* text) : text_{text} {}             // NOLINT(google-explicit-constructor)

    static Words from_catalog(const char* context, const char* english);

    /// In the current language.
    std::string str() const;
    bool empty() const { return text_.empty(); }
    bool operator==(const Words&) const = default;

private:
    std::string text_;
    const char* context_ = nullptr;
};

/// Marks English for translation.
inline Words _(const char* english) {
    return Words::from_catalog("", english);
}

/// The same, for English that is translated differently in different places.
inline Words C_(const char* context, const char* english) {
    return Words::from_catalog(context, english);
}

}  // namespace tefo
