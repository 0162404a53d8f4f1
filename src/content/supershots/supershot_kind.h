#pragma once
// A supershot kind's template: the Supershot with its icon, beside the effect component that
// `setUp` authors.
#include <string>

#include "supershots/supershot.h"
#include "supershots/supershot_variable.h"

namespace cd::content {

template <class Effect>
SupershotTemplate SupershotKind(std::string name, const eng::Sprite* icon, void (*setUp)(Effect&)) {
    SupershotTemplate s;
    s.name = std::move(name);
    s.iconSprite = icon;
    s.build = [icon, setUp](eng::Entity& e) {
        e.AddComponent<Supershot>().iconSprite = icon;
        setUp(e.AddComponent<Effect>());
    };
    return s;
}

}  // namespace cd::content
