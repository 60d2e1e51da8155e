#pragma once

#include "hiscores/hiscoretable.h"

#include <QString>

#include <string>

namespace tubix {

// The three hiscore dialogs, shown modally by the main window. Names and times are UTF-8.
class HiscoreDialogs {
  public:
    virtual ~HiscoreDialogs() = default;

    // The name dialog with its field pre-filled and the time shown; returns the field's text
    // however the dialog was closed.
    virtual std::string AskName(const std::string& defaultName, const std::string& time) = 0;
    // The hiscore list under its caption, showing the table's entries; the entry in row
    // `newEntry` is the one just added, or there is none (-1).
    virtual void ShowHiscoreList(const QString& caption, const HiscoreTable& table,
                                 int newEntry) = 0;
    // The "Too bad!" dialog showing the time.
    virtual void ShowTooBad(const std::string& time) = 0;
};

// The hiscore list command: shows the table of the current board size. After a win the list
// also gets the row of the entry just added.
void mgHiscoresClick(HiscoreTable& table, HiscoreDialogs& dialogs, int newEntry = -1);

// The hiscore steps at the end of a won game: a qualifying time asks for the name, enters it
// and shows the list; any other gets the "Too bad!" dialog. Errors pass on uncaught, ending the
// steps where they arise.
void RunHiscoreSteps(const std::string& finalTime, HiscoreTable& table, HiscoreDialogs& dialogs);

} // namespace tubix
