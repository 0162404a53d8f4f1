/*
 * Fills the analytics slot with a do-nothing service if it is empty.
 */
#include "services/silent_analytics.h"

namespace cd {

void InstallGameAnalytics() {
    // Static, so the pointer handed over stays valid after this returns.
    static SilentAnalytics silent;
    if (!Analytics::Installed()) Analytics::Install(&silent);
}

}  // namespace cd
