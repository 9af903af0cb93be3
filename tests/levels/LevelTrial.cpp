/*
 * Plays one level many times over in a single running game and gathers what goes wrong as lines of
 * text. Trial::Run first leaves the level alone, then sews it in each style, then lets the
 * restless hands at it; each of these calls Play on the level again before it begins. Fail adds to
 * one shared list, so a bad play does not keep the later ones from running. TryLevel wraps this
 * and turns an exception into a problem as well.
 */
#include "levels/LevelTrial.h"

#include "content/levels/LevelCatalog.h"
#include "content/ui/Placement.h"
#include "engine/host/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/EventSystem.h"
#include "sewing/chains/ChainCamera.h"
#include "sewing/level/SewingManager.h"
#include "sewing/toy/SewingCloth.h"
#include "sewing/toy/SewingHole.h"
#include "support/game/LevelDriver.h"
#include "support/game/RestlessPlayer.h"

namespace Testing {
namespace {

using namespace Brova;

struct Style {
    const char* name;
    Hand hand;
    float framesPerSecond;
};

// The order matters: the first style is the one that is photographed.
constexpr Style styles[] = {
    {"slow hand, 60 fps", {7, 0.2f, 0.1f}, 60},
    {"slow hand, 30 fps", {7, -0.2f, 0.1f}, 30},
    {"fast hand, 60 fps", {30, -0.2f, 0.15f}, 60},
    {"fast hand, 30 fps", {30, 0.2f, 0.15f}, 30},
};

constexpr int pictureWidth = 540;
constexpr int pictureHeight = 960;

class Trial {
public:
    Trial(std::string level, std::filesystem::path folder)
        : level_(std::move(level)), folder_(std::move(folder)) {}

    std::vector<std::string> Run(unsigned restlessPlays) {
        LeaveAlone();
        // Compares addresses to find the first style, which works only because the loop takes the
        // styles by reference.
        for (const Style& style : styles) Play(style, &style == styles);
        for (unsigned seed = 1; seed <= restlessPlays; ++seed) PlayRestlessly(seed);
        return problems_;
    }

private:
    // Notes where the holes are, checks the layout on three screen shapes, and then looks whether
    // anything has moved or ended with nobody playing.
    void LeaveAlone() {
        game_.frameSeconds = 1.f / 30;
        game_.Play(level_);
        const SewingManager& manager = game_.manager();
        std::vector<Vec3> places;
        for (const auto& hole : manager.holes) places.push_back(hole->position());

        // At a width of 1080 these are 21:9, 2:1 and 16:9. The second after each resize lets the
        // picture settle before points are measured.
        for (const int height : {2520, 2160, 1920}) {
            game_.Resize(1080, height);
            game_.Wait(1);
            CheckLayout();
        }
        // With the three waits above, the level has been left alone for eight seconds by now.
        game_.Wait(5);
        if (manager.isFinished) return Fail("untouched: the level ends by itself");
        for (size_t i = 0; i < places.size(); ++i) {
            const SewingHole& hole = *manager.holes[i];
            // Small movements are allowed. Only the first hole beyond the limit is reported, since
            // one moving part may carry several.
            if (glm::distance(hole.position(), places[i]) < 0.05f) continue;
            return Fail(fmt::format("untouched: {} drifts; does its part overlap another?",
                                    hole.node().name));
        }
    }

    /// A banner lifts the lower buttons, so each point is also tried that much further down.
    void CheckLayout() {
        const SewingManager& manager = game_.manager();
        // A chain's camera closes in, and follows the thread.
        if (manager.camera->node().Find<ChainCamera>()) return;
        const auto isClear = [&](const std::string& name, Vec3 point) {
            const Vec2 pixel = manager.camera->WorldToScreen(point);
            // A button lifted by the banner's height covers a point exactly when the unlifted
            // button covers the point that much lower, so no banner has to be shown. The lower
            // point must be on the screen too.
            for (const Vec2& tried : {pixel, pixel - Vec2(0, Content::bannerHeight)}) {
                const Node* control = EventSystem::Raycast(tried);
                if (!control && Rect::FromMinMax({0, 0}, Screen::size()).Contains(tried)) continue;
                Fail(fmt::format("at a height of {}, {} lies {}", Screen::height(), name,
                                 control ? "under " + control->path() : "off the screen"));
                return false;
            }
            return true;
        };
        for (const auto& hole : manager.holes) isClear(hole->node().name, hole->position());
        for (const auto& part : manager.clothes) {
            const Node& node = part->node();
            for (const Vec2& corner : node.Find<PolygonCollider>()->points) {
                // One bad corner is enough: a part is reported once for each height, not once for
                // each corner.
                if (!isClear(node.name, node.ToWorld({corner, 0}))) break;
            }
        }
    }

