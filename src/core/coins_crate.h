#pragma once
// The coins crate's global event: raised with the side of the fighter that broke a coins
// crate. The crate's behaviour itself comes with the crates.
#include "core/side.h"
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class CoinsCrate : public eng::Component {
public:
    static inline eng::Event<Side> coinsCrateDestroyedEvent;
};

}  // namespace cd
