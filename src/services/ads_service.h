#pragma once
// The rewarded-video advertising service as the game sees it. The game initialises it once,
// asks whether a placement is ready, shows one and hears the outcome through its listeners. On
// the desktop a local service plays the game's own card; a phone build installs a network's
// SDK behind the same interface, and no game code knows which one it talks to.
#include <string>
#include <string_view>

namespace cd {

// The outcome of a shown advert, numbered as the networks number it.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
std::string_view ToString(ShowResult result);

class IAdsListener {
  public:
    virtual ~IAdsListener() = default;
    virtual void OnAdsReady(std::string_view placement) = 0;
    virtual void OnAdsDidFinish(std::string_view placement, ShowResult result) = 0;
    virtual void OnAdsDidError(std::string_view message) = 0;
    virtual void OnAdsDidStart(std::string_view placement) = 0;
};

class IAdsService {
  public:
    virtual ~IAdsService() = default;
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    virtual void Show(std::string_view placement) = 0;
    virtual void AddListener(IAdsListener& listener) = 0;
    virtual void RemoveListener(IAdsListener& listener) = 0;
    // How the analytics reports name the network.
    virtual std::string NetworkName() const = 0;
};

namespace Ads {
// Replaces the service; returns the one before (nullptr when none was installed). With none
// installed no advert is ever ready.
IAdsService* Install(IAdsService* service);
IAdsService* Service();
}  // namespace Ads

}  // namespace cd
