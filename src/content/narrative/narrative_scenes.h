#pragma once
// The two story scenes: "IntroNarrative" before the very first fight and "OutroNarrative"
// after the last boss.
namespace cd {

void RegisterIntroNarrative();
void RegisterOutroNarrative();

}  // namespace cd
