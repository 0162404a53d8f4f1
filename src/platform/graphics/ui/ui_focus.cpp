#include "platform/graphics/ui/ui_focus.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_events.h"
#include "platform/graphics/ui/ui_feedback.h"
#include "platform/graphics/ui/ui_toggle.h"
#include "platform/runtime.h"
#include "platform/time.h"

namespace eng {
namespace {

struct Candidate {
    UIFocusable* widget;
    Rect bounds;  // window pixels
};

// The canvas the focus lives on and the widgets on it that can take the focus, in tree order.
struct Layer {
    Canvas* canvas = nullptr;
    std::vector<Candidate> widgets;

    const Candidate* Find(const UIFocusable* w) const {
        for (const Candidate& c : widgets)
            if (c.widget == w) return &c;
        return nullptr;
    }
};

// What pressed the focused widget: a key, or a button of one pad (by device id, which stays
// put when another pad goes away).
struct Source {
    bool pad;
    int device;
    int code;
    bool operator==(const Source&) const = default;
};

struct Press {
    Source source;
    Handle<UIFocusable> widget;
    Handle<IPointerClickHandler> click;  // the handler the press went to, as a finger's would
};

// An arrow or d-pad direction held down: it repeats after a pause, as text cursors do.
struct Hold {
    Source source;
    FocusDirection dir;
    float nextMove;  // real seconds
};
constexpr float kRepeatDelay = 0.4f, kRepeatInterval = 0.1f;

struct State {
    Handle<UIFocusable> focused;
    // The player steers by focus: a widget has it, or had it until it went away, so the next
    // screen's default takes it at once.
    bool engaged = false;
    Handle<UIFocusable> pending;  // asked for by Set before it could take the focus
    // The focus each canvas held when a window above took it, to give back when it closes.
    std::vector<std::pair<Handle<Canvas>, Handle<UIFocusable>>> remembered;
    std::optional<Press> press;
    std::optional<Hold> hold;
    bool suspended = false;
};

State& S() {
    static State state;
    return state;
}

bool Interactable(const Entity& e) {
    if (auto* b = e.GetComponent<UIButton>()) return b->IsActiveAndEnabled() && b->IsInteractable();
    if (auto* t = e.GetComponent<UIToggle>()) return t->IsActiveAndEnabled() && t->IsInteractable();
    return UIGroup::AllowsInteraction(e);
}

std::vector<Candidate> CandidatesOn(const Canvas& canvas) {
    std::vector<Candidate> out;
    ui::Walk(canvas, [&](const ui::Visit& v) {
        // Faded out, or under a group letting pointers through: a finger could not use it.
        if (!v.blocking || v.alpha <= 0) return;
        auto* w = v.entity.GetComponent<UIFocusable>();
        if (!w || !w->IsActiveAndEnabled() || !Interactable(v.entity)) return;
        Rect bounds = ui::ScreenBounds(v.node);
        if (bounds.w > 0 && bounds.h > 0) out.push_back({w, bounds});
    });
    return out;
}

Canvas* CanvasOf(const UIFocusable& w) {
    return w.entity().GetComponentInParent<Canvas>();
}

Layer LayerOf(Canvas* canvas) {
    if (!canvas || !canvas->IsActiveAndEnabled()) return {};
    return {canvas, CandidatesOn(*canvas)};
}

Layer TopLayer() {
    if (!Runtime::Exists()) return {};
    std::vector<Canvas*> canvases = Canvas::InDrawOrder(Runtime::Current().scene());
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Layer layer = LayerOf(*it);
        if (!layer.widgets.empty()) return layer;
    }
    return {};
}

// Whether canvas `a` is drawn over canvas `b`.
bool DrawsAbove(Canvas* a, Canvas* b) {
    if (!Runtime::Exists() || !a || !b || a == b) return false;
    const std::vector<Canvas*> order = Canvas::InDrawOrder(Runtime::Current().scene());
    const auto at = [&](Canvas* c) { return std::find(order.begin(), order.end(), c); };
    return at(a) > at(b) && at(a) != order.end();
}

bool CanTakeFocus(UIFocusable* w) {
    return w && LayerOf(CanvasOf(*w)).Find(w);
}

void Focus(UIFocusable* w) {
    S().focused = w;
    if (w) S().engaged = true;
}

void Remember(UIFocusable& w) {
    auto& list = S().remembered;
    Canvas* canvas = CanvasOf(w);
    std::erase_if(list, [&](const auto& e) { return !e.first || e.first == canvas; });
    list.emplace_back(canvas, &w);
}

// Focuses a widget asked for by name; a window taking the focus so from the canvas below
// leaves it remembered there, as a window that takes it on its own does.
void FocusOver(UIFocusable* w) {
    UIFocusable* cur = S().focused.Get();
    if (cur && cur != w && CanvasOf(*cur) != CanvasOf(*w) && CanTakeFocus(cur)) Remember(*cur);
    Focus(w);
}

// The widget the focus goes to when it arrives on a layer: what it held before a window
// covered it, else its default, else its first widget.
UIFocusable* Arrival(const Layer& layer) {
    auto& list = S().remembered;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first != layer.canvas) continue;
        UIFocusable* back = it->second.Get();
        list.erase(it);
        if (layer.Find(back)) return back;
        break;
    }
    for (const Candidate& c : layer.widgets)
        if (c.widget->isDefault) return c.widget;
    return layer.widgets.empty() ? nullptr : layer.widgets.front().widget;
}

