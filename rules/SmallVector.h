#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

// A list of plain values that holds its first N in place and moves to the heap only past them:
// the rules engine's lists are about a hand (14 cards at most), and a hand is analysed on every
// change of its arrangement. Copies and moves are the members' own.
template <class T, std::size_t N> class SmallVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using value_type = T;
    using const_iterator = const T*;

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const T* data() const { return _heap.empty() ? _inline.data() : _heap.data(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + _size; }
    const T& operator[](std::size_t i) const { return data()[i]; }

    void push_back(const T& value)
    {
        if (_heap.empty()) {
            if (_size < N) {
                _inline[_size++] = value;
                return;
            }
            _heap.reserve(2 * N);
            _heap.assign(_inline.begin(), _inline.end());
        }
        _heap.push_back(value);
        ++_size;
    }

    template <class It> void append(It first, It last)
    {
        for (; first != last; ++first)
            push_back(*first);
    }

    friend bool operator==(const SmallVector& a, const SmallVector& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<T, N> _inline {};
    std::vector<T> _heap; // empty while the values fit in place
    std::size_t _size = 0;
};
