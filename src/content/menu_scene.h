#pragma once
// The main menu scene: the title, the set-up screens and the windows over them.
namespace cd {

void RegisterMenuScene();

}  // namespace cd
