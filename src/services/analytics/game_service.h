#pragma once
// The game's one analytics service for the process (GameAnalytics in the home of the stored
// settings, made at the first install after they are opened), posting to the collector the
// build names, or $CRATE_DUEL_ANALYTICS_URL when that is set.
namespace cd {

// Installs it unless another service (a test's recorder) is installed already.
void InstallGameAnalytics();
// At exit: writes what is pending; what is not posted stays queued for the next run.
void StopGameAnalytics();

}  // namespace cd
