/*
 * Checks the data files in two ways. ShippedData loads the real ones from TEFO_SOURCE_DIR and
 * compares the languages with each other and the traders' lines with the prices, so its failures
 * name the file and element to correct. DataFiles writes small files under home and checks how
 * they are looked up, and what happens when they are malformed. The helper misquoted_prices serves
 * both: it is tried on made-up lines in DataFiles and applied to the shipped ones in ShippedData.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core_fixture.h"

namespace tefo {
namespace {

using namespace testing;

// Each digit of an entry is a partner, so 126 is read as 1, 2 and 6. The space before 234 has to
// be accepted.
constexpr const char* kRoulette = "<meeting1>126, 234</meeting1><meeting2>167,245</meeting2>";

/// The numbers of a crop, by the name of their element in the data files.
const std::vector<std::pair<const char*, double (*)(const CropRecord&)>> kCropNumbers{
    {"n_price", [](const CropRecord& c) { return c.n_price; }},
    {"n_price_s", [](const CropRecord& c) { return c.n_price_s; }},
    {"crop", [](const CropRecord& c) { return c.crop; }},
    {"crop_s", [](const CropRecord& c) { return c.crop_s; }},
    {"pesticide", [](const CropRecord& c) { return c.pesticide; }},
    {"labor", [](const CropRecord& c) { return c.labor; }},
    {"seed", [](const CropRecord& c) { return c.seed; }},
    {"seedh", [](const CropRecord& c) { return c.seedh; }},
    {"rank", [](const CropRecord& c) { return double(c.rank); }},
    {"price", [](const CropRecord& c) { return c.price; }},
    {"difficulty", [](const CropRecord& c) { return c.difficulty; }},
    {"gijutu", [](const CropRecord& c) { return c.gijutu; }},
    {"kakakuryoku", [](const CropRecord& c) { return c.kakakuryoku; }},
    {"parcost", [](const CropRecord& c) { return c.parcost; }},
    {"sakuzuke", [](const CropRecord& c) { return c.sakuzuke; }},
};

// English has no suffix: it gives xml/vegetable.xml, French xml/vegetable_fr.xml.
std::string crop_file(Language language) {
    return fmt::format("xml/vegetable{}.xml", language_sub(language));
}

/// What is amiss with the prices that a crop's traders' lines quote: a number before the word for tefo that is none of
/// the crop's prices, or stands apart from that word by a space that lets a line break between them. The numbers are
/// read as the language writes them (0,80 in French and Spanish); those before other words, kilos or months, are not
/// prices.
std::vector<std::string> misquoted_prices(const CropRecord& crop, Language language) {
    // Group 1 is the number, group 2 the space if there is one. A separator counts only with a
    // digit after it, so a full stop is not taken into the number. The no-break space is two bytes
    // in UTF-8 and the expression matches single bytes, so it must be an alternative of its own;
    // in brackets, either byte alone would match.
    static const std::regex kQuote{"([0-9]+(?:[.,][0-9]+)*)( |\xc2\xa0)?(tefo|テフォ)"};
    const bool decimal_comma = language == Language::fr || language == Language::sp;
    std::vector<std::pair<std::string, std::string>> lines;
    // The elements are numbered from 1, so index 5 is reported as line6, the name to look for in
    // the file.
    for (std::size_t i = 0; i < crop.line.size(); ++i) lines.emplace_back(fmt::format("line{}", i + 1), crop.line[i]);
    for (std::size_t i = 0; i < crop.chousa.size(); ++i) {
        lines.emplace_back(fmt::format("chousa{}", i + 1), crop.chousa[i]);
    }
    std::vector<std::string> found;
    for (const auto& [field, text] : lines) {
        for (auto quote = std::sregex_iterator(text.begin(), text.end(), kQuote); quote != std::sregex_iterator();
             ++quote) {
            const std::string written = (*quote)[1];
            std::string number = written;
            // Thousands separators must go before the decimal comma becomes a point, or the two
            // could not be told apart. French 1.250,5 becomes 1250,5 and then 1250.5; English
            // 1,250.5 loses its comma here and the next step finds nothing to replace.
            std::erase(number, decimal_comma ? '.' : ',');
            std::ranges::replace(number, ',', '.');
            double quoted = 0;
            // from_chars reads a decimal point whatever the locale is, which is why the comma was
            // replaced above.
            std::from_chars(number.data(), number.data() + number.size(), quoted);
            // The margin absorbs rounding in binary fractions but still tells apart prices that
            // differ by 0.01.
            const auto is_quoted = [quoted](double price) { return std::abs(price - quoted) < 0.005; };
            const std::string where = fmt::format("vegeNo {}'s {} in {}", crop.vegeNo, field, crop_file(language));
            // A match with any of the four prices is enough, though the message names only
            // n_price.
            if (!std::ranges::any_of(std::array{crop.n_price, crop.n_price_s, crop.seed, crop.seedh}, is_quoted)) {
                found.push_back(fmt::format("{} quotes {} tefo, but the crop's n_price is {}: \"{}\"", where, written,
                                            crop.n_price, text));
            }
            // This is checked apart from the number, so one quote can give two findings. When
            // there is no space, as in Japanese, the group is empty and passes.
            if ((*quote)[2] == " ") found.push_back(where + " has an ordinary space before tefo, not a no-break one");
        }
    }
    return found;
}

using ShippedData = CoreTest;

// A trainer may change any number, but must change it in all four files.
TEST_F(ShippedData, EveryLanguageHasTheSameNumbersAndItsOwnTexts) {
    const GameData& english = core.data;
    for (int vegeNo = 1; vegeNo <= kCropCount; ++vegeNo) {
        // A number that is absent reads as 0, so without these two checks a price lost from all
        // four files would pass the comparison below.
        EXPECT_GT(english.crop(vegeNo).n_price, 0) << "vegeNo " << vegeNo << " in xml/vegetable.xml";
        EXPECT_GT(english.crop(vegeNo).crop, 0) << "vegeNo " << vegeNo << " in xml/vegetable.xml";
    }
    for (const Language language : {Language::fr, Language::jp, Language::sp}) {
        const std::string file = fmt::format("xml/vegetable{}.xml", language_sub(language));
        const GameData data{{}, load_language_data(TEFO_SOURCE_DIR, language)};
        for (int vegeNo = 1; vegeNo <= kCropCount; ++vegeNo) {
            // A crop that the file lacks is told by its record not carrying the number asked for.
            EXPECT_EQ(data.crop(vegeNo).vegeNo, vegeNo) << "vegeNo " << vegeNo << " is missing from " << file;
            for (const auto& [field, number] : kCropNumbers) {
                // An exact comparison is right for these doubles, since the same decimal number
                // reads as the same double in each file.
                const double theirs = number(data.crop(vegeNo));
                const double ours = number(english.crop(vegeNo));
                EXPECT_EQ(theirs, ours) << fmt::format("vegeNo {}'s {} is {} in {} but {} in xml/vegetable.xml", vegeNo,
                                                       field, theirs, file, ours);
            }
        }
        SCOPED_TRACE(language_word(language));
        // A text has to be empty in both languages or in neither; its wording is not compared.
        for (const auto& [name, text] : english.local.texts) EXPECT_EQ(data.text(name).empty(), text.empty()) << name;
        // The six questions must have as many answers in each language: 4, 5, 5, 3, 2 and 3.
        EXPECT_THAT(data.local.quiz, ElementsAre(SizeIs(4), SizeIs(5), SizeIs(5), SizeIs(3), SizeIs(2), SizeIs(3)));
        // Equal answers would mean that the English quiz was loaded in place of the language's
        // own.
        EXPECT_NE(data.quiz_answers(1), english.quiz_answers(1));
    }
}

// A price changed in the four files must be changed in the lines that quote it too.
TEST_F(ShippedData, TheTradersQuoteTheCurrentPrices) {
    for (const Language language : kLanguages) {
        const GameData data{{}, load_language_data(TEFO_SOURCE_DIR, language)};
        for (int vegeNo = 1; vegeNo <= kCropCount; ++vegeNo) {
            // On failure the matcher prints the findings, which name the crop, the element and the
            // file.
            EXPECT_THAT(misquoted_prices(data.crop(vegeNo), language), IsEmpty());
        }
    }
}

class DataFiles : public CoreTest {
protected:
    // The balance stays at its defaults, so tests that use this need no xml/tefo.xml.
    GameData language_data() const { return {{}, load_language_data(home.path(), Language::en)}; }
};

TEST_F(DataFiles, LookupsFindByKeyPositionAndAttribute) {
    // The crop number is written as 4.0 between spaces and must still be found as kCarrot. The
    // markup inside the CDATA section belongs to the text, while the white space around the
    // section does not.
    home.write("xml/vegetable.xml",
               "<xml><vegi><vegeNo> 4.0 </vegeNo><line6> Six </line6><chousa1>One</chousa1></vegi>"
               "<ending1>\n <![CDATA[<b>Well</b> done]]>\n</ending1></xml>");
    home.write("xml/InFieldTraining.xml",
               "<ROWSET><ROW/><ROW/><ROW><FIELD5>Dig</FIELD5><FIELD7> </FIELD7></ROW></ROWSET>");
    home.write("xml/sales.xml", "<xml><data/><data><type/><type><sales group='AA1'>Fine</sales></type></data></xml>");
    const GameData data = language_data();

    EXPECT_EQ(data.crop(kCarrot).line[5], "Six");
    EXPECT_EQ(data.crop(kCarrot).chousa[0], "One");
    EXPECT_EQ(data.text("ending1"), "<b>Well</b> done");
    // Rows count from 0, so 2 is the third ROW, the only one with fields.
    EXPECT_EQ(data.InFieldTraining_text(2, kCowpea), "Dig");
    EXPECT_EQ(data.sales_line(1, 1, "AA1"), "Fine");

    // From here on, lookups that find nothing give 0, an empty list or an empty text instead of
    // failing.
    EXPECT_EQ(data.crop(kKale).n_price, 0);
    EXPECT_THAT(data.quiz_answers(1), IsEmpty());
    EXPECT_THAT((std::array{data.InFieldTraining_text(2, kPotato), data.InFieldTraining_text(2, 11),
                            data.InFieldTraining_text(-1, kCowpea), data.sales_line(1, 1, "BB1"),
                            data.sales_line(1, 2, "AA1")}),
                Each(""));
}

TEST_F(DataFiles, AStalePriceInALineIsFoundInTheLanguagesOwnNumbers) {
    // An empty last field means no finding. Numbers before kilos, fois or 月 are passed over, and 5
    // tefos is a correct seed price with the wrong space. If French 0,80 were read the English
    // way, it would lose its comma and become 80.
    const std::vector<std::tuple<Language, const char*, const char*>> cases{
        {Language::en, "About 0.80\u00a0tefo for 2 kilos, most in June.", ""},
        {Language::en, "Seed costs 5 tefos for 3 plots.", "line4 in xml/vegetable.xml has an ordinary"},
        {Language::en, "About 0.75\u00a0tefo.",
         "line4 in xml/vegetable.xml quotes 0.75 tefo, but the crop's n_price is 0.8"},
        {Language::fr, "Environ 0,80\u00a0tefo le kilo, 2\u00a0fois.", ""},
        {Language::fr, "Environ 0,75\u00a0tefo le kilo.", "line4 in xml/vegetable_fr.xml quotes 0,75 tefo"},
        {Language::sp, "Unos 0,96\u00a0tefo el kilo.", ""},
        {Language::jp, "1キロ0.80テフォほど。6月です。", ""},
        {Language::jp, "1キロ0.08テフォほど。", "quotes 0.08 tefo"},
    };
    for (const auto& [language, line, finding] : cases) {
        SCOPED_TRACE(line);
        home.write(crop_file(language), fmt::format("<xml><vegi><vegeNo>4</vegeNo><n_price>0.8</n_price><n_price_s>0.96"
                                                    "</n_price_s><seed>5</seed><line4>{}</line4></vegi></xml>",
                                                    line));
        const GameData data{{}, load_language_data(home.path(), language)};
        if (*finding == '\0') {
            EXPECT_THAT(misquoted_prices(data.crop(kCarrot), language), IsEmpty());
        } else {
            // ElementsAre with one matcher also demands that there is exactly one finding.
            EXPECT_THAT(misquoted_prices(data.crop(kCarrot), language), ElementsAre(HasSubstr(finding)));
        }
    }
}

TEST_F(DataFiles, AMalformedLanguageFileIsLoggedAndCountsAsMissing) {
    home.write("xml/vegetable.xml", "<xml>\n<total>Total</total>\n<cost></profit>\n</xml>");
    home.write("xml/quiz.xml", "<xml><question><ans>Yes</ans></question></xml>");
    const GameData data = language_data();
    EXPECT_THAT(log::take_errors(), ElementsAre(HasSubstr("xml/vegetable.xml:3: ")));
    // The total stands before the bad line and is well formed, yet it is dropped: one error
    // discards the whole file. The quiz, in a file of its own, still loads.
    EXPECT_EQ(data.text("total"), "");
    EXPECT_THAT(data.quiz_answers(1), ElementsAre("Yes"));
}

TEST_F(DataFiles, ABadBalanceFileIsNamedWithThePlaceInOneLine) {
    const auto load = [this] { load_tefo(home.path()); };
    EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr("xml/tefo.xml")));
    const std::vector<std::pair<std::string, const char*>> cases{
        {"<meeting1>126</meeting2>", ":2: "},
        {"<meeting1>126,128</meeting1>", ":2: meeting1 entry 2 "},
        {"<meeting1>126,</meeting1>", ":2: meeting1 entry 2 "},
        {"<meeting1>126</meeting1>\n<meeting2>12\n6</meeting2>", ":3: meeting2 entry 1 "},
        {"<meeting1>126,234</meeting1><meeting2>167</meeting2>", ":2: meeting2 has fewer"},
        {"", ":1: meeting1 is missing"},
    };
    for (const auto& [content, place] : cases) {
        home.write("xml/tefo.xml", "<xml>\n" + content + "</xml>");
        // The message has to stay on one line even when the rejected entry contains a line break.
        EXPECT_THAT(load, ThrowsMessage<DataError>(
                              AllOf(HasSubstr(std::string{"xml/tefo.xml"} + place), Not(HasSubstr("\n")))));
    }
}

TEST_F(DataFiles, ABadBalanceFileStopsTheStartButNotARunningGame) {
    // All three folders are home, so this game reads its balance from the file written here, not
    // the shipped one.
    GameCore game{{home.path(), home.path(), home.path()}, random};
    EXPECT_THROW(game.init_tefo(), DataError);

    home.write("xml/tefo.xml", std::string{"<xml>"} + kRoulette + "</xml>");
    game.init_tefo();
    // The first start had no balance to fall back on and threw. Now one is loaded, so the same
    // call logs the error and keeps the two lists read before.
    home.write("xml/tefo.xml", "<xml>");
    game.init_tefo();
    EXPECT_THAT(log::take_errors(), SizeIs(1));
    EXPECT_THAT(game.data.balance.meeting1, ElementsAre(PartnerSet{1, 2, 6}, PartnerSet{2, 3, 4}));
}

}  // namespace
}  // namespace tefo
