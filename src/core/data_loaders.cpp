// Reads the files of xml/ into the structs of game_data.h.

#include <fmt/core.h>

#include "core/comma_list.h"
#include "core/game_data.h"
#include "core/xml_file.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace tefo {
namespace {

using Element = pugi::xml_node;

// A copy, since the callers' results outlive the document that the text was read from.
std::string text_of(Element element) {
    return std::string{trimmed(exact_text(element))};
}

double number(Element parent, const char* name) {
    return to_number(exact_text(parent.child(name)));
}

/// The child `name` at `position` among its like.
Element nth(Element parent, const char* name, std::size_t position) {
    // Positions count from 0. Past the last child pugixml gives a null node, whose next sibling is
    // null again, so too large a position ends in a null node and not in a failure here.
    Element child = parent.child(name);
    for (; position > 0; --position) child = child.next_sibling(name);
    return child;
}

/// What `read` makes of each child `name`, in file order.
template <typename Reader>
auto read_each(Element parent, const char* name, Reader read) {
    // The `read(parent)` inside `decltype` is not run; it only names the type that `read` gives.
    std::vector<decltype(read(parent))> list;
    for (const Element child : parent.children(name)) list.push_back(read(child));
    return list;
}

/// The same, by the value of each one's child `key`. Of two with one key, the first holds.
template <typename Reader>
auto read_keyed(Element parent, const char* name, const char* key, Reader read) {
    std::map<int, decltype(read(parent))> map;
    // `emplace` leaves an entry that is already there, but `read` still runs for the duplicate, so
    // a fault inside it can still be raised.
    for (const Element child : parent.children(name)) map.emplace(whole(number(child, key)), read(child));
    return map;
}

// The skill's element occurs twice under a farmer. The start is taken from the first alone, the
// two parameters from the first and the second in file order.
SkillGrowth read_growth(Element farmer, const char* skill) {
    const Element first = farmer.child(skill);
    return {number(first, "start"), {number(first, "param"), number(nth(farmer, skill, 1), "param")}};
}

FarmerRecord read_farmer(Element farmer) {
    FarmerRecord record{.sikatu = number(farmer, "sikatu"),
                        .chokin = number(farmer, "chokin"),
                        .motivation = read_growth(farmer, "motivation"),
                        .management = read_growth(farmer, "management"),
                        .cultivation = read_growth(farmer, "cultivation")};
    // The order in the file matters: `GameCore::set_start_money` draws last year's crops by
    // position, either 0 and 1 or 2 and 3.
    for (std::size_t i = 0; i < record.vegi.size(); ++i) {
        const Element vegi = nth(farmer, "vegi", i);
        record.vegi[i] = {whole(number(vegi, "vegeNo")), number(vegi, "crop"), number(vegi, "price"),
                          number(vegi, "income"), number(vegi, "cost")};
    }
    return record;
}

// Both limits are `limit` children of the one motivation element, told apart by their order, while
// each maximum sits in the element of its own skill.
SceneRecord read_scene(Element scene) {
    const Element motivation = scene.child("motivation");
    return {.name = text_of(scene.child("name")),
            .motivation_max = number(motivation, "max"),
            .management_max = number(scene.child("management"), "max"),
            .cultivation_max = number(scene.child("cultivation"), "max"),
            .limit = {number(motivation, "limit"), to_number(exact_text(nth(motivation, "limit", 1)))}};
}

// Reads a list such as "415, 263" into sets of three numbers. An element without text still yields
// one empty piece, which fails the length check, so a list that loads has at least one set.
// `GameCore::load_balance` relies on that to tell whether a balance was ever loaded.
std::vector<PartnerSet> read_roulette(const XmlFile& file, const char* name) {
    const Element element = file.root().child(name);
    if (!element) file.reject(file.root(), fmt::format("{} is missing", name));
    // Kept in a variable because the pieces in the loop are views into it.
    const std::string list = text_of(element);
    std::vector<PartnerSet> sets;
    for (const std::string_view entry : split_at_commas(list)) {
        // The digits are taken below without another check, so this counts on `reject` not
        // returning. Entries are numbered from 1 in the message: with two sets already read, the
        // fault is in entry 3.
        if (entry.size() != 3 || entry.find_first_not_of("1234567") != std::string_view::npos) {
            file.reject(element, fmt::format("{} entry {} is not three digits from 1 to 7", name, sets.size() + 1));
        }
        // Subtracting '0' turns a digit into its number, so "415" becomes 4, 1 and 5.
        sets.push_back({entry[0] - '0', entry[1] - '0', entry[2] - '0'});
    }
    return sets;
}

Balance read_balance(const XmlFile& file) {
    const Element root = file.root();
    Balance balance{
        .farmers = read_keyed(root, "farmers", "type", read_farmer),
        .scenes = read_keyed(root, "scene", "no", read_scene),
        .route_motivation = read_keyed(root, "route", "no", [](Element route) { return number(route, "motivation"); }),
        .para1 = number(root.child("end_shop"), "para1"),
        .para2 = number(root.child("end_shop"), "para2"),
        .meeting1 = read_roulette(file, "meeting1"),
        .meeting2 = read_roulette(file, "meeting2")};
    // The second list may be longer than the first but not shorter: 10 and 12 entries pass, 12 and
    // 10 are rejected.
    if (balance.meeting2.size() < balance.meeting1.size()) {
        file.reject(root.child("meeting2"), "meeting2 has fewer entries than meeting1");
    }
    return balance;
}

// Names count from 1 and the array from 0: the stem "line" with a count of 6 reads `line1` to
// `line6` into places 0 to 5.
template <std::size_t Count>
std::array<std::string, Count> read_numbered_texts(Element parent, std::string_view stem) {
    std::array<std::string, Count> texts;
    for (std::size_t i = 0; i < Count; ++i) texts[i] = text_of(parent.child(fmt::format("{}{}", stem, i + 1).c_str()));
    return texts;
}

CropRecord read_crop(Element vegi) {
    return {.vegeNo = whole(number(vegi, "vegeNo")),
            .n_price = number(vegi, "n_price"),
            .n_price_s = number(vegi, "n_price_s"),
            .crop = number(vegi, "crop"),
            .crop_s = number(vegi, "crop_s"),
            .pesticide = number(vegi, "pesticide"),
            .labor = number(vegi, "labor"),
            .seed = number(vegi, "seed"),
            .seedh = number(vegi, "seedh"),
            .rank = whole(number(vegi, "rank")),
            .price = number(vegi, "price"),
            .difficulty = number(vegi, "difficulty"),
            .parcost = number(vegi, "parcost"),
            .gijutu = number(vegi, "gijutu"),
            .kakakuryoku = number(vegi, "kakakuryoku"),
            .sakuzuke = number(vegi, "sakuzuke"),
            .line = read_numbered_texts<6>(vegi, "line"),
            .chousa = read_numbered_texts<4>(vegi, "chousa")};
}

// Takes children of every name, and the first of those that share one. For the vegetable file this
// means that the `vegi` elements leave a single entry here beside the texts proper.
std::map<std::string, std::string> read_texts_by_name(Element parent) {
    std::map<std::string, std::string> texts;
    for (const Element child : parent.children()) texts.emplace(child.name(), text_of(child));
    return texts;
}

// Keyed by the `group` attribute. A line without it goes under the empty key, and of two lines
// with one group the first stays.
std::map<std::string, std::string> read_sales_lines(Element type) {
    std::map<std::string, std::string> lines;
    for (const Element line : type.children("sales")) lines.emplace(line.attribute("group").value(), text_of(line));
    return lines;
}

DataError unreadable_file(const std::string& path, const FileError& error) {
    std::string_view reason = error.what();
    if (reason.starts_with(path + ": ")) reason.remove_prefix(path.size() + 2);
    return {path, 0, reason};
}

/// Hands the root element of a file to `read`, unless the file is missing, empty or of no use; one of no use is
/// listed in `unreadable`.
template <typename Reader>
void read_if_present(const std::string& path, std::vector<DataError>& unreadable, Reader read) {
    try {
        // A missing file counts as an empty one. Neither reaches `read`, so the caller's data
        // keeps its empty defaults and nothing is reported.
        std::string text = read_file(path).value_or("");
        // The `XmlFile` lives only until this statement ends, so `read` has to copy out what it
        // wants to keep and must not store elements.
        if (!text.empty()) read(XmlFile{path, std::move(text)}.root());
    } catch (const DataError& error) {
        log::error(error.what());
        unreadable.push_back(error);
    } catch (const FileError& error) {
        log::error(error.what());
        unreadable.push_back(unreadable_file(path, error));
    }
}

}  // namespace

