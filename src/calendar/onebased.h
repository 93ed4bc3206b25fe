#pragma once
// Fixed arrays addressed from 1, as the calendar values are numbered (cells
// 1 to 38, months 1 to 12, day rows 1 to 37). Reads outside the range give
// the default value and writes there do nothing, so a stray month or cell
// number never reaches past the storage.

#include <array>

namespace orl::calendar {

template <typename T, int N>
class OneBased {
public:
    static constexpr int size = N;

    static bool inRange(int i) { return i >= 1 && i <= N; }

    T get(int i) const { return inRange(i) ? items_[i - 1] : T{}; }
    void set(int i, const T& value)
    {
        if (inRange(i))
            items_[i - 1] = value;
    }
    void fill(const T& value) { items_.fill(value); }

    bool operator==(const OneBased&) const = default;

private:
    std::array<T, N> items_{};
};

// Rows 1..R by columns 1..C, guarded the same way.
template <typename T, int R, int C>
class OneBased2D {
public:
    static constexpr int rows = R;
    static constexpr int columns = C;

    static bool inRange(int row, int column)
    {
        return row >= 1 && row <= R && column >= 1 && column <= C;
    }

    T get(int row, int column) const { return inRange(row, column) ? items_[index(row, column)] : T{}; }
    void set(int row, int column, const T& value)
    {
        if (inRange(row, column))
            items_[index(row, column)] = value;
    }
    void fill(const T& value) { items_.fill(value); }

    bool operator==(const OneBased2D&) const = default;

private:
    static int index(int row, int column) { return (row - 1) * C + (column - 1); }
    std::array<T, R * C> items_{};
};

}  // namespace orl::calendar
