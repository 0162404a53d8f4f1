#pragma once
// "ConsentScene": the privacy policy to accept before anything else, on the menu's backdrop.
namespace cd::content {

void RegisterConsentScene();

}  // namespace cd::content