// Unlike the language files, this one has to be there. Failures to read it are turned into
// `DataError`, so that the caller has one type to catch; faults in the content already have that
// type and pass through.
Balance load_tefo(const std::string& install_folder) {
    const std::string path = install_folder + "/xml/tefo.xml";
    try {
        std::optional<std::string> text = read_file(path);
        if (!text) throw DataError{path, 0, "the file is missing"};
        return read_balance(XmlFile{path, std::move(*text)});
    } catch (const FileError& error) {
        throw unreadable_file(path, error);
    }
}

LanguageData load_language_data(const std::string& install_folder, Language language) {
    const auto path = [&](std::string_view base) {
        return fmt::format("{}/xml/{}{}.xml", install_folder, base, language_sub(language));
    };
    // Starts empty, so no text of a former language survives when a file of the new one is
    // missing. Each file is read on its own, and a fault in one does not keep the others from
    // loading.
    LanguageData data;
    read_if_present(path("vegetable"), data.unreadable, [&](Element root) {
        data.crops = read_keyed(root, "vegi", "vegeNo", read_crop);
        data.texts = read_texts_by_name(root);
    });
    read_if_present(path("InFieldTraining"), data.unreadable,
                    [&](Element root) { data.training = read_each(root, "ROW", read_texts_by_name); });
    read_if_present(path("sales"), data.unreadable, [&](Element root) {
        // Nested as step, then type, both from 0 in file order, then the line by its group.
        data.sales = read_each(root, "data", [](Element step) { return read_each(step, "type", read_sales_lines); });
    });
    read_if_present(path("quiz"), data.unreadable, [&](Element root) {
        // The answers keep their file order, so both question and answer are found by position.
        data.quiz = read_each(root, "question", [](Element question) { return read_each(question, "ans", text_of); });
    });
    return data;
}

}  // namespace tefo
