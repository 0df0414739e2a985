// The points a finger goes through in one move, kept inside the move itself: asking the players
// what the next move is happens every frame the hint hand waits for a child, and a move must
// cost no heap allocation. The longest move (a rub over the grater, two turns of a crank) has
// well under kCapacity points; a point past it is refused and the path keeps what it has.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/Engine.h"

namespace pw::autoplay {

class Path {
public:
    static constexpr std::size_t kCapacity = 256;

    Path() = default;
    Path(std::initializer_list<Vec2> points) {
        for (Vec2 p : points) push_back(p);
    }

    // False, keeping the path as it was, when it is full.
    bool push_back(Vec2 p) {
        if (size_ == kCapacity) return false;
        points_[size_++] = p;
        return true;
    }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Vec2& operator[](std::size_t i) const { return points_[i]; }
    const Vec2& front() const { return points_[0]; }
    const Vec2& back() const { return points_[size_ - 1]; }
    const Vec2* begin() const { return points_.data(); }
    const Vec2* end() const { return points_.data() + size_; }

private:
    std::array<Vec2, kCapacity> points_{};
    std::size_t size_ = 0;
};

}  // namespace pw::autoplay
