#pragma once
// The game's items of the process-wide state (listed with their reasons in
// platform/process_state.h), handed to the engine so the test harness can put them back.
namespace cd::content {

void KeepProcessState();

}  // namespace cd::content