    void PlayRestlessly(unsigned seed) {
        // Every third seed plays at 60 frames a second and the others at 30, so seeds 1 and 2 are
        // both at 30.
        game_.frameSeconds = seed % 3 ? 1.f / 30 : 1.f / 60;
        game_.Play(level_);
        if (!game_.manager().toy) return;
        RestlessPlayer player(game_, seed);
        if (!player.PlayToEnd()) Fail(fmt::format("restless hand {}: {}", seed, player.problem()));
    }

    void Play(const Style& style, bool withPictures) {
        game_.frameSeconds = 1 / style.framesPerSecond;
        game_.Play(level_);
        std::vector<Bitmap> pictures;
        // The wait comes before the look at the folder, so the first style is played with the same
        // timing whether or not pictures are kept.
        const auto photograph = [&](float after) {
            if (!withPictures) return;
            game_.Wait(after);
            if (!folder_.empty()) pictures.push_back(Capture());
        };

        SewingPlayer player(game_, style.hand);
        photograph(0.7f);
        // Sews half of the steps, rounded down, so 3 of 7, to have a half-sewn toy to photograph.
        // Mend does the rest.
        bool mended = player.SewInOrder(int(SewingPlayer::order().size()) / 2);
        photograph(0.15f);
        // Mend is skipped after a failed first half, so the player's problem still tells of the
        // first thing that went wrong.
        mended = mended && player.Mend();
        // Taken after a failure too. The row then has three pictures instead of four, as the last
        // one is for a mended toy.
        photograph(0);
        if (!mended) {
            Fail(fmt::format("{}: {}", style.name, player.problem()));
        } else {
            photograph(1.3f);
            const int stars = game_.AwaitStars();
            if (stars != 3) Fail(fmt::format("{}: it ends with {} stars", style.name, stars));
        }
        SaveInRow(pictures);
    }

    Bitmap Capture() { return game_.renderer().Capture(pictureWidth, pictureHeight); }

    // Lays equally wide pictures side by side. Column 1100 lies in the third picture (1100 / 540 =
    // 2), at its column 20; four pictures make a row 2160 wide.
    void SaveInRow(const std::vector<Bitmap>& pictures) const {
        if (pictures.empty()) return;
        Bitmap row(pictureWidth * int(pictures.size()), pictureHeight);
        for (int y = 0; y < row.height(); ++y) {
            for (int x = 0; x < row.width(); ++x) {
                row.at(x, y) = pictures[size_t(x / pictureWidth)].at(x % pictureWidth, y);
            }
        }
        row.SavePng(folder_ / (level_ + ".png"));
    }

    void Fail(std::string problem) {
        // Must come before the push: the empty list marks the first failure, and later ones do not
        // overwrite its picture.
        if (problems_.empty() && !folder_.empty())
            Capture().SavePng(folder_ / (level_ + "-failed.png"));
        problems_.push_back(std::move(problem));
    }

    std::string level_;
    std::filesystem::path folder_;
    LevelDriver game_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> TryLevel(const std::string& level, const TrialOptions& options) {
    try {
        return Trial(level, options.pictures).Run(options.restlessPlays);
    } catch (const std::exception& error) {
        // The exception's message is then the whole answer; problems gathered before it go with
        // the Trial.
        return {error.what()};
    }
}

std::vector<std::string> ShippedLevels() {
    // Has to live for as long as the names are being read.
    const Runtime runtime(0);
    std::vector<std::string> levels;
    // Runs through the kinds by number, so a kind added after Bonus_FakeHoles would be left out.
    for (int type = 0; type <= int(LevelType::Bonus_FakeHoles); ++type) {
        std::ranges::copy(Content::LevelNames(LevelType(type)), std::back_inserter(levels));
    }
    return levels;
}

}  // namespace Testing
