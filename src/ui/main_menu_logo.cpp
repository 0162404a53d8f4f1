/*
 * Picks the logo's sprite and switches the particles once, at start; without boss stats the
 * regular sprite is used.
 */
#include "ui/main_menu_logo.h"

namespace cd {

void MainMenuLogo::OnStart() {
    const bool finished = wizzardBossStats && wizzardBossStats->IsDefeated();
    if (particles) particles->SetActive(finished);
    if (logoImg) logoImg->sprite = finished ? finishedSprite : regularSprite;
}

}  // namespace cd
