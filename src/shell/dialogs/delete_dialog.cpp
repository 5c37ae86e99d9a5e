/*
 * Remembers the slime picked for deletion, deletes it on confirmation and returns to a rebuilt
 * list. OnDeleteSlimeClick has to come first, since OnDeleteOk acts on the element it stored.
 */
#include "shell/dialogs/delete_dialog.h"

#include "engine/scene/object.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/dialogs/toast.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slime_directory.h"
#include "slime/slimer.h"

namespace quelmora {

void DeleteDialog::OnDeleteSlimeClick(const SlimeUIElement& element) {
    doomed = element;
    GetObject().SetActive(true);
    opened.Emit(element);
}

void DeleteDialog::OnDeleteOk() {
    // Stored first, so that the next start never looks for a slime that is gone.
    Settings().SetString(SlimeSwitcher::SLIME_NAME_KEY, DEFAULT_SLIME_NAME);
    Settings().Save();
    // A failed deletion is logged and reported in a toast, and the steps below still run.
    try {
        Slimer::DeleteSlime(doomed);
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        Toast::Instance().ShowNotification("Unable to delete the slime");
    }
    GetObject().SetActive(false);
    // Shown without its veil, the panel still covers the screen while the list is rebuilt.
    BusyPanel::Instance().BusyPanelShow(false);
    BusyPanel::Instance().DelayedHideBusyPanel();
    SlimeDirectory::Instance().CreateSlimeList();
    Screens::Instance().ShowSlimeSelection();
}

}  // namespace quelmora
