/*
 * Gives the benchmarks a GameHost to pass to SetGameHost. Each callback returns at once, with a
 * fixed answer wherever one is asked. KeepingHost in the keep-up bench derives from it and
 * overrides only GameChanged.
 */
#pragma once

#include "core/game.h"

namespace tubix {

// A host that does nothing, so that only the core's own work is measured.
class IdleHost : public GameHost {
  public:
    void SetClockText(const std::string&) override {}
    void ClockRunningChanged(bool) override {}
    bool MarksShown() override { return false; }
    void SetMarksShown(bool) override {}
    void DrawMap() override {}
    void NewBoardStarted() override {}
    void DrawTile(int, int, int) override {}
    void FitDisplay(int, int) override {}
    bool SwitchMouseButtons() override { return false; }
    bool PlaySounds() override { return false; }
    void PlayClickSound() override {}
    // Tiles of 32 pixels, which match the 49 * 32 + 5 that the rotating-click bench clicks at on
    // the 50 x 50 board.
    int TileWidth() override { return 32; }
    int TileHeight() override { return 32; }
    void WriteRegInteger(const std::string&, int) override {}
    void RunHiscoreFlow(const std::string&) override {}
    TimeOfDay CurrentTimeOfDay() override { return {12, 0, 0, 0}; }
    void GameChanged() override {}
};

} // namespace tubix
