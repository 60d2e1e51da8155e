#include "hiscores/hiscoreflow.h"

#include "core/board.h"
#include "hiscores/hiscores.h"
#include "settings/registryio.h"

namespace tubix {

void mgHiscoresClick(HiscoreTable& table, HiscoreDialogs& dialogs) {
    const QString caption = QString::asprintf("Best times for %d x %d.", MapWidth, MapHeight);
    LoadHiscores(table);
    dialogs.ShowHiscoreList(caption, table);
}

void RunHiscoreSteps(const std::string& finalTime, HiscoreTable& table, HiscoreDialogs& dialogs) {
    if (!QualifiesForHiscore(table, finalTime)) {
        dialogs.ShowTooBad(finalTime);
        return;
    }
    const QString defaultName =
        ReadRegString(SettingsKey, QStringLiteral("DefaultName"), QStringLiteral("Player"));
    const std::string name = dialogs.AskName(defaultName.toUtf8().toStdString(), finalTime);
    AddHiscore(table, finalTime, name);
    mgHiscoresClick(table, dialogs);
}

} // namespace tubix
