#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"

namespace tefo {

/// A data file cannot be used. `what()` names the file, the place and the reason in one line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// `line` 0 when the fault lies in no line, such as a file that cannot be opened.
    DataError(std::string file, int line, std::string_view reason);

    /// Empty when the error was made from a message alone.
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_ = 0;
};

/// A data file as a trainer who edits it knows it, from the game's folder: "xml/tefo.xml".
std::string data_file_name(const std::string& path);

/// One crop of last year's accounts.
struct PastCrop {
    int vegeNo = 0;
    double crop = 0;
    double price = 0;
    double income = 0;
    double cost = 0;
};

/// A skill's start value, and its multiplier of scene points in the two parameter sets.
struct SkillGrowth {
    double start = 0;
    std::array<double, 2> param{};
};

/// A farmer type. Records 5 and 6 only hold last year's crops of routes 2 and 3.
struct FarmerRecord {
    double sikatu = 0;
    double chokin = 0;
    SkillGrowth motivation;
    SkillGrowth management;
    SkillGrowth cultivation;
    std::array<PastCrop, 4> vegi{};
};

/// The points that a scene can give.
struct SceneRecord {
    std::string name;
    double motivation_max = 0;
    double management_max = 0;
    double cultivation_max = 0;
    /// The motivation at which the scene's points count in full, in the two parameter sets.
    std::array<double, 2> limit{};
};

/// The partners, numbered 1 to 7, whose cards the roulette shows together.
using PartnerSet = std::array<int, 3>;

/// `xml/tefo.xml`.
struct Balance {
    std::map<int, FarmerRecord> farmers;
    std::map<int, SceneRecord> scenes;
    std::map<int, double> route_motivation;
    /// The household shop's factor on motivation, and its divisor of spending.
    double para1 = 0;
    double para2 = 0;
    /// The roulette's results, never empty, and the sets that pass before each: at least as many.
    std::vector<PartnerSet> meeting1;
    std::vector<PartnerSet> meeting2;
};

/// A `vegi` record of the crop file. A name that ends in `_s` or `h` holds for high-quality seed.
struct CropRecord {
    int vegeNo = 0;
    double n_price = 0;
    double n_price_s = 0;
    double crop = 0;
    double crop_s = 0;
    double pesticide = 0;
    /// The share of the takings that goes on labour.
    double labor = 0;
    double seed = 0;
    double seedh = 0;
    /// The place in the crop selection, 1 the best.
    int rank = 0;
    // Ratings from 0 to 10: market price, technical difficulty, cost of growing.
    double price = 0;
    double difficulty = 0;
    double parcost = 0;
    // What the harvest formulas subtract for technique and for price.
    double gijutu = 0;
    double kakakuryoku = 0;
    /// The plantings that make 100 %; 0 for a crop without a planting game.
    double sakuzuke = 0;
    /// `line1` to `line6`, the survey dialogue, at indices 0 to 5.
    std::array<std::string, 6> line{};
    /// `chousa1` to `chousa4`, the survey report, at indices 0 to 3.
    std::array<std::string, 4> chousa{};
};

/// The four files of one language.
struct LanguageData {
    std::map<int, CropRecord> crops;
    /// The crop file's top-level texts, by element name.
    std::map<std::string, std::string> texts;
    /// By row, then by element name.
    std::vector<std::map<std::string, std::string>> training;
    /// By `data`, then by `type`, then by group code.
    std::vector<std::vector<std::map<std::string, std::string>>> sales;
    /// By question, in file order.
    std::vector<std::vector<std::string>> quiz;
    /// The files that are there but could not be read, and so gave nothing.
    std::vector<DataError> unreadable;
};

/// Throws `DataError` when the file is missing or malformed.
Balance load_tefo(const std::string& install_folder);
/// A missing file gives nothing; so does a malformed one, which is logged and listed in `unreadable`.
LanguageData load_language_data(const std::string& install_folder, Language language);

/// The five data files, parsed. Every lookup takes any key, and gives zeros and empty texts for what is not there.
struct GameData {
    Balance balance;
    LanguageData local;

    const FarmerRecord& farmer(int type) const;
    /// Last year's two crops: the farmer type's pair at `einou_vptr`, but the fixed pair of routes 2 and 3.
    std::array<PastCrop, 2> last_year(int farmers_type, int route_type, int einou_vptr) const;
    const SceneRecord& scene(int sceneNo) const;
    double route_motivation(int route_type) const;

    const CropRecord& crop(int vegeNo) const;
    /// A caption, a survey text or an advice text: "income", "line_no_exports", "ending3".
    const std::string& text(const std::string& name) const;
    /// Rows 2 to 7 are the six topics.
    const std::string& InFieldTraining_text(int row, int vegeNo) const;
    /// `data` and `type` count from 0.
    const std::string& sales_line(int data, int type, const std::string& group) const;
    /// The answers of question 1 to 6, in file order.
    const std::vector<std::string>& quiz_answers(int question) const;
};

}  // namespace tefo
