#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tubix {

// The board size and the two full tables that the interrupted-save test saves in turn.
inline constexpr int SaveLoopWidth = 8;
inline constexpr int SaveLoopHeight = 8;

inline std::vector<std::string> SaveVersion(int version) {
    std::vector<std::string> entries;
    for (int i = 0; i < 50; ++i) {
        char time[32];
        std::snprintf(time, sizeof time, "00:%02d:%02d.%02d", version * 2 + i / 30, i * 2 % 60, i);
        entries.push_back(std::string(time) + "   Version " + std::to_string(version) + " player " +
                          std::to_string(i));
    }
    return entries;
}

} // namespace tubix
