#pragma once
// One pixel-resolution collision layer: 768 rows by 1280 columns of object IDs, 0 when empty.
// calloc'd so the untouched pages (most of the margin around the stage) are never committed.

#include <cstdint>
#include <cstdlib>
#include <memory>

class CollisionLayer {
public:
    static constexpr int ROWS = 768;    // MAP_HIT_HEIGHT
    static constexpr int COLUMNS = 1280; // MAP_HIT_WIDTH

    CollisionLayer()
        : cells(static_cast<std::int32_t*>(std::calloc(static_cast<std::size_t>(ROWS) * COLUMNS, sizeof(std::int32_t)))) {
        if (!cells) {
            throw std::bad_alloc();
        }
    }

    std::int32_t& operator()(int row, int column) { return cells.get()[static_cast<std::size_t>(row) * COLUMNS + column]; }
    std::int32_t operator()(int row, int column) const {
        return cells.get()[static_cast<std::size_t>(row) * COLUMNS + column];
    }
    std::int32_t* Row(int row) { return cells.get() + static_cast<std::size_t>(row) * COLUMNS; }
    const std::int32_t* Row(int row) const { return cells.get() + static_cast<std::size_t>(row) * COLUMNS; }

private:
    struct Free {
        void operator()(std::int32_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::int32_t[], Free> cells;
};
