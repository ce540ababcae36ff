/*
 * Runs saving and resuming against a real save file in the fixture's home folder. A test writes
 * records by hand or starts a game, lets the core save or read the file, and then compares the
 * resumed state, the raw text or the notices for the player. Reading with init_tefo() comes before
 * continue_game(), which takes slots counted from 1, while game_ptr and the summaries count from
 * 0. The later tests add a second core, or whole processes, on the same file, to show that no copy
 * loses what another has saved.
 */
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <vector>

#include "core/saved_fields.h"
#include "core_fixture.h"
#include "support/ordinary_user.h"

namespace tefo {
namespace {

using namespace testing;
using enum SceneLabel;

// load() puts records into the file and has the core read them, and saved() gives the file back as
// one line, so that a test can compare the whole of it with a plain string.
class Saves : public CoreTest {
protected:
    /// A hand-written record. Of two elements with one name the first holds, so `elements` override the rest.
    static std::string record(const std::string& elements = "") {
        // The default values can be resumed at p1_6_1 as they stand, so when a case is refused, it
        // is the elements passed in that caused it.
        return "<dt>" + elements +
               "<farmers_name>Ada</farmers_name><farmers_type>1</farmers_type><route_type>1</route_type>"
               "<label>p1_6_1</label><shuukai>1</shuukai><use_vegetable>5,8,5,8</use_vegetable></dt>";
    }
    void load(const std::string& records) {
        home.write(kSaveFile, "<xml>" + records + "</xml>");
        // Reads the file anew, so one test can load many files in turn on the same core.
        core.init_tefo();
    }
    /// The file without its layout and its times.
    std::string saved() const {
        // Only a line break and the spaces after it are removed, so spaces inside a name stay. A
        // time is cut out of its element, which leaves <datim></datim> in a saved game, unlike the
        // <datim /> of an unused slot.
        return std::regex_replace(home.read(kSaveFile), std::regex{R"(\n *|\d+/\d\d/\d\d \d\d:\d\d:\d\d)"}, "");
    }
};

TEST_F(Saves, TheFileHasTheFormatThatOtherCopiesRead) {
    start_game();
    // This and the prices are set by hand so that the expected text can be written out in full.
    // The prices also show that fractions are written without padding, as 1.05 and 0.5.
    state.aisatu_dt = {};
    state.price_vegetable = {1.05, 0.5};
    core.save_game_data(p1_9_0n);

    const char* zeros = "0,0,0,0,0,0,0,0,0,0,0,0";
    // The order counts as much as the values, because all of it is joined into one string. Four
    // empty buyers are written as ",,,", with a comma for each gap, so that their number can be
    // read back.
    const std::vector<std::pair<const char*, const char*>> elements{{"no", "1"},
                                                                    {"datim", ""},
                                                                    {"farmers_name", "Ada"},
                                                                    {"farmers_type", "1"},
                                                                    {"route_type", "1"},
                                                                    {"label", "p1_9_0n"},
                                                                    {"shuukai", "1"},
                                                                    {"award_type", "1"},
                                                                    {"use_vegetable", "5,8,5,8"},
                                                                    {"shop_vegetable", "0,0,0,0"},
                                                                    {"einou_kenshuu", "0"},
                                                                    {"einou_question", "0"},
                                                                    {"wife_join", "1"},
                                                                    {"quiz_ans", "0,0,0,0,0,0"},
                                                                    {"business_meeting", "0,0,0,0,0,0,0"},
                                                                    {"money", "0"},
                                                                    {"price_vegetable", "1.05,0.5"},
                                                                    {"crop_vegetable", "0,0"},
                                                                    {"cost_vegetable", "0,0"},
                                                                    {"quality_vegetable", "0,0"},
                                                                    {"seed_shop", "0,0,0,0,0,0"},
                                                                    {"root_check1", zeros},
                                                                    {"root_check2", zeros},
                                                                    {"management1", zeros},
                                                                    {"management2", zeros},
                                                                    {"cultivation1", zeros},
                                                                    {"cultivation2", zeros},
                                                                    {"bak_motivation_skill", "0"},
                                                                    {"bak_motivation_skill2", "0"},
                                                                    {"aisatu_cu", "0"},
                                                                    {"aisatu_dt", "0,0,0,0,0,0,0"},
                                                                    {"training_vege_cu", "0"},
                                                                    {"tefo_saigai_cu", "0"},
                                                                    {"einou_vptr", "0"},
                                                                    {"sakuzuke_point", "1"},
                                                                    {"slot_atari", "0"},
                                                                    {"end_shop", "-1,-1"},
                                                                    {"end_money", "-1,-1"},
                                                                    {"meet_buyer", ",,,"},
                                                                    {"route_type1", "0"},
                                                                    {"forum_click", "0"},
                                                                    {"total_profit", "0,0,0"},
                                                                    {"max_motivation", "0"},
                                                                    {"start_money", "0"}};
    std::string expected = "<xml><dt>";
    for (const auto& [name, text] : elements) expected += fmt::format("<{0}>{1}</{0}>", name, text);
    // The file holds twenty records whatever is in use; those without a game have their number and
    // five empty elements. Each turn closes the record before it and leaves its own open, which is
    // why the last </dt> is added in the comparison.
    for (int no = 2; no <= 20; ++no) {
        expected +=
            fmt::format("</dt><dt><no>{}</no><datim /><farmers_name /><farmers_type /><route_type /><label />", no);
    }
    EXPECT_EQ(saved(), expected + "</dt></xml>");
}

TEST_F(Saves, EveryFieldComesBackAsItWas) {
    // The name has markup, quotes, letters outside ASCII and spaces at both ends: it must be
    // escaped on the way out and must not be trimmed on the way in.
    start_game("  <b>& \"Zoé\" 太郎 ");
    // The running number gives neighbouring fields different values, so that two fields written or
    // read in each other's place would show.
    int serial = 0;
    for_each_saved_field(state, [&]<typename Field>(const char* /*name*/, Field& field) {
        if constexpr (std::is_same_v<Field, int>) field = 1 + ++serial % 4;
        // Most sevenths have no short decimal form, so they come back equal only if they are
        // written with full precision.
        if constexpr (std::is_same_v<Field, double>) field = ++serial / 7.0;
        // Matches the arrays of numbers but not the array of strings, which is filled by hand
        // below. Only the last element is set, which shows that the full length is kept. With
        // serial at 10 the value is 1 + 1 / 1.1, about 1.91, or 1 in an array of int.
        if constexpr (requires { field.fill(0.5); })
            field.back() = static_cast<Field::value_type>(1 + ++serial % 9 / 1.1);
    });
    // Empty names between and after the others must keep their places.
    state.meet_buyer = {"A", "", "G", ""};
    // Those that play keeps within narrow bounds, on values other than a new game's.
    state.award_type = 1;
    state.tefo_saigai_cu = 0;
    // A record at p1_6_1 with 1 in this field is refused, so 2 is used to differ from the 0 of a
    // new game.
    state.einou_vptr = 2;
    state.einou_kenshuu = state.einou_question = state.forum_click = state.business_meeting.back() =
        state.seed_shop.back() = 1;
    state.wife_join = 2;
    state.quality_vegetable.back() = 5;
    state.sakuzuke_point = 0.95;
    const GameState before = state;
    core.save_game_data(credit);

    // The state is emptied before reading, so that whatever equals the copy can only have come
    // from the file.
    state = {};
    core.init_tefo();
    EXPECT_EQ(core.continue_game(1), credit);
    EXPECT_EQ(state, before);
}

TEST_F(Saves, EveryLabelIsResumedButTheMeetingsLeadOut) {
    // Going through the labels by number brings a newly added one under this test without a change
    // here.
    for (int number = 0; number < kSceneLabelCount; ++number) {
        const auto label = static_cast<SceneLabel>(number);
        load(record(fmt::format("<label>{}</label>", to_text(label))));
        // A game saved at p1_9_4 is taken up again at p1_9_1; the other labels come back as
        // themselves.
        EXPECT_EQ(core.continue_game(1), label == p1_9_4 ? p1_9_1 : label) << to_text(label);
    }
}

TEST_F(Saves, NothingIsSavedBeforeTheGameHasAName) {
    start_game();
    // The game has a name by now, yet these two scenes still write nothing.
    core.save_game_data(p0_2);
    core.save_game_data(p0_3);
    // Other tests do save at p0_5, so here it is the missing name alone that holds the save back.
    state.farmers_name.clear();
    core.save_game_data(p0_5);
    EXPECT_FALSE(home.holds(kSaveFile));
}

TEST_F(Saves, ADeletedGameIsBackUnlessTheNewOneIsSaved) {
    std::string too_many;
    // Three records more than there are slots; the counts below show that twenty are kept.
    for (int i = 0; i < 23; ++i) too_many += record();
    load(too_many);
    start_game("Bo");
    // With every slot taken the new game has none to go to, and -1 stands for that.
    EXPECT_EQ(core.game_ptr, -1);
    core.delete_game(7);
    EXPECT_EQ(core.game_count(), 19);
    // The deletion was made in memory only, so reading the file again brings the twentieth game
    // back.
    core.init_tefo();
    EXPECT_EQ(core.game_count(), 20);

    core.delete_game(7);
    // This time a save follows the deletion, and the new game takes the place of the deleted one
    // for good.
    core.save_game_data(p0_4);
    core.init_tefo();
    // Summaries are counted from 0, so the seventh slot is number 6.
    EXPECT_EQ(core.slots.summary(6).farmers_name, "Bo");
    EXPECT_EQ(core.game_count(), 20);
}

TEST_F(Saves, OddValuesAreMended) {
    // Here a bad value is replaced and the game still opens. Numbers are held to a limit and cut
    // towards zero: 1e30 becomes 100'000'000 and -7.9 becomes -7. In a list, an entry that cannot
    // be read becomes 0 and surplus entries are dropped, so "NaN, 2.5 ,9" gives 0 and 2.5.
    load(
        record("<farmers_name>A\u00C9</farmers_name><money>1e30</money><start_money>-7.9</start_money>"
               "<quiz_ans>3,x</quiz_ans><price_vegetable>NaN, 2.5 ,9</price_vegetable><end_shop>40</end_shop>"
               "<sakuzuke_point> </sakuzuke_point><shop_vegetable>2,11,-1,3</shop_vegetable>"));
    ASSERT_EQ(core.continue_game(1), p1_6_1);
    EXPECT_EQ(state.farmers_name, "A\u00C9");
    EXPECT_EQ(state.money, 100'000'000);
    EXPECT_EQ(state.start_money, -7);
    EXPECT_THAT(state.quiz_ans, ElementsAre(3, 0, 0, 0, 0, 0));
    EXPECT_THAT(state.price_vegetable, ElementsAre(0, 2.5));
    // A missing entry takes the value of a new game, which is -1 here and not 0.
    EXPECT_THAT(state.end_shop, ElementsAre(40, -1));
    EXPECT_EQ(state.sakuzuke_point, 1);
    // 11 and -1 are out of range for a crop and become 0, while their neighbours keep their
    // places.
    EXPECT_THAT(state.shop_vegetable, ElementsAre(2, 0, 0, 3));
}

TEST_F(Saves, OnlyWhatTheSceneCannotPlayIsRefused) {
    // Whether a value will do depends on the scene. A shuukai of 3 is refused at p1_6_1 but taken
    // at p1_8_1, and 4 is refused there but taken at credit. In the same way the crops 5,8 are
    // enough for p1_6_1 but not for p1_8_1, and p0_5 needs neither crops nor a route.
    const std::vector<std::pair<const char*, bool>> cases{
        {"<label>p9_9</label>", false},
        {"<farmers_name/>", false},
        {"<farmers_type>5</farmers_type>", false},
        {"<route_type/>", false},
        {"<route_type/><use_vegetable/><label>p0_5</label>", true},
        {"<shuukai>0</shuukai>", false},
        {"<shuukai>3</shuukai>", false},
        {"<shuukai>3</shuukai><label>p1_8_1</label>", true},
        {"<shuukai>4</shuukai><label>p1_8_1</label>", false},
        {"<shuukai>4</shuukai><use_vegetable/><label>credit</label>", true},
        {"<use_vegetable>5,11</use_vegetable>", false},
        {"<use_vegetable>5,8</use_vegetable>", true},
        {"<use_vegetable>5,8</use_vegetable><label>p1_8_1</label>", false},
        {"<use_vegetable/><label>p1_13_0</label>", true},
    };
    for (const auto& [elements, playable] : cases) {
        load(record(elements));
        // A refusal must leave the game in memory untouched. The state is compared for refused
        // records only, since a playable one is meant to replace it.
        const GameState before = state;
        EXPECT_EQ(core.continue_game(1).has_value(), playable) << elements;
        EXPECT_TRUE(playable || state == before) << elements;
    }
    // The last file loaded has one record, so slot 2 is empty, and 0 and 21 lie outside the slots.
    for (const int slot : {0, 2, 21}) EXPECT_EQ(core.continue_game(slot), std::nullopt);
}

TEST_F(Saves, ANumberThatPlayNeverGivesIsRefused) {
    // Unlike the odd values above, these close the record. Many lie just past a limit: a quality
    // of 6 is refused, while the round trip above brings back 5. Money is the exception: however
    // large, it is brought within its limits and the game opens.
    const std::vector<std::pair<const char*, bool>> cases{
        // A negative count of visits left the action plan offering nothing but the training.
        {"<label>p1_14_1</label><training_vege_cu>-1e308</training_vege_cu>", false},
        {"<label>p1_14_1</label><training_vege_cu>3</training_vege_cu>", true},
        {"<einou_vptr>1</einou_vptr>", false},
        {"<wife_join>3</wife_join>", false},
        {"<seed_shop>0,0,0,0,-1,0</seed_shop>", false},
        {"<quality_vegetable>6,3</quality_vegetable>", false},
        {"<sakuzuke_point>0.5</sakuzuke_point>", false},
        {"<slot_atari>5</slot_atari>", true},
        {"<slot_atari>-1</slot_atari>", false},
        {"<end_shop>-2,-1</end_shop>", false},
        {"<aisatu_cu>8</aisatu_cu>", false},
        {"<money>-1e308</money><start_money>1e9</start_money>", true},
        // The door walk opens a season on the three routes that have one; route 4 goes straight to planting.
        {"<route_type>4</route_type><label>p0_7</label>", false},
        {"<route_type>3</route_type><label>p0_7</label>", true},
        // Every scene of a season shows the season's crops, chosen or given.
        {"<use_vegetable>0,0,5,8</use_vegetable><label>p1_13_0n</label>", false},
        {"<use_vegetable>0,0,5,8</use_vegetable><label>p1_10_0</label>", false},
        {"<use_vegetable>0,0,5,8</use_vegetable><label>p0_5</label>", true},
    };
    for (const auto& [elements, playable] : cases) {
        load(record(elements));
        EXPECT_EQ(core.continue_game(1).has_value(), playable) << elements;
    }
}

TEST_F(Saves, ARefusedRecordStaysInTheFile) {
    // The type cannot be read, which gets the record refused, and the unknown element shows that
    // nothing is dropped from it.
    const std::string refused = record("<farmers_type>nine</farmers_type><later_field>1</later_field>");
    load(refused);
    EXPECT_EQ(core.continue_game(1), std::nullopt);
    start_game("Bo");
    core.save_game_data(p0_4);
    // The refused record keeps its text and its first place, so the new game must have gone to
    // another slot.
    EXPECT_THAT(saved(), AllOf(StartsWith("<xml>" + refused), HasSubstr("Bo")));
}

TEST_F(Saves, ADamagedFileIsSetAsideAndCountsAsAbsent) {
    // Each text fails in its own way: a root left open, no markup, nothing but zero bytes, a
    // foreign root, a second root after an empty one.
    const std::vector<std::string> damaged{
        "<xml>" + record(),
        "not xml",
        std::string(64, '\0'),
        "<html><p/></html>",
        "<xml/><xml>" + record() + "</xml>",
        // Read as UTF-8, these would come back with replacement characters, and be saved so.
        "<xml>" + record("<farmers_name>Andr\xE9</farmers_name>") + "</xml>",
        R"(<?xml version="1.0" encoding="ISO-8859-1"?><xml>)" + record() + "</xml>",
        // Laying out such a name would hold the slot menu up for minutes.
        "<xml>" + record("<farmers_name>" + std::string(5000, 'a') + "</farmers_name>") + "</xml>",
    };
    // The files set aside earlier stay where they are, so the number in the name goes up by one
    // with each turn.
    int number = 0;
    for (const std::string& text : damaged) {
        home.write(kSaveFile, text);
        core.init_tefo();
        EXPECT_EQ(core.game_count(), 0);
        const std::string aside = fmt::format("{}.damaged-{}", kSaveFile, ++number);
        // Exactly one notice is expected in each turn, so taking the notices must also clear them.
        EXPECT_THAT(core.take_file_notices(), ElementsAre(FileNotice{FileNotice::Kind::saves_set_aside, home / aside}));
        start_game();
        core.save_game_data(p0_4);
        // Saving a new game at the old path must leave the damaged bytes as they were, since they
        // may be all that is left of the player's games.
        EXPECT_EQ(home.read(aside), text);
    }
}

TEST_F(Saves, ADamagedFileThatCannotBeSetAsideIsToldAndNeverWrittenOver) {
    // Folders that can be read but not written, with lock files that serve, and a player who is not root.
    for (const char* file : {kSaveFile, kRankingFile}) {
        home.write(file, "not xml");
        // The lock file has to be there beforehand, because it cannot be created once the folder
        // is closed to writing.
        home.write(std::filesystem::path{file}.parent_path() / FileLock::kFileName, "");
        chmod((home / std::filesystem::path{file}.parent_path()).c_str(), 0555);
    }
    // Another user must be able to pass through the folders above to reach the files at all.
    for (const char* folder : {"", "/documents", "/storage"}) chmod((home.path() + folder).c_str(), 0755);
    // Permission bits do not hold root back, so the body needs an ordinary user. EXPECT_EXIT runs
    // it in a child process, and the test itself goes on as before.
    EXPECT_EXIT(as_ordinary_user([&] {
                    Random own{1};
                    GameCore copy{{TEFO_SOURCE_DIR, home / "documents", home / "storage"}, own};
                    copy.init_tefo();
                    EXPECT_THAT(copy.take_file_notices(),
                                ElementsAre(FileNotice{FileNotice::Kind::saves_left_damaged, home / kSaveFile},
                                            FileNotice{FileNotice::Kind::ranking_left_damaged, home / kRankingFile}));
                    copy.new_game();
                    // Without a name nothing would be written in any case, and the unchanged file
                    // would prove nothing.
                    copy.state.farmers_name = "Bo";
                    EXPECT_FALSE(copy.save_game_data(p0_4));
                    EXPECT_EQ(home.read(kSaveFile), "not xml");
                }),
                ExitedWithCode(0), "");
    // So that the folders can be emptied, by a player who is not root.
    for (const char* file : {kSaveFile, kRankingFile}) {
        // Removing a file needs write permission on its folder, not on the file.
        chmod((home / std::filesystem::path{file}.parent_path()).c_str(), 0755);
    }
}

TEST_F(Saves, AFileDamagedAfterTheTitleReadItIsToldOnTheNextVisit) {
    const std::string aside = std::string{kSaveFile} + ".damaged-";
    const FileNotice first{FileNotice::Kind::saves_set_aside, home / (aside + "1")};
    const FileNotice second{FileNotice::Kind::saves_set_aside, home / (aside + "2")};
    load(record());
    // Another copy of the game, or a full disk, spoils it before the new game reads it again.
    home.write(kSaveFile, "not xml");
    start_game("Bo");
    EXPECT_THAT(core.take_file_notices(), ElementsAre(first));
    home.write(kSaveFile, "not xml either");
    // Saving reads the file as well: it sets the second damaged text aside and then writes the
    // game, so the save succeeds even though there is something to tell.
    EXPECT_TRUE(core.save_game_data(p0_4));
    EXPECT_THAT(core.take_file_notices(), ElementsAre(second));
    EXPECT_EQ(home.read(aside + "2"), "not xml either");
}

TEST_F(Saves, AFileInUtf8IsReadWhateverItDeclares) {
    // XML without a declared encoding is UTF-8, and the name of the encoding may be in small
    // letters and single quotes. Only a declaration of another encoding, as in the test of damaged
    // files, counts as damage.
    for (const char* declaration : {R"(<?xml version="1.0"?>)", "<?xml version='1.0' encoding='utf-8'?>"}) {
        home.write(kSaveFile, declaration + ("<xml>" + record() + "</xml>"));
        core.init_tefo();
        EXPECT_EQ(core.game_count(), 1) << declaration;
    }
    EXPECT_THAT(core.take_file_notices(), IsEmpty());
}

/// A second copy of the game on the same home, as when the game is started twice.
class TwoCopies : public Saves {
protected:
    // The fixture has to be set up before the second copy reads from its home.
    void SetUp() override {
        Saves::SetUp();
        other.init_tefo();
    }
    static void start(GameCore& copy, const std::string& name) {
        copy.new_game();
        copy.state.farmers_name = name;
        copy.set_shoki_vege();
    }
    /// The name and the scene of each game in the file, as a later start reads them.
    std::vector<std::string> games() {
        // A fresh core knows nothing of what the two copies hold in memory, so only what reached
        // the file is listed. Slots that cannot be resumed are passed over, hence the slot number
        // in each entry.
        GameCore later{{TEFO_SOURCE_DIR, home / "documents", home / "storage"}, random};
        later.init_tefo();
        std::vector<std::string> found;
        for (int slot = 1; slot <= SaveSlots::game_max; ++slot) {
            if (const auto label = later.continue_game(slot)) {
                found.push_back(fmt::format("{} {} {}", slot, later.state.farmers_name, to_text(*label)));
            }
        }
        return found;
    }

