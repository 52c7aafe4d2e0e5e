#pragma once

#include "rules/CardCode.h"
#include "rules/SmallVector.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

// One analysed group: its cards, in the caller's order, as a view into the AnalyzeResult that
// holds them (valid while that result lives), and its validity code (MeldCode).
struct CardsPack {
    std::span<const int> cards;
    int code = MeldCode::Invalid;
};

// The groups of an analysed hand in input order, their cards copied once into one list held in
// place (a hand has 14 cards at most; more spill to the heap).
class AnalyzedPacks {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CardsPack;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CardsPack;

        Iterator() = default;
        Iterator(const AnalyzedPacks* packs, std::size_t index)
            : _packs(packs)
            , _index(index)
        {
        }
        CardsPack operator*() const { return (*_packs)[_index]; }
        Iterator& operator++()
        {
            ++_index;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++_index;
            return before;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        const AnalyzedPacks* _packs = nullptr;
        std::size_t _index = 0;
    };

    std::size_t size() const { return _groups.size(); }
    bool empty() const { return _groups.empty(); }
    CardsPack operator[](std::size_t i) const
    {
        const Group& group = _groups[i];
        return CardsPack { std::span<const int>(_cards.data() + group.begin, group.size),
            group.code };
    }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size()); }

    void add(const std::vector<int>& cards, int code)
    {
        _groups.push_back(Group { static_cast<std::uint32_t>(_cards.size()),
            static_cast<std::uint32_t>(cards.size()), code });
        _cards.append(cards.begin(), cards.end());
    }

private:
    struct Group {
        std::uint32_t begin;
        std::uint32_t size;
        int code;
    };

    SmallVector<int, 14> _cards;
    SmallVector<Group, 8> _groups;
};

// The analysis of a hand arranged in groups. The four group lists hold indexes into `packs`,
// each in input order.
struct AnalyzeResult {
    using GroupIndexes = SmallVector<std::uint32_t, 8>;

    AnalyzedPacks packs; // one per input group, in input order
    GroupIndexes pure;
    GroupIndexes seq;
    GroupIndexes set;
    GroupIndexes invalid; // codes 0 and 4
    int point = 0; // penalty points, 0-80
};
