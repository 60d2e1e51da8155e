#include "hiscores/hiscoreflow.h"

#include "core/board.h"
#include "hiscores/hiscores.h"
#include "settings/registryio.h"

namespace tubix {

void mgHiscoresClick(HiscoreTable& table, HiscoreDialogs& dialogs, int newEntry) {
    const QString caption = QString::asprintf("Best times for %d x %d.", MapWidth, MapHeight);
    LoadHiscores(table);
    // The list is loaded from the file just saved, so the new entry is in the row it was saved
    // in.
    dialogs.ShowHiscoreList(caption, table, newEntry < table.Count() ? newEntry : -1);
}

void RunHiscoreSteps(const std::string& finalTime, HiscoreTable& table, HiscoreDialogs& dialogs) {
    if (!QualifiesForHiscore(table, finalTime)) {
        dialogs.ShowTooBad(finalTime);
        return;
    }
    const QString defaultName =
        ReadRegString(SettingsKey, QStringLiteral("DefaultName"), QStringLiteral("Player"));
    const std::string name = dialogs.AskName(defaultName.toUtf8().toStdString(), finalTime);
    const int newEntry = AddHiscore(table, finalTime, name);
    mgHiscoresClick(table, dialogs, newEntry);
}

} // namespace tubix
