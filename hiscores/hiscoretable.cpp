/*
 * Keeps the table's strings in one vector; every indexed access passes through CheckedIndex, which
 * throws std::out_of_range outside 0..Count()-1. Sorted mode only decides where Add inserts, while
 * SetSorted and FillFromFile restore order with a stable sort.
 */
#include "hiscores/hiscoretable.h"

#include "hiscores/hiscorefile.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tubix {

std::size_t HiscoreTable::CheckedIndex(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("Hiscore table index out of range");
    return static_cast<std::size_t>(index);
}

const std::string& HiscoreTable::Get(int index) const {
    return items_[CheckedIndex(index)];
}

void HiscoreTable::Replace(int index, std::string text) {
    items_[CheckedIndex(index)] = std::move(text);
}

void HiscoreTable::Delete(int index) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
}

// upper_bound puts the text behind equal texts: adding "b" to {"a","b","c"} returns 2.
int HiscoreTable::Add(std::string text) {
    // std::string compares its bytes as unsigned values.
    const auto place =
        sorted_ ? std::upper_bound(items_.begin(), items_.end(), text) : items_.end();
    const auto inserted = items_.insert(place, std::move(text));
    return static_cast<int>(inserted - items_.begin());
}

void HiscoreTable::SetSorted(bool sorted) {
    // Sorting only on the switch from off to on lets callers replace texts unsorted, then order
    // them once.
    if (sorted && !sorted_) std::stable_sort(items_.begin(), items_.end());
    sorted_ = sorted;
}

void HiscoreTable::FillFromFile(const QString& path) {
    items_ = ReadTextLines(path);
    // The same order as adding the lines one by one, without quadratic time on a long file.
    if (sorted_) std::stable_sort(items_.begin(), items_.end());
}

void HiscoreTable::WriteToFile(const QString& path) const {
    WriteTextLines(path, items_);
}

} // namespace tubix
