/*
 * Renders one asset to a PNG and reports the size of the picture. A .tmx tile map is drawn as it
 * is on a clear background; any other file is loaded as a skeleton and laid out with one row of
 * frames for each animation. A row takes its scale and spacing from a box that holds all its
 * frames, so the figure keeps its place from cell to cell.
 */
#include <filesystem>

#include "engine/files/files.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/render_texture.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"
#include "engine/tilemap/tile_map.h"
#include "pilot/commands.h"
#include "pilot/off_screen.h"

using namespace engine;

namespace {

constexpr int FramesInRow = 8;
constexpr float FittedCell = 160;
constexpr float CaptionHeight = 28;
constexpr Color Backdrop{126, 150, 120};

Image pictureOf(Node& node, Color background) {
    RenderTexture canvas(static_cast<int>(std::ceil(node.width())), static_cast<int>(std::ceil(node.height())));
    canvas.capture(node, background);
    return canvas.toImage();
}

std::vector<std::shared_ptr<Skeleton>> framesOf(const std::shared_ptr<const SkeletonData>& data,
                                                const Animation& animation, const std::string& skin) {
    std::vector<std::shared_ptr<Skeleton>> frames;
    for (int i = 0; i < FramesInRow; ++i) {
        // Each frame needs a skeleton of its own, because a pose belongs to the skeleton and all
        // of them are drawn together.
        auto frame = frames.emplace_back(std::make_shared<Skeleton>(data));
        frame->setSkin(skin);
        frame->play(animation.name, false);
        // Dividing by one less than the number of frames puts the last one at the very end: an
        // animation of 1.4 seconds is shown at 0, 0.2, 0.4 and so on up to 1.4.
        frame->advance(animation.duration * static_cast<float>(i) / (FramesInRow - 1));
    }
    return frames;
}

Rect reachOf(const std::vector<std::shared_ptr<Skeleton>>& frames) {
    // These two points keep the box at least 2 by 2 when the frames show nothing, so the fitted
    // scale never divides by zero.
    std::vector<Vec2> points{{-1, -1}, {1, 1}};
    for (const auto& frame : frames) {
        for (const Vec2 corner : cornersOf(frame->pictureBounds())) points.push_back(corner);
    }
    return boundsOf(points);
}

// A captioned row for each animation, the first at the top.
std::shared_ptr<Node> skeletonSheet(const std::string& file, const SheetOptions& options) {
    const auto data = SkeletonData::load(file, std::filesystem::path(file).replace_extension(".atlas").string(), 1);
    auto sheet = Node::create();
    Size size{1, 1};
    // The rows are stacked upwards from the bottom, so the last animation has to be placed first.
    for (auto animation = data->animations.rbegin(); animation != data->animations.rend(); ++animation) {
        const auto frames = framesOf(data, *animation, options.skin);
        const Rect reach = reachOf(frames);
        const float scale = options.scale > 0 ? options.scale : FittedCell / std::max(reach.width, reach.height);
        Vec2 corner{0, size.height};
        for (const auto& frame : frames) {
            // Moves the lower left of the box, not the skeleton's own origin, to the corner: with
            // a corner of (0, 1), a box origin of (-40, -10) and a scale of 0.5, the frame goes to
            // (20, 6).
            sheet->add(frame, {.at = corner - reach.origin() * scale, .scale = scale});
            corner.x += reach.width * scale;
        }
        size = {std::max(size.width, corner.x), corner.y + reach.height * scale + CaptionHeight};
        sheet->add(Label::create("fonts/000_wenzi_26.fnt", animation->name),
                   {.anchor = TopLeft, .at = {0, size.height}});
    }
    sheet->setSize(size);
    return sheet;
}

}  // namespace

Report drawSheet(const PilotOptions& options, const SheetOptions& sheet) {
    files::setAssetFolder(options.assets);
    const OffScreen display;
    const std::string file =
        std::filesystem::exists(sheet.file) ? std::filesystem::absolute(sheet.file).string() : sheet.file;
    const Image image = file.ends_with(".tmx") ? pictureOf(*TileMap::load(file), colors::Clear)
                                               : pictureOf(*skeletonSheet(file, sheet), Backdrop);
    if (!image.savePng(sheet.out)) throw std::runtime_error("cannot write " + sheet.out);

    Report report;
    report.figures["width"] = image.width;
    report.figures["height"] = image.height;
    return report;
}
