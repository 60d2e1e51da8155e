#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace tubix {

// The hiscore table of one board size: a list of byte strings, kept in ascending byte order
// (bytes compared unsigned) while sorted mode is on, which it is unless switched off. The
// hiscore dialog's list shows it. Indices count from 0 and must lie inside the list.
class HiscoreTable {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Get(int index) const;
    const std::vector<std::string>& Items() const { return items_; }

    // The new text stays at the index, also in sorted mode.
    void Replace(int index, std::string text);
    // The strings behind it move up by one.
    void Delete(int index);
    // In sorted mode the text goes to its place in ascending order, behind any equal text;
    // otherwise to the end. Returns its index.
    int Add(std::string text);
    void Clear() { items_.clear(); }

    bool Sorted() const { return sorted_; }
    // Switching sorted mode on sorts the whole list.
    void SetSorted(bool sorted);

    // Clears the list and adds every line of the file. On a file error the list is unchanged.
    void FillFromFile(const QString& path);
    // Writes all strings as lines in list order.
    void WriteToFile(const QString& path) const;

  private:
    std::size_t CheckedIndex(int index) const;

    std::vector<std::string> items_;
    bool sorted_ = true;
};

} // namespace tubix
