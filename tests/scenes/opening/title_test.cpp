/*
 * Drives the title scene and its slot menu through Playtest, with save, ranking and data files
 * written to disk beforehand. Most tests follow one path: prepare the files, enter p0_0, get the
 * letter out of the way with read_letter, then open a panel and check its text or its place on the
 * stage. records builds the rows for both the ranking and the saved games, so the expected names
 * and scores follow from its formulas. Many cases repeat in every language, because wording, text
 * size and file names change with it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "platform/log.h"
#include "support/playtest.h"

namespace tefo {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Puts a file of records in the player's home, and shows the title afresh.
void give_file(Playtest& play, const std::string& file, const std::string& records) {
    // The file has to be in place before the scene is entered, so that the title finds it when it
    // reads.
    play.home.write(file, "<xml>" + records + "</xml>");
    play.off().main.go_to(SceneLabel::p0_0);
}

/// The widest and the oddest names that can be typed come first.
std::string name_number(int number) {
    if (number == 1) return "あいうえおかきくけこさしすせそた";
    if (number == 2) return "WWWWWWWWWWWWWWWW";
    // Escaped for the XML, this name reads as <b>& once loaded. The tests look for exactly that,
    // which shows that a name is printed as text and not taken for markup.
    if (number == 3) return "&lt;b&gt;&amp;";
    return fmt::format("Farmer {}", number);
}

// Scores fall by 3210 a row, so record 1 has 32790 and record 3 has 26370, and the records are
// already in ranking order. The text for a smaller count is a prefix of the text for a larger one,
// which lets a test cut out a single record.
std::string records(int count) {
    std::string all;
    for (int n = 1; n <= count; ++n) {
        all += fmt::format(
            "<dt><no>{}</no><datim>2030/08/28 20:48:08</datim><farmers_name>{}</farmers_name>"
            "<farmers_type>{}</farmers_type><route_type>1</route_type><label>p0_5</label>"
            "<shuukai>{}</shuukai><score>{}</score></dt>",
            n, name_number(n), n % 4 + 1, n == 6 ? 4 : 1, 36000 - 3210 * n);
    }
    return all;
}

// The houses are offered after the letter has been opened and closed, so tests that start on a
// fresh title call this before they use the buttons there. The wait gives the title time to
// settle.
void read_letter(Playtest& play) {
    play.tap("main.futo.click_btn");
    play.tap("main.futo.tomei_tojirul_btn");
    play.wait(500_ms);
}

std::string language_file(const Playtest& play) {
    return play.home.read("documents/tefo/language_mode.txt");
}

TEST(Title, HousesWaitForTheLetterAndCoinsDropOnce) {
    Playtest play;
    play.watch(5000_ms);
    EXPECT_FALSE(play.offers("main.house_view"));
    read_letter(play);
    EXPECT_TRUE(play.offers("main.house_view"));
    EXPECT_FALSE(play.offers("main.house_view2")) << "there is no game to continue";

    // Opening the letter a second time takes Pend_btn away until its pages have been gone through
    // again.
    play.tap("main.futo.tomei_mail2_btn");
    EXPECT_FALSE(play.offers("Pend_btn"));
    play.tap("main.futo.male_next1_btn");
    play.tap("main.futo.male_next2_btn");
    play.tap("main.futo.begin_btn");
    EXPECT_TRUE(play.offers("Pend_btn"));
    const auto& children = play.clip().children();
    // The projection is invoked on the child pointers themselves, as std::invoke dereferences a
    // pointer before it calls a member function.
    const auto pile = std::ranges::find(children, "coinArea", &Node::name);
    ASSERT_NE(pile, children.end());
    // A second fall of coins after the second reading would raise the count above 42.
    EXPECT_EQ((*pile)->children().size(), 42U);
}

TEST(Title, TheLanguageMenuShowsTheWholeTitleInTheLanguageBeingChosenAndClosingItKeepsTheOld) {
    Playtest play{{.language = ""}};
    // The menu is already open here, so no tap on language_btn comes first. Japanese is tried out
    // but not confirmed: the whole title changes at once, and leaving by the close button brings
    // English back.
    play.tap("main.futo.language_sel.lang_btn_j");
    EXPECT_THAT(play.text(), AllOf(HasSubstr("はじめから"), Not(HasSubstr("New game"))));
    play.tap("main.futo.tomei_tojirul_btn4");
    EXPECT_EQ(language_file(play), "en") << "so that the menu does not open again at the next start";
    EXPECT_THAT(play.text(), HasSubstr("New game"));
    read_letter(play);

    play.tap("main.futo.language_btn");
    play.tap("main.futo.language_sel.lang_btn_f");
    EXPECT_THAT(play.text("main.house_view"), HasSubstr("Nouvelle partie"));
    EXPECT_THAT(play.text("main.house_view2"), HasSubstr("Continuer"));
    // Here the choice is confirmed, so the file changes to fr and the title stays French.
    play.tap("main.futo.language_sel.ok_btn");
    EXPECT_EQ(language_file(play), "fr");
    EXPECT_THAT(play.text("main.house_view"), HasSubstr("Nouvelle partie"));
}

TEST(Title, EveryPanelFitsInEveryLanguage) {
    for (const char* language : kLanguageWords) {
        Playtest play{{.language = language}};
        read_letter(play);
        // Opens a panel, gives it a second to appear, and takes the text before the closing tap,
        // since the panel's words are gone afterwards.
        const auto visit = [&](std::string_view open, std::string_view close) {
            play.tap(open);
            play.wait(1000_ms);
            std::string shown = play.text("main.futo");
            play.tap(close);
            return shown;
        };
        play.wait(4000_ms);
        EXPECT_THAT(visit("main.futo.tomei_coin_btn", "main.futo.tomei_tojirul_btn2"), HasSubstr("100"));
        // No ranking file has been written yet, so the score of the first record, 36000 - 3210 =
        // 32790, must not turn up.
        EXPECT_THAT(visit("main.futo.ranking_btn", "main.futo.tomei_tojirul_btn3"),
                    Not(HasSubstr(shown_number(32790))));
        play.tap("main.help_btn");
        for (const int page : {0, 1, 2}) play.tap(fmt::format("main.help_board.help_next{}_btn", page));
        play.tap("main.help_board.close_btn");

        give_file(play, "storage/tefo/tefo_ranking.txt", records(10));
        read_letter(play);
        // The third row shows place, name and score on lines of their own: 36000 - 3 * 3210 =
        // 26370.
        EXPECT_THAT(visit("main.futo.ranking_btn", "main.futo.tomei_tojirul_btn3"),
                    HasSubstr("3\n<b>&\n" + shown_number(26370)));
    }
}

/// The shipped data files, with a mistyped closing tag in the crop file of `language`; gives the line of the fault.
int break_crop_file(const TempDir& data, std::string_view language) {
    const std::filesystem::path source = TEFO_SOURCE_DIR;
    // The xml folder is copied because one of its files is about to change; the pictures are just
    // read, so a link does for them.
    copy(source / "xml", data / "xml");
    std::filesystem::create_directory_symlink(source / "pict", data / "pict");
    // The English file has no suffix: en gives xml/vegetable.xml, fr gives xml/vegetable_fr.xml.
    const std::string file =
        fmt::format("xml/vegetable{}.xml", language == "en" ? std::string{} : fmt::format("_{}", language));
    std::string text = data.read(file);
    // The search starts halfway through the file, so the fault lies well below the first lines and
    // a reported line number means something. The tag and its replacement are both 10 characters
    // long, so the rest of the text does not move.
    const std::size_t tag = text.find("</n_price>", text.size() / 2);
    text.replace(tag, 10, "</n_prise>");
    data.write(file, text);
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(tag), '\n'));
}

TEST(Title, TellsOnceWhatBecameOfEachDamagedFile) {
    for (const char* language : kLanguageWords) {
        const TempDir data;
        const int line = break_crop_file(data, language);
        Playtest play{{.language = language, .data = data.path()}};
        play.wait(500_ms);
        EXPECT_THAT(play.text("main.file_notices"), AllOf(HasSubstr("xml/vegetable"), HasSubstr(std::to_string(line))))
            << language;
        play.tap("main.file_notices.close_btn");
        EXPECT_EQ(play.text("main.file_notices"), "");

        // The byte E9 followed by < is not valid UTF-8, and the ranking below breaks off inside a
        // record. Both files are written directly, since give_file would close the XML and enter
        // the title before the second file was there.
        play.home.write("documents/tefo/tefo_game.txt", "<xml><dt><farmers_name>Andr\xE9</farmers_name></dt></xml>");
        play.home.write("storage/tefo/tefo_ranking.txt", "<xml><dt>");
        play.off().main.go_to(SceneLabel::p0_0);
        play.wait(500_ms);
        const std::string told = play.text("main.file_notices");
        EXPECT_THAT(told, HasSubstr("tefo/tefo_game.txt.damaged-1")) << language;
        EXPECT_THAT(told, HasSubstr("tefo/tefo_ranking.txt.damaged-1")) << language;
        EXPECT_THAT(told, Not(HasSubstr("xml/vegetable"))) << "told already";
        EXPECT_TRUE(play.offers("main.file_notices.close_btn"));
        read_letter(play);
        EXPECT_TRUE(play.offers("main.help_btn")) << "the notice leaves the help button free";

        // On the third showing nothing new is damaged, so the notice has to stay empty.
        play.off().main.go_to(SceneLabel::p0_0);
        play.wait(500_ms);
        EXPECT_EQ(play.text("main.file_notices"), "");
        // Each also accepts an empty list. The check limits which errors may be logged: the
        // damaged save and ranking files must not be among them.
        EXPECT_THAT(log::take_errors(), Each(HasSubstr(fmt::format("vegetable"))));
    }
}

TEST(Title, ADamagedBalanceFileIsToldBeforeTheGameEnds) {
    const TempDir data;
    break_crop_file(data, "en");
    std::string balance = data.read("xml/tefo.xml");
    // An unclosed tag before the first closing scene tag makes the nesting wrong, so the file
    // cannot be parsed.
    balance.insert(balance.find("</scene>"), "<oops>");
    data.write("xml/tefo.xml", balance);
    EXPECT_THROW(Playtest({.language = "fr", .data = data.path()}), DataError);
    // The constructor threw, so there is no Playtest to ask and the notices come from a static
    // call on Driver. ElementsAre with one matcher demands exactly one notice, and "ligne" shows
    // that it is in the player's French.
    EXPECT_THAT(Driver::take_told_before_ending(), ElementsAre(AllOf(HasSubstr("xml/tefo.xml"), HasSubstr("ligne"))));
    log::take_errors();
}

TEST(Title, TheRankingHasARowForEachPlaceWonAndNothingForTheRest) {
    for (const int count : {0, 3}) {
        Playtest play;
        give_file(play, "storage/tefo/tefo_ranking.txt", records(count));
        read_letter(play);
        play.tap("main.futo.ranking_btn");
        play.wait(1000_ms);
        // The expected text is put together from the heading and the rows found, then compared
        // with the whole panel. Any leftover for an empty place, such as a bare number, would make
        // the two differ; with no records the heading stands alone.
        std::string rows = "Best farmers";
        for (int place = 1; place <= 10; ++place) {
            const std::string row = play.text(fmt::format("main.futo.ranking.ranking{}", place));
            EXPECT_EQ(!row.empty(), place <= count) << place;
            if (!row.empty()) rows += "\n" + row;
        }
        EXPECT_EQ(play.text("main.futo.ranking"), rows);
    }
}

TEST(Title, TheRankingBoardIsSizedToItsRowsInTheMiddleOfTheStage) {
    for (const int count : {1, 4, 6, 10}) {
        SCOPED_TRACE(count);
        Playtest play;
        give_file(play, "storage/tefo/tefo_ranking.txt", records(count));
        read_letter(play);
        play.tap("main.futo.ranking_btn");
        play.wait(1000_ms);
        const Rect board = on_stage(play.off(), "main.futo.ranking");
        // Grows into the rectangle around all the rows. With one record the loop does not run and
        // the first row is the whole of it.
        Rect rows = on_stage(play.off(), "main.futo.ranking.ranking1");
        for (int place = 2; place <= count; ++place)
            rows = rows.joined(on_stage(play.off(), fmt::format("main.futo.ranking.ranking{}", place)));
        EXPECT_NEAR(board.centre().x, kStage.centre().x, 2);
        EXPECT_TRUE(kStage.contains(board));
        // Left margin against right margin: equal within 2 means that the rows are centred on the
        // board.
        EXPECT_NEAR(rows.x - board.x, board.right() - rows.right(), 2) << "the rows stand in the middle";
        EXPECT_LT(board.bottom() - rows.bottom(), 80) << "nothing but a margin under the last row";
        const Point close = play.await("main.futo.tomei_tojirul_btn3").at;
        // The close button has to follow the board's top right corner, which moves as the number
        // of rows changes.
        EXPECT_NEAR(close.x, board.right(), 60);
        EXPECT_NEAR(close.y, board.y, 60);
    }
}

TEST(Title, ThePileStandsClearOfTheFarmersAndTheLetterAndEachGlyphClearOfItsWords) {
    for (const char* language : kLanguageWords) {
        Playtest play{SceneLabel::p0_5, {}, {.language = language}};
        play.tap("end_btn");
        play.wait(5000_ms);
        const Rect pile = on_stage(play.off(), "main.coinArea");
        // An empty rectangle overlaps nothing, so without this check a missing pile would pass
        // every test below.
        ASSERT_FALSE(pile.empty());
        for (const char* other : {"main.man1", "main.man2", "main.man3", "main.man4", "main.futo.tomei_mail2_btn"})
            EXPECT_TRUE(pile.overlap(on_stage(play.off(), other)).empty()) << other;
        for (const char* button : {"main.futo.language_btn", "main.futo.ranking_btn"}) {
            const auto* words = dynamic_cast<const Text*>(node_at(play.off(), fmt::format("{}.btn_name", button)));
            ASSERT_NE(words, nullptr) << button;
            // Measures the laid-out words instead of the node's box, which may be wider than what
            // is drawn, and brings them to stage coordinates so that they can be compared with the
            // glyph.
            const Rect ink = words->to_stage()(words->block().extent());
            for (const auto& beside : words->parent()->children()) {
                if (beside.get() == words) continue;
                const Rect glyph = beside->to_stage()(beside->bounds());
                // Every sibling must end at least 16 to the left of the words.
                EXPECT_GE(ink.x - glyph.right(), 16) << language << " " << button;
            }
        }
    }
}

TEST(Title, TheCoinPageKeepsEachSentenceOfItsNoteOnALineOfItsOwn) {
    for (const char* language : kLanguageWords) {
        Playtest play{{.language = language}};
        read_letter(play);
        play.tap("main.futo.tomei_coin_btn");
        play.wait(1000_ms);
        const auto* note = dynamic_cast<const Text*>(node_at(play.off(), "main.futo.ex"));
        ASSERT_NE(note, nullptr);
        const std::string text = note->block().plain_text();
        // Without a line break the loop below would test the note as one single piece.
        EXPECT_NE(text.find('\n'), std::string::npos) << language;
        for (const auto part : std::views::split(text, '\n')) {
            const std::string sentence{part.begin(), part.end()};
            // Each line is laid out again by itself, with the note's own box and style. A height
            // under one and a half lines means it did not wrap: at size 20 and line height 1.2 a
            // line takes 24, the limit is 36 and two lines would need 48.
            const auto alone = lay_out_text(sentence, note->bounds().size(), note->style());
            EXPECT_LT(alone->extent().h, 1.5 * alone->size() * note->style().line_height) << sentence;
        }
    }
}

TEST(SlotMenu, ASavedGameIsContinuedWithoutTheLetter) {
    Playtest play{SceneLabel::p0_5, {{"money", "77"}}};
    play.tap("end_btn");
    play.tap("main.house_view2");
    // No slot has been chosen yet, so there is nothing to confirm, and with one saved game there
    // is no second slot.
    EXPECT_FALSE(play.offers("main.fileMN.ok_btn1"));
    EXPECT_FALSE(play.offers("main.fileMN.file2"));
    play.tap("main.fileMN.tomei_tojirul_btn");
    // The menu has just been closed, so this tap has to bring it back for the slot to be
    // reachable.
    play.tap("main.ok_btn");
    play.tap("main.fileMN.file1");
    play.tap("main.fileMN.ok_btn1");
    EXPECT_EQ(play.scene(), SceneLabel::p0_5);
    EXPECT_EQ(play.game().money, 77);
}

TEST(SlotMenu, ShowsAndContinuesWhatAnotherCopySavedAfterTheTitleReadTheFile) {
    Playtest play{SceneLabel::p0_5};
    play.tap("end_btn");
    // Another copy of the game finishes this game and saves one more.
    play.home.write("documents/tefo/tefo_game.txt",
                    "<xml><dt><no>1</no><farmers_name>Ada</farmers_name><farmers_type>1</farmers_type>"
                    "<route_type>1</route_type><label>credit</label><shuukai>4</shuukai><money>725</money></dt>" +
                        records(2).substr(records(1).size()) + "</xml>");
    // The file was replaced while the title stood open, so the menu must read it again. The second
    // slot exists just in the new file: the tail of records(2) beyond the length of records(1) is
    // record 2 alone. The first game now carries the label credit, which is where continuing it
    // must lead.
    play.tap("main.house_view2");
    EXPECT_TRUE(play.offers("main.fileMN.file2"));
    play.tap("main.fileMN.file1");
    play.tap("main.fileMN.ok_btn1");
    EXPECT_EQ(play.scene(), SceneLabel::credit);
}

TEST(SlotMenu, WithTwentyGamesTheOneChosenLastMakesRoom) {
    for (const char* language : kLanguageWords) {
        Playtest play{{.language = language}};
        give_file(play, "documents/tefo/tefo_game.txt", records(20));
        read_letter(play);
        // With twenty games saved, asking for a new one opens the slot menu to give one up. The
        // first round answers no, after which the button to give up a game must be gone until a
        // slot is chosen again.
        for (const char* path : {"house_view", "fileMN.file1", "fileMN.ok_btn2", "fileMN.noBTN"}) {
            play.tap(fmt::format("main.{}", path));
        }
        EXPECT_FALSE(play.offers("main.fileMN.ok_btn2"));
        // File 3 is tapped while the question about file 2 is still open, so the question must now
        // name record 3, and the yes applies to that one.
        for (const char* path : {"file2", "ok_btn2", "file3"}) play.tap(fmt::format("main.fileMN.{}", path));
        EXPECT_THAT(play.text("main.fileMN.ex1"), HasSubstr("<b>&"));
        play.tap("main.fileMN.yesBTN");
        EXPECT_EQ(play.scene(), SceneLabel::p0_2);
        // The pointer counts from 0, so 2 is the third slot. One game of the twenty is gone and
        // the new one is not yet counted.
        EXPECT_EQ(play.off().core.game_ptr, 2);
        EXPECT_EQ(play.off().core.game_count(), 19);
    }
}

}  // namespace
}  // namespace tefo