UIFocusable* ExplicitNeighbour(const UIFocusable& w, FocusDirection dir) {
    switch (dir) {
        case FocusDirection::Up:
            return w.up.Get();
        case FocusDirection::Down:
            return w.down.Get();
        case FocusDirection::Left:
            return w.left.Get();
        case FocusDirection::Right:
            break;
    }
    return w.right.Get();
}

// Keeps the focus on the top layer: a window opened on top takes it (the canvas below
// remembers it), a closed window or a widget gone away hands it to what is there now.
void Follow() {
    State& s = S();
    if (!s.engaged || !Runtime::Exists()) return;
    Layer layer = TopLayer();
    if (UIFocusable* p = s.pending.Get(); p && layer.Find(p)) {
        s.pending.Reset();
        FocusOver(p);
        return;
    }
    UIFocusable* cur = s.focused.Get();
    if (cur && layer.Find(cur)) return;
    if (cur && CanTakeFocus(cur)) Remember(*cur);  // covered by a window: given back later
    s.focused = layer.canvas ? Arrival(layer) : nullptr;
}

// The focused widget on the top layer, or null after showing the focus there: the first press
// of a player who was not steering by focus only shows where it is.
const Candidate* FocusedOrShow(const Layer& layer) {
    if (const Candidate* c = layer.Find(S().focused.Get())) return c;
    if (layer.canvas) Focus(Arrival(layer));
    return nullptr;
}

PointerEventData PressData(Entity& widget) {
    Vec2 centre = ui::ScreenBounds(ui::NodeOf(widget)).Center();
    return {kFocusFinger, centre, {}, centre, &widget};
}

void SubmitDown(Source source) {
    if (S().press) return;  // one press at a time, as one finger
    Follow();
    Layer layer = TopLayer();
    const Candidate* c = FocusedOrShow(layer);
    if (!c) return;
    Entity& e = c->widget->entity();
    S().press = Press{source, c->widget, UIEvents::FindHandler<IPointerClickHandler>(&e)};
    if (auto* h = UIEvents::FindHandler<IPointerDownHandler>(&e)) h->OnPointerDown(PressData(e));
}

void SubmitUp(Source source) {
    if (!S().press || S().press->source != source) return;
    Follow();
    Press press = *std::exchange(S().press, std::nullopt);
    UIFocusable* w = press.widget.Get();
    if (!w) return;
    Entity& e = w->entity();
    PointerEventData data = PressData(e);
    if (auto* h = UIEvents::FindHandler<IPointerUpHandler>(&e)) h->OnPointerUp(data);
    // Clicked only if the focus stayed on it, as a finger must lift over what it pressed; the
    // up handler may have locked or hidden it.
    IPointerClickHandler* click = press.click.Get();
    if (!click || UIEvents::FindHandler<IPointerClickHandler>(&e) != click) return;
    if (S().focused == w) click->OnPointerClick(data);
}

ICancelHandler* CancelHandlerOn(const Canvas& canvas) {
    ICancelHandler* found = nullptr;
    ui::Walk(canvas, [&](const ui::Visit& v) {
        for (auto& c : v.entity.components())
            if (auto* h = dynamic_cast<ICancelHandler*>(c.get());
                h && !found && c->IsActiveAndEnabled() && h->WantsCancel())
                found = h;
    });
    return found;
}

// The keys and pad buttons that steer, in FocusDirection order.
constexpr Key kArrows[] = {Key::Up, Key::Down, Key::Left, Key::Right};
constexpr GamepadButton kDpad[] = {GamepadButton::DpadUp, GamepadButton::DpadDown,
                                   GamepadButton::DpadLeft, GamepadButton::DpadRight};

