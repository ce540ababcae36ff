/*
 * Plays the quiz at p1_10_0 and the talk after it at p1_10_1, and checks which answers are stored,
 * what they cost and which scene follows. quiz_ans keeps one number per question, and a save can
 * preset it to begin with earlier answers. The fifth answer decides whether there is a sixth
 * question, and wife_join carries its outcome into the talk. Questions must be answered in order,
 * so a test that looks at the second one answers the first beforehand.
 */
#include "core/rules/quiz_codes.h"
#include "support/playtest.h"

namespace tefo {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(Quiz, CarefulPlayKeepsEveryPointAndLeadsToTheSurvey) {
    for (const char* language : kLanguageWords) {
        Playtest play{SceneLabel::p1_10_0, {}, {.language = language}};
        // A copy taken on arrival, since play.game() changes during the quiz.
        const GameState before = play.game();
        play_quiz(play, {});
        EXPECT_EQ(play.scene(), SceneLabel::p1_10_1);
        EXPECT_EQ(play.game().quiz_ans, kRightAnswers);
        EXPECT_EQ(play.game().management1, before.management1);
        play.play_to(SceneLabel::p1_12_0);
        EXPECT_EQ(play.game().wife_join, 1);
    }
}

TEST(Quiz, WrongAnswersCostPointsAndSkipTheSurvey) {
    for (const char* language : kLanguageWords) {
        Playtest play{SceneLabel::p1_10_0, {}, {.language = language}};
        const double management = play.game().management1[kQuizScene];
        answer_quiz(play, {{1}, {1, 4, 5}, {2, 3, 4}, {2}, {1}, {1}});
        play.play_out_scene();
        EXPECT_EQ(play.scene(), SceneLabel::p1_17_0);
        // An answer with three picks is stored as five digits, with pick n written in place n and
        // 0 where nothing was picked. Picks 1, 4 and 5 give 10045, and picks 2, 3 and 4 give
        // 02340, which is 2340.
        EXPECT_EQ(play.game().quiz_ans, (QuizAnswers{1, 10045, 2340, 2, 1, 1}));
        // Five of the six answers are wrong, the fifth being right, yet the loss comes to two
        // points.
        EXPECT_EQ(play.game().management1[kQuizScene], management - 2);
    }
}

TEST(Quiz, CowpeaNeedsNoPlantingAfterAWrongFirstAnswer) {
    // Crop 7 is the cowpea; it is the first crop in the save that counts here.
    Playtest play{SceneLabel::p1_10_0, {{"use_vegetable", "7,9,0,0"}}};
    play_quiz(play, {.wrong_first_answer = true});
    EXPECT_EQ(play.scene(), SceneLabel::p1_16_0);
}

TEST(Quiz, OkIsOfferedForExactlyThreePicks) {
    Playtest play{SceneLabel::p1_10_0};
    answer_quiz(play, {{3}});
    pick_answers(play, 2, {1, 2});
    EXPECT_FALSE(play.offers("main.q_a.ok_btn"));
    pick_answers(play, 2, {4});
    EXPECT_TRUE(play.offers("main.q_a.ok_btn"));
    // Empties the list, so that the next check sees nothing but the cues of the fourth pick.
    play.take_cues();
    // With 1, 2 and 4 chosen a fourth pick is ignored without a sound. Picking 4 again takes it
    // back, which leaves two and removes OK; 3 then completes 1, 2 and 3, stored as 12300.
    pick_answers(play, 2, {5});
    EXPECT_THAT(play.take_cues(), IsEmpty());
    pick_answers(play, 2, {4});
    EXPECT_FALSE(play.offers("main.q_a.ok_btn"));
    pick_answers(play, 2, {3});
    play.tap("main.q_a.ok_btn");
    EXPECT_EQ(play.game().quiz_ans[1], 12300);
    EXPECT_FALSE(play.offers("main.q_a"));
}

TEST(Quiz, ANoEndsItEarlyAndThePartnerAsksOnceMore) {
    for (const char* language : kLanguageWords) {
        for (const bool yes : {true, false}) {
            // The last answer is preset to 2. A no to the fifth question ends the quiz before the
            // sixth, so this value must come through untouched.
            Playtest play{SceneLabel::p1_10_0, {{"quiz_ans", "0,0,0,0,0,2"}}, {.language = language}};
            answer_quiz(play, {{3}, {1, 2, 3}, {1, 2, 3}, {3}, {2}});
            play.tap("main.next_btn");
            EXPECT_EQ(play.game().quiz_ans[5], 2);
            // 2 marks the question as still open; the partner's second request then settles it as
            // 1 for yes or 0 for no.
            EXPECT_EQ(play.game().wife_join, 2);
            play.await("main.yes_btn");
            play.watch(500_ms);
            if (std::string_view{language} == "en") {
                EXPECT_THAT(play.text(), HasSubstr("my farm"));
            }
            play.tap(yes ? "main.yes_btn" : "main.no_btn");
            play.play_to(SceneLabel::p1_12_0);
            EXPECT_EQ(play.game().wife_join, yes ? 1 : 0);
        }
    }
}

TEST(Quiz, IsNotAskedAgainWhenAllSixWereRight) {
    Playtest play{SceneLabel::p1_10_0, {{"shuukai", "2"}, {"quiz_ans", "3,12300,12300,1,1,3"}}};
    // Nothing is tapped: the scene has to move on by itself.
    play.wait(100_ms);
    EXPECT_EQ(play.scene(), SceneLabel::p1_10_1);
}

TEST(Quiz, HasItsSecondTitleAndAHelpPage) {
    for (const std::string language : kLanguageWords) {
        Playtest play{SceneLabel::p1_10_0, {{"shuukai", "2"}, {"einou_kenshuu", "0"}}, {.language = language}};
        play.await("main.start_btn");
        // The expected title goes through _() as well, so that it follows the language of the run.
        EXPECT_EQ(play.text("main.title.title2"), _("The same six questions. What has a season taught you?").str());
        play.tap("main.start_btn");
        play.tap("main.help_btn");
        play.watch(2000_ms);
        // The open help page hides the question; closing it must bring the same question back.
        EXPECT_FALSE(play.offers("main.q_a"));
        play.tap("main.help_board.close_btn");
        EXPECT_TRUE(play.offers("main.q_a"));
    }
}

TEST(TalkAfterQuiz, AsksNothingInTheSecondSeason) {
    for (const char* language : kLanguageWords) {
        // A no to the fifth question and wife_join 2 would make the partner ask again in the first
        // season. With shuukai 2 the talk must run to its end without an answer and leave the 2 as
        // it is.
        Playtest play{SceneLabel::p1_10_1,
                      {{"shuukai", "2"}, {"einou_kenshuu", "0"}, {"wife_join", "2"}, {"quiz_ans", "3,0,0,1,2,0"}},
                      {.language = language}};
        play.play_to(SceneLabel::p1_12_0);
        EXPECT_EQ(play.game().wife_join, 2);
    }
}

TEST(TalkAfterQuiz, NamesTheFirstCrop) {
    // In the order of the crop numbers, which start at 1: ++vegeNo gives passion fruit 1 and
    // Coffee 10. The match respects case, so the capitals have to be those of the spoken text.
    const std::array crops{"passion fruit", "potato", "cabbage", "carrot", "tomato",
                           "French bean",   "cowpea", "Onion",   "kale",   "Coffee"};
    int vegeNo = 0;
    for (const char* crop : crops) {
        Playtest play{SceneLabel::p1_10_1,
                      {{"use_vegetable", std::to_string(++vegeNo) + ",9,0,0"}, {"quiz_ans", "3,0,0,1,1,0"}}};
        play.play_until([&] { return play.clip().label() == "return_f"; });
        play.watch(500_ms);
        EXPECT_THAT(play.text(), HasSubstr(crop));
    }
}

}  // namespace
}  // namespace tefo
