#include <fmt/format.h>

#include "core/rules/action_plan.h"
#include "scenes/planning/chapter.h"
#include "scenes/planning/plan/tasks.h"
#include "ui/crops.h"
#include "ui/panel.h"
#include "ui/scene.h"

namespace tefo {
namespace {

constexpr int kPages = 7;
constexpr Rect kPhoto{400, 30, 1120, 630};
constexpr Rect kCaption{320, 700, 1270, 356};
constexpr Rect kProgress{1600, 150, 310, 510};

/// The seven pages about one crop: its picture, and then each step of growing it with a caption.
class TrainingPages final : public Widget {
    const int vegeno = crop_of_visit(game(), game().training_vege_cu);
    Node& dam = place("dam", kPhoto.corner());
    Panel& board = place<Panel>("", kCaption.corner(), kCaption.size(), Panel::Border::none);
    Node& cover = board.place("");
    Text& com_txt = board.place<Text>("com_txt", {32, 16}, Size{kCaption.w - 56, kCaption.h - 32}, Words{},
                                      TextStyle{.size = caption_size(), .align = Align::left});
    Panel& progress = place<Panel>("", kProgress.corner(), kProgress.size());
    Node& badge = progress.place("", {kProgress.w / 2, 170});
    Text& step = progress.place<Text>("step", {10, 280}, Size{kProgress.w - 20, 130}, Words{}, TextStyle{.size = 44});
    Text& count =
        progress.place<Text>("count", {0, 420}, Size{kProgress.w, 70}, Words{}, TextStyle{.color = palette::kDeepLake});
    Weak<Picture> shown_;
    /// The next page's photograph, read and rasterised while this page is read.
    Picture& next_ = dam.place<Picture>("");
    ImagePtr next_photo_;
    int next_page_ = 0;
    TimerId reading_next_ = TimerId::none;

public:
    explicit TrainingPages(const Place& where) : Widget{where} {
        place_contents();
        const Rect frame = kPhoto.grown(16);
        place<Box>("", frame.corner(), frame.size(), BoxStyle{palette::kPaper, 20, palette::kDeepSoil, 16})
            .set_layer(layer::kBackdrop);
        dam.mask = Rect::of(kPhoto.size());
        next_.visible = false;
        next_.shows_soon = true;
        for (int page = 1; page <= kPages; ++page)
            at(page, fmt::format("p{}", page)).run([this, page] { turn_to(page); });
    }

private:
    double caption_size() const {
        const Language language = core().language_mode;
        return language == Language::en ? 58 : language == Language::sp ? 43 : 48;
    }

    /// The first page's title, over the six steps that the pages go through.
    void place_contents() {
        cover.place<Text>("title", {20, 8}, Size{kCaption.w - 40, 196},
                          filled(_("How to grow it well:\n{}"), crop_name(vegeno).str()), heading_style(72));
        constexpr double kPitch = 204;
        constexpr double kMiddle = 282;
        const double first = kCaption.w / 2 - kPitch * (kPages - 2) / 2;
        for (int page = 2; page <= kPages; ++page) {
            const double x = first + kPitch * (page - 2);
            cover.place<Box>("", {x - 62, kMiddle - 62}, Size{124, 124}, BoxStyle{palette::kPaper, 62});
            cover.place<TaskBadge>("", {x, kMiddle}, static_cast<Task>(page - 1)).set({.scale = 1.6});
            if (page < kPages) {
                cover.place<Picture>("", {x + kPitch / 2, kMiddle}, "ui/kit#glyph-arrow", 0.55).tinted(palette::kSoil);
            }
        }
    }

    void turn_to(int page) {
        badge.remove_children();
        count.write(fmt::format("{} / {}", page, kPages));
        cover.visible = page == 1;
        if (page == 1) {
            badge.place<Picture>("", {}, crop_art(vegeno), 0.66).centred();
            step.write(crop_name(vegeno));
        } else {
            // The nursery has no page of its own.
            const auto task = static_cast<Task>(page - 1);
            badge.place<TaskBadge>("", {}, task).set({.scale = 2.8});
            step.write(look_of(task).name);
            com_txt.write(data().InFieldTraining_text(page, vegeno));
        }
        com_txt.visible = lay_photograph(page);
    }

    ImagePtr photograph(int page) const {
        return photo_image(fmt::format("{}/pict/demo_{}_0{}.jpg", off().setup.folders.install, vegeno, page),
                           kPhoto.size());
    }

    /// False when it cannot be read, and the page before stays in view.
    bool lay_photograph(int page) {
        ImagePtr photo = next_page_ == page ? std::exchange(next_photo_, nullptr) : photograph(page);
        next_.show(ImagePtr{});
        next_page_ = 0;
        // Once this one is in place, so that reading the next does not hold up the turn; and its pixels a little
        // later, so that reading and rasterising do not fall in one frame.
        cancel(reading_next_);
        if (page < kPages) {
            reading_next_ = after(Easing::SHOW_DURATION, [this, page] {
                next_photo_ = photograph(page + 1);
                next_page_ = page + 1;
                reading_next_ = after(100_ms, [this] { next_.show(next_photo_); });
            });
        }
        if (!photo) return false;
        Picture& picture = dam.place<Picture>("", {shown_ ? kPhoto.w : 0, 0}, std::move(photo));
        picture.tween({.x = 0}, Easing::SHOW_DURATION, {.ease = Easing::easeOut, .on_complete = [covered = shown_] {
                                                            if (covered) covered->remove();
                                                        }});
        shown_ = picture;
        return true;
    }
};

/// The officer shows how one of the season's crops is grown.
class InFieldTraining final : public Scene {
    TrainingPages& dam = place<TrainingPages>("dam");
    Figure& man3 = place<Figure>("man3", {150, 1030}, "officer").in_the_wings();
    PushButton& cont_btn = place<PushButton>("cont_btn", button::kNextCorner + Point{8, 0}, button::next());

public:
    explicit InFieldTraining(const Place& where) : Scene{where, "farmyard"} {
        place_meter();
        cont_btn.beckon();
        cont_btn.on_click = [this] {
            sound("p1");
            go_to(frame() + 1);
        };
        at(1).aplay(3);
        at(2).pose(man3, "in2");
        at(10).pose(man3, "pose5").music("p15");
        at(12).astop();
        // The frame that turns to each of pages 2 to 7, and last the one that ends the training.
        constexpr std::array kTurns{13, 16, 20, 24, 28, 32, 36};
        for (int page = 2; page <= kPages; ++page) {
            at(kTurns.at(page - 2)).aplay(3).send(dam, fmt::format("p{}", page)).face(man3, "f2");
            at(kTurns.at(page - 1) - 1).astop();
        }
        at(36).aplay(3).hide(cont_btn);
        at(38).run_meter().music("taiki");
        at(46).aplay(10);
        at(48).run([this] { cut_to(SceneLabel::p1_14_1); });
    }
};

}  // namespace

void add_in_field_training(SceneTable& table) {
    table.add<InFieldTraining>(SceneLabel::p1_7_1);
}

}  // namespace tefo
