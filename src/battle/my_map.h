#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

class Collision;

// The battle map's grid of buckets, each five by five tiles. It shows only the still pictures near the view, and
// finds the walls around a place without looking at the others. What is put in never moves to another bucket.
class MyMap {
public:
    // The buckets under a rectangle, both ends included. Outside the map the first exceeds the last.
    struct Span {
        int firstColumn = 0;
        int lastColumn = 0;
        int firstRow = 0;
        int lastRow = 0;

        bool overlaps(const Span& other) const;
        bool operator==(const Span&) const = default;
    };

    static std::unique_ptr<MyMap> create(int tileRows, int tileColumns, engine::Size tile,
                                         const std::shared_ptr<engine::Node>& worldLayer);

    MyMap(int tileRows, int tileColumns, engine::Size tile, const std::shared_ptr<engine::Node>& worldLayer);

    Span getRect(const engine::Rect& area) const;

    // A wall, over its own rectangle.
    void addObject(const std::shared_ptr<Collision>& wall);
    // A picture, over the area that it covers.
    void addObject(const std::shared_ptr<engine::Node>& picture, const engine::Rect& area);

    // Attaches the pictures under the screen whose lower left corner is there, and detaches those that have left it.
    void showRect(engine::Vec2 viewOrigin);

    // The active walls that meet a rectangle, each once.
    std::vector<Collision*> getCollisions(const engine::Rect& area, bool firstOnly) const;
    // The first active wall at a point, or null.
    Collision* getCollisionBullet(engine::Vec2 point) const;

private:
    static constexpr int kBucketTiles = 5;

    template <class Object>
    struct Entry {
        std::shared_ptr<Object> object;
        Span span;
    };
    // One list for each bucket, column after column.
    template <class Object>
    using Buckets = std::vector<std::vector<Entry<Object>>>;

    template <class Object>
    void insert(Buckets<Object>& buckets, const Entry<Object>& entry);
    // Calls `visit` once for each entry in the span's buckets, until it returns false.
    template <class Object, class Visit>
    void forEach(const Buckets<Object>& buckets, const Span& span, Visit visit) const;

    int rows;
    int columns;
    engine::Size bucketSize;
    std::weak_ptr<engine::Node> layer;
    Buckets<engine::Node> pictures;
    Buckets<Collision> walls;
    std::optional<Span> shownSpan;
    std::vector<Entry<engine::Node>> shown;
};