template <class Input>
std::optional<FocusDirection> DirectionOf(Input input, const Input (&byDirection)[4]) {
    for (int i = 0; i < 4; ++i)
        if (byDirection[i] == input) return static_cast<FocusDirection>(i);
    return std::nullopt;
}

// A direction pressed moves at once and then repeats while held; the last one pressed wins.
void Steer(Source source, FocusDirection dir, bool down) {
    auto& hold = S().hold;
    if (down) {
        hold = Hold{source, dir, Time::unscaledTime + kRepeatDelay};
        UIFocus::Move(dir);
    } else if (hold && hold->source == source) {
        hold.reset();
    }
}

}  // namespace

namespace UIFocus {

UIFocusable* Current() {
    return S().focused.Get();
}

void Set(UIFocusable* widget) {
    if (!widget) {
        S().pending.Reset();
        return;
    }
    S().engaged = true;
    // A window still opening above keeps its claim; this widget waits under it.
    if (UIFocusable* waiting = S().pending.Get();
        waiting && waiting != widget && DrawsAbove(CanvasOf(*waiting), CanvasOf(*widget))) {
        Remember(*widget);
        return;
    }
    S().pending.Reset();
    if (!CanTakeFocus(widget)) {
        S().pending = widget;
        return;
    }
    // Under a window already open, it waits for the window to close, as a focus the window
    // took from that canvas does.
    if (const Layer top = TopLayer(); top.canvas && top.canvas != CanvasOf(*widget)) {
        Remember(*widget);
        return;
    }
    FocusOver(widget);
}

void Clear() {
    S().focused.Reset();
    S().pending.Reset();
    S().engaged = false;
}

void Move(FocusDirection dir) {
    Follow();
    Layer layer = TopLayer();
    const Candidate* from = FocusedOrShow(layer);
    if (!from) return;
    UIFocusable* next = ExplicitNeighbour(*from->widget, dir);
    if (!layer.Find(next)) {
        std::vector<Rect> bounds;
        for (const Candidate& c : layer.widgets) bounds.push_back(c.bounds);
        const int i = FindFocusNeighbour(from->bounds, bounds, dir);
        next = i >= 0 ? layer.widgets[i].widget : nullptr;
    }
    if (!next || next == from->widget) return;
    Focus(next);
    UIFeedback::FocusMoved();
}

void Back() {
    Follow();
    ICancelHandler* handler = nullptr;
    if (UIFocusable* w = Current()) handler = UIEvents::FindHandler<ICancelHandler>(&w->entity());
    if (!handler && Runtime::Exists()) {
        std::vector<Canvas*> canvases = Canvas::InDrawOrder(Runtime::Current().scene());
        for (auto it = canvases.rbegin(); it != canvases.rend() && !handler; ++it)
            handler = CancelHandlerOn(**it);
    }
    if (handler) handler->OnCancel();
}

void Suspend(bool suspended) {
    S().suspended = suspended;
    S().press.reset();
    S().hold.reset();
}

void HandleKey(Key key, bool down) {
    if (!Runtime::Exists() || S().suspended) return;
    const Source source{false, 0, static_cast<int>(key)};
    // The keypad's Enter arrives as Enter: the backend reads both as one key.
    if (auto dir = DirectionOf(key, kArrows))
        Steer(source, *dir, down);
    else if (key == Key::Enter || key == Key::Space)
        down ? SubmitDown(source) : SubmitUp(source);
    else if (key == Key::Escape && down)
        Back();
}

void HandlePadButton(int pad, GamepadButton button, bool down) {
    if (!Runtime::Exists() || S().suspended) return;
    const Source source{true, Gamepads::DeviceId(pad), static_cast<int>(button)};
    if (auto dir = DirectionOf(button, kDpad))
        Steer(source, *dir, down);
    else if (button == GamepadButton::South)
        down ? SubmitDown(source) : SubmitUp(source);
    else if (button == GamepadButton::East && down)
        Back();
}

void FocusPressed(Entity* hit) {
    auto* w = UIEvents::FindHandler<UIFocusable>(hit);
    if (CanTakeFocus(w)) Focus(w);
}

void Update() {
    Follow();
    auto& hold = S().hold;
    if (!hold || Time::unscaledTime < hold->nextMove) return;
    // One step a frame at most, however long the frame was.
    hold->nextMove = std::max(hold->nextMove + kRepeatInterval, Time::unscaledTime);
    Move(hold->dir);
}

void Reset() {
    S() = State{};
}

}  // namespace UIFocus
}  // namespace eng
