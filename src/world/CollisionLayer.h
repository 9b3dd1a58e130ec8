#pragma once
// One pixel-resolution collision layer: 768 rows by 1280 columns of object IDs, 0 when empty.
// Mapped straight from the kernel: its pages arrive zeroed and are committed only when touched, so
// the margin around the stage costs nothing and a scene load never pays for clearing 3.9 MB.
// (calloc would do the same only while malloc's adaptive mmap threshold stays below the size.)

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <new>

class CollisionLayer {
public:
    static constexpr int ROWS = 768;     // MAP_HIT_HEIGHT
    static constexpr int COLUMNS = 1280; // MAP_HIT_WIDTH
    static constexpr std::size_t BYTES = static_cast<std::size_t>(ROWS) * COLUMNS * sizeof(std::int32_t);

    CollisionLayer() {
        void* p = mmap(nullptr, BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            throw std::bad_alloc();
        }
        cells = static_cast<std::int32_t*>(p);
    }
    ~CollisionLayer() { munmap(cells, BYTES); }
    CollisionLayer(const CollisionLayer&) = delete;
    CollisionLayer& operator=(const CollisionLayer&) = delete;

    std::int32_t& operator()(int row, int column) { return cells[static_cast<std::size_t>(row) * COLUMNS + column]; }
    std::int32_t operator()(int row, int column) const {
        return cells[static_cast<std::size_t>(row) * COLUMNS + column];
    }
    std::int32_t* Row(int row) { return cells + static_cast<std::size_t>(row) * COLUMNS; }
    const std::int32_t* Row(int row) const { return cells + static_cast<std::size_t>(row) * COLUMNS; }

private:
    std::int32_t* cells = nullptr;
};