    // Declared before the copy that is given it, because members are built in this order and
    // destroyed in reverse.
    Random other_random{2};
    GameCore other{{TEFO_SOURCE_DIR, home / "documents", home / "storage"}, other_random};
};

TEST_F(TwoCopies, EachSaveChangesOnlyItsOwnGame) {
    load(record() + record("<farmers_name>Bo</farmers_name>"));
    // load() has only the first core read the new file, so the other needs a call of its own.
    other.init_tefo();
    ASSERT_EQ(core.continue_game(1), p1_6_1);
    ASSERT_EQ(other.continue_game(2), p1_6_1);
    core.save_game_data(p1_17_0);
    // This copy read the file before the first one saved, yet its save must not bring the older
    // record of slot 1 back.
    other.save_game_data(p1_17_1);
    EXPECT_THAT(games(), ElementsAre("1 Ada p1_17_0", "2 Bo p1_17_1"));

    // Both begin a new game in what each read as the first free slot.
    start_game("Cy");
    start(other, "Di");
    core.save_game_data(p0_4);
    other.save_game_data(p0_4);
    // Both had chosen the third slot. The first copy saved there first, so this one moved on to
    // the fourth, which is number 3 counted from 0.
    EXPECT_EQ(other.game_ptr, 3);
    core.save_game_data(p0_5);
    EXPECT_THAT(games(), ElementsAre("1 Ada p1_17_0", "2 Bo p1_17_1", "3 Cy p0_5", "4 Di p0_4"));
}

TEST_F(TwoCopies, ADeletedSlotGoesToTheFirstCopyToSaveInIt) {
    std::string full;
    // Each game is named after its slot, so a listing shows at once whether a record has moved.
    for (int i = 0; i < SaveSlots::game_max; ++i) full += record(fmt::format("<farmers_name>{}</farmers_name>", i + 1));
    load(full);
    other.init_tefo();
    for (GameCore* copy : {&core, &other}) {
        copy->new_game();
        copy->delete_game(7);
        copy->state.farmers_name = copy == &core ? "Ada" : "Bo";
    }
    // The old record stays in the file while the other copy saves another game.
    ASSERT_EQ(other.continue_game(3), p1_6_1);
    // Going on with game 3 gives up the new game, so the deletion of slot 7 must not reach the
    // file with this save.
    other.save_game_data(p1_17_0);
    EXPECT_THAT(games(), AllOf(Contains("3 3 p1_17_0"), Contains("7 7 p1_6_1")));

    core.save_game_data(p0_4);
    // This copy still means to replace the old seventh game, but the file now has Ada there and no
    // other slot is free.
    other.delete_game(7);
    other.state.farmers_name = "Bo";
    std::vector<bool> slots_full;
    other.on_write_failed = [&](PlayerFile /*file*/, const FileError& error) {
        // The cast gives null for any other error, so the list tells both how often saving failed
        // and whether it was for want of a slot.
        slots_full.push_back(dynamic_cast<const SlotsFull*>(&error) != nullptr);
    };
    EXPECT_FALSE(other.save_game_data(p0_4));
    EXPECT_THAT(slots_full, ElementsAre(true));
    EXPECT_THAT(log::take_errors(), ElementsAre(HasSubstr("every slot holds another game")));
    EXPECT_THAT(games(), Contains("7 Ada p0_4"));
}

TEST_F(TwoCopies, EachPlaysOnFromTheFileAsItIsAndNeitherSavesOverTheOther) {
    load(record("<farmers_name>Cy</farmers_name><label>p1_7_1</label>"));
    other.init_tefo();
    // The other copy plays on while this one waits at its title, with what it read then.
    ASSERT_EQ(other.continue_game(1), p1_7_1);
    other.save_game_data(p1_14_1);
    // The core had read p1_7_1 at its title; continuing reads the file again and finds the later
    // scene.
    EXPECT_EQ(core.continue_game(1), p1_14_1);

    // Both now play the same game: the later save goes to a free slot, says so, and then stays there.
    std::vector<std::pair<int, int>> moves;
    // Both copies report into one list, so a move by the wrong one would show up too.
    for (GameCore* copy : {&core, &other}) {
        copy->on_saved_elsewhere = [&](int own, int saved_in) { moves.emplace_back(own, saved_in); };
    }
    ASSERT_EQ(other.continue_game(1), p1_14_1);
    other.save_game_data(p1_6_1);
    // The record has changed since this copy read it, so its game goes to the second slot, and the
    // save still counts as done.
    EXPECT_TRUE(core.save_game_data(p1_7_1));
    EXPECT_EQ(core.game_ptr, 1);
    core.save_game_data(p1_6_0);
    other.save_game_data(p1_17_0);
    EXPECT_THAT(games(), ElementsAre("1 Cy p1_17_0", "2 Cy p1_6_0"));
    // One entry, with slots counted from 1: the second save of the moved game stays in slot 2 and
    // reports nothing.
    EXPECT_THAT(moves, ElementsAre(Pair(1, 2)));
}

TEST_F(TwoCopies, TwoProcessesSavingAtOnceLoseNothing) {
    constexpr int kSaves = 60;
    std::vector<pid_t> children;
    for (const char* name : {"Ada", "Bo"}) {
        // Separate processes share no memory, so only the handling of the file itself can keep
        // their saves apart.
        const pid_t child = fork();
        if (child == 0) {
            Random own{1};
            GameCore copy{{TEFO_SOURCE_DIR, home / "documents", home / "storage"}, own};
            copy.init_tefo();
            start(copy, name);
            bool saved = true;
            for (int money = 1; money <= kSaves; ++money) {
                copy.state.money = money;
                // The save stands first so that it is still made after a failure; the other way
                // round, && would skip it.
                saved = copy.save_game_data(p1_6_1) && saved;
            }
            // Leaves at once, so that the child neither runs the rest of the test nor clears away
            // the home that the others still use.
            _exit(saved ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        // Both children must have ended before the file is read, or the last saves could be
        // missed.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    core.init_tefo();
    std::vector<std::string> found;
    for (int slot = 1; slot <= 2; ++slot) {
        ASSERT_TRUE(core.continue_game(slot));
        found.push_back(fmt::format("{} {}", state.farmers_name, state.money));
    }
    // Which child gets the first slot is a matter of chance, so the order is left open. Both must
    // end on the money of their last save.
    EXPECT_THAT(found, UnorderedElementsAre(fmt::format("Ada {}", kSaves), fmt::format("Bo {}", kSaves)));
    EXPECT_FALSE(home.holds(std::string{kSaveFile} + ".new"));
}

}  // namespace
}  // namespace tefo
