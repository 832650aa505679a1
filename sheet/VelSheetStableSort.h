#pragma once

// A stable merge sort for the grid's orderings. Every loop is bounded by
// positions, never by what a comparison answered, so a comparison that is not
// a strict weak order (a caller's sort callback that answers at random, a NaN
// amount) still ends after O(n log n) comparisons with a permutation of the
// input; the standard sorts give no such promise.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velsheet
{
// Runs this long are sorted by insertion before the merging starts.
constexpr std::size_t kInsertionRun = 24;

template <class T, class TLess>
void InsertionSortRun(T* items, std::size_t count, TLess& less)
{
    for (std::size_t i = 1; i < count; ++i) {
        const T item = items[i];
        std::size_t j = i;
        while (j > 0 && less(item, items[j - 1])) {
            items[j] = items[j - 1];
            --j;
        }
        items[j] = item;
    }
}

// Merges the sorted runs [0, middle) and [middle, count) of `from` into `to`;
// on equal items the left run goes first.
template <class T, class TLess>
void MergeRuns(const T* from, std::size_t middle, std::size_t count, T* to, TLess& less)
{
    std::size_t left = 0;
    std::size_t right = middle;
    std::size_t out = 0;
    if (middle > 0 && middle < count && !less(from[middle], from[middle - 1])) {
        std::copy(from, from + count, to);  // already in order
        return;
    }
    while (left < middle && right < count)
        to[out++] = less(from[right], from[left]) ? from[right++] : from[left++];
    std::copy(from + left, from + middle, to + out);
    out += middle - left;
    std::copy(from + right, from + count, to + out);
}

// Sorts items[0, count) so that less(b, a) is false for every a in front of
// b as far as the comparison is consistent; equal items keep their order.
// `buffer` must hold count items.
template <class T, class TLess>
void StableSort(T* items, std::size_t count, T* buffer, TLess less)
{
    if (count < 2)
        return;
    for (std::size_t start = 0; start < count; start += kInsertionRun)
        InsertionSortRun(items + start, std::min(kInsertionRun, count - start), less);
    if (count <= kInsertionRun)
        return;

    T* from = items;
    T* to = buffer;
    for (std::size_t width = kInsertionRun; width < count; width *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * width) {
            const std::size_t length = std::min(2 * width, count - start);
            MergeRuns(from + start, std::min(width, length), length, to + start, less);
        }
        std::swap(from, to);
    }
    if (from != items)
        std::copy(from, from + count, items);
}

template <class T, class TLess>
void StableSort(std::vector<T>& items, TLess less)
{
    std::vector<T> buffer(items.size());
    StableSort(items.data(), items.size(), buffer.data(), less);
}
}
