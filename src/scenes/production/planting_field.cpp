/*
 * Turns operations into changes on the beds, and keeps the PlantingWork that decides whether each
 * press was right. The player's presses and the scripted demonstration both go through operate,
 * which presses the work, shows what was done and schedules fresh beds when the field is full.
 * put_dan clears the beds and writes the next row numbers, while the counts of plantings and
 * misses live on in the work until init_game replaces it. The scene has to set on_demo_step before
 * the demonstration plays, since each of its steps calls it.
 */
#include "scenes/production/planting_field.h"

#include "platform/log.h"
#include "scenes/production/field_row.h"
#include "stage/palette.h"

namespace tefo {
namespace {

/// The beds of art/backgrounds/planting-field.svg.
constexpr Point kFirstBed{975, 290};
constexpr double kBedPitch = 228;
constexpr int kDemoFrame = 6;

/// The half seconds that the demonstration leaves after an operation.
int steps_after(Operation done, PlantingMethod method) {
    if (done == Operation::space) return 1;
    return method == PlantingMethod::holes ? 2 : 3;
}

}  // namespace

PlantingField::PlantingField(const Place& place, int vegeNo, PlantingFigures figures)
    : Widget{place}, figures_{figures}, work_{figures, true} {
    for (int k = 1; k <= PlantingWork::danmax; ++k) {
        // The beds are centred at 290, 518 and 746.
        const Point bed{kFirstBed.x, kFirstBed.y + kBedPitch * (k - 1)};
        rows_.push_back(&this->place<FieldRow>(fmt::format("hatake{}", k), bed, vegeNo, figures));
        numbers_.push_back(&this->place<Text>(fmt::format("hatake_num{}", k), bed + Point{-660, -92}, Size{84, 66}, "",
                                              TextStyle{.size = 48, .weight = Weight::heavy}));
    }
    at(1, "taiki").astop();
    script_demonstration();
    // Comes last, because it needs the rows and the number texts in place.
    put_dan();
}

void PlantingField::script_demonstration() {
    at(kDemoFrame, "demo").aplay(15);
    // A pass is what the rules ask for on one row; in thinning, up to one pull.
    PlantingWork pass{figures_, true};
    int frame = kDemoFrame + 1;
    while (true) {
        const Operation operation = pass.now_com;
        // Captured by value, as the loop moves on to the next operation long before the frame
        // plays.
        at(frame).run([this, operation] {
            operate(operation);
            on_demo_step(operation);
        });
        // Advances only this rehearsal, to learn which operation falls due next. The field's own
        // work is pressed when the frame plays.
        pass.press(operation);
        if (pass.field_is_full() || operation == Operation::pull) break;
        // When planting in holes, a dig on frame 7 puts the next step on frame 9, and a measure on
        // frame 13 puts it on frame 14.
        frame += steps_after(operation, figures_.method);
    }
    at(frame + 3).jump("demo");
}

void PlantingField::init_game(bool demof) {
    demo_modef_ = demof;
    work_ = {figures_, demof};
    danNo_ = 1;
    put_dan();
}

void PlantingField::put_dan() {
    // The demonstration starts again from row 1 each time. In play the numbers run on, so beds 1
    // to 3 are followed by 4 to 6.
    if (demo_modef_) danNo_ = 1;
    for (FieldRow* row : rows_) row->reset();
    for (Text* number : numbers_) number->write(std::to_string(danNo_++));
    work_.dan_n = 1;
}

PlantingWork::Outcome PlantingField::operate(Operation operation) {
    // A press can move the work on to the next place or row, so show needs the state from before
    // it to find where the operation took place.
    const PlantingWork before = work_;
    const PlantingWork::Outcome outcome = work_.press(operation);
    if (outcome == PlantingWork::Outcome::done) show(operation, before);
    if (outcome == PlantingWork::Outcome::miss) {
        log::trace(fmt::format("Miss = {}", work_.miss_count));
        sound("p15");
        // The miss has changed the count of measures, so the marks at this place are cleared to
        // match.
        if (work_.space_cu != before.space_cu) rows_.at(work_.dan_n - 1)->mark(work_.nae_n, 0);
    }
    // Only the press that fills the field starts the wait. Later presses on a full field do not
    // start another.
    if (work_.field_is_full() && !before.field_is_full()) {
        after(1200_ms, [this] {
            // Asked again because init_game may have put in new work during the 1200 ms, and its
            // beds must not be renumbered.
            if (work_.field_is_full()) put_dan();
        });
    }
    return outcome;
}

void PlantingField::show(Operation operation, const PlantingWork& before) {
    FieldRow& row = *rows_.at(before.dan_n - 1);
    switch (operation) {
        case Operation::dig: sound("p10"); return row.dig(before.nae_n);
        case Operation::set: sound("p11"); return row.set_plant(before.nae_n);
        case Operation::fill: sound("p12"); return row.fill(before.nae_n);
        case Operation::space:
            sound("p13");
            if (figures_.method == PlantingMethod::thinning) return row.light(work_.nae_n);
            // The count from before the press plus this one: with two measures made, the third
            // shows as 3.
            return row.mark(before.nae_n, before.space_cu + 1);
        case Operation::pull:
            sound("p14");
            row.light(work_.nae_n);
            return row.pull(before.nae_n);
    }
}

}  // namespace tefo
