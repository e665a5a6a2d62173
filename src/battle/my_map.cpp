/*
 * Divides the battle map into coarse buckets, so that a query touches just those under its
 * rectangle. A rectangle becomes a span of buckets; an object is entered in each bucket of its
 * span together with the span itself, which lets a query that meets it in several buckets report
 * it once. Walls and pictures lie in two separate sets of buckets of the same shape. Showing a
 * view compares its span with the last one and changes the scene only when they differ.
 */
#include "battle/my_map.h"

#include <algorithm>

#include "world/map_fixtures.h"

using namespace engine;

bool MyMap::Span::overlaps(const Span& other) const {
    return std::max(firstColumn, other.firstColumn) <= std::min(lastColumn, other.lastColumn) &&
           std::max(firstRow, other.firstRow) <= std::min(lastRow, other.lastRow);
}

std::unique_ptr<MyMap> MyMap::create(int tileRows, int tileColumns, Size tile,
                                     const std::shared_ptr<Node>& worldLayer) {
    return std::make_unique<MyMap>(tileRows, tileColumns, tile, worldLayer);
}

// Rounds up, so that left-over tiles still get a bucket: 12 rows make (12 + 4) / 5 = 3. Members
// are initialized in the order of their declarations, so the counts must stay declared before
// `pictures`, and `pictures` before `walls`.
MyMap::MyMap(int tileRows, int tileColumns, Size tile, const std::shared_ptr<Node>& worldLayer)
    : rows((tileRows + kBucketTiles - 1) / kBucketTiles),
      columns((tileColumns + kBucketTiles - 1) / kBucketTiles),
      bucketSize{tile.width * kBucketTiles, tile.height * kBucketTiles},
      layer(worldLayer),
      pictures(static_cast<std::size_t>(rows) * columns),
      walls(pictures.size()) {}

MyMap::Span MyMap::getRect(const Rect& area) const {
    return {.firstColumn = std::max(static_cast<int>(area.left() / bucketSize.width), 0),
            .lastColumn = std::min(static_cast<int>(area.right() / bucketSize.width), columns - 1),
            .firstRow = std::max(static_cast<int>(area.bottom() / bucketSize.height), 0),
            .lastRow = std::min(static_cast<int>(area.top() / bucketSize.height), rows - 1)};
}

template <class Object>
void MyMap::insert(Buckets<Object>& buckets, const Entry<Object>& entry) {
    for (int column = entry.span.firstColumn; column <= entry.span.lastColumn; ++column) {
        for (int row = entry.span.firstRow; row <= entry.span.lastRow; ++row) {
            // With 3 rows, column 2 and row 1 give index 7. An empty span runs neither loop, so
            // its object is entered nowhere.
            buckets[column * rows + row].push_back(entry);
        }
    }
}

template <class Object, class Visit>
void MyMap::forEach(const Buckets<Object>& buckets, const Span& span, Visit visit) const {
    for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
        for (int row = span.firstRow; row <= span.lastRow; ++row) {
            for (const Entry<Object>& entry : buckets[column * rows + row]) {
                // An object over columns 1 to 3, asked for over 2 to 4, lies in two visited
                // columns and is reported in max(2, 1) = 2 alone.
                const bool isFirstSighting = column == std::max(span.firstColumn, entry.span.firstColumn) &&
                                             row == std::max(span.firstRow, entry.span.firstRow);
                if (isFirstSighting && !visit(entry)) return;
            }
        }
    }
}

void MyMap::addObject(const std::shared_ptr<Collision>& wall) {
    insert(walls, {wall, getRect(wall->getRect())});
}

void MyMap::addObject(const std::shared_ptr<Node>& picture, const Rect& area) {
    insert(pictures, {picture, getRect(area)});
    // Otherwise an unchanged view would return early from showRect and the new picture would stay
    // unattached.
    shownSpan.reset();
}

void MyMap::showRect(Vec2 viewOrigin) {
    const Span view = getRect({viewOrigin.x, viewOrigin.y, kScreenWidth, kScreenHeight});
    if (view == shownSpan) return;
    shownSpan = view;

    for (const Entry<Node>& entry : shown) {
        // Pictures that both views share stay attached.
        if (!entry.span.overlaps(view)) entry.object->removeFromParent(Cleanup::Keep);
    }
    shown.clear();
    forEach(pictures, view, [this, world = layer.lock()](const Entry<Node>& entry) {
        if (world && !entry.object->parent()) world->add(entry.object);
        shown.push_back(entry);
        return true;
    });
}

std::vector<Collision*> MyMap::getCollisions(const Rect& area, bool firstOnly) const {
    std::vector<Collision*> found;
    forEach(walls, getRect(area), [&](const Entry<Collision>& entry) {
        // Sharing a bucket is only a rough match. The exact test uses the wall's present rectangle
        // and state.
        if (entry.object->isActive && entry.object->getRect().intersects(area)) found.push_back(entry.object.get());
        return !firstOnly || found.empty();
    });
    return found;
}

Collision* MyMap::getCollisionBullet(Vec2 point) const {
    const std::vector<Collision*> found = getCollisions({point.x, point.y, 0, 0}, true);
    return found.empty() ? nullptr : found.front();
}
