/*
 * Plays each layer's state machine forward and writes the resulting poses to entities. Rebind puts
 * the layers in their default states and Intern turns the controller's names into indices, which
 * must be done before transitions or tracks are used. Each Advance then takes transitions, moves
 * clip time, fires the events passed on the way and, once all layers are done, applies their
 * poses. Parameters are shared by the layers. Event handlers run in the middle of this and may
 * call back into the animator, so a per-layer generation number tells the update that its state
 * has been switched.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/time.h"

namespace eng {
namespace {
// Zero-length states chained by end transitions must not spin forever in one update.
constexpr int kMaxSwitchesPerUpdate = 8;
// Frame deltas summed in floats fall a hair short (sixty 1/60 steps make 0.99999): times this
// close count as reached, so an event at the end of a one-second clip fires on frame 60.
constexpr float kReachSlack = 1e-4f;
// CurrentState returns a reference, so the empty name for a layer without a state has to outlive
// the call.
const std::string kNoState;

float ClipLength(const AnimatorState* s) {
    return s && s->clip ? s->clip->Length() : 0.0f;
}
}  // namespace

// --- parameters

int Animator::FindParameter(std::string_view name) const {
    auto it = parameterIds_.find(name);
    return it == parameterIds_.end() ? -1 : it->second;
}
int Animator::ParameterId(std::string_view name) {
    if (int id = FindParameter(name); id >= 0) return id;
    const int id = static_cast<int>(triggers_.size());
    parameterIds_.emplace(std::string(name), id);
    triggers_.push_back(0);
    bools_.push_back(0);
    floats_.push_back(0);
    return id;
}

// Stays set until a transition uses it up, ResetTrigger clears it or Rebind starts afresh.
void Animator::SetTrigger(std::string_view name) {
    triggers_[ParameterId(name)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int id = FindParameter(name); id >= 0) triggers_[id] = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    int id = FindParameter(name);
    return id >= 0 && triggers_[id];
}
void Animator::SetBool(std::string_view name, bool value) {
    bools_[ParameterId(name)] = value;
}
bool Animator::GetBool(std::string_view name) const {
    int id = FindParameter(name);
    return id >= 0 && bools_[id];
}
void Animator::SetFloat(std::string_view name, float value) {
    floats_[ParameterId(name)] = value;
}
float Animator::GetFloat(std::string_view name) const {
    int id = FindParameter(name);
    return id < 0 ? 0.0f : floats_[id];
}

// --- states

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    EnsureLayers();
    int index = layer >= 0 && layer < int(layers_.size()) ? FindState(layer, state) : -1;
    if (index < 0) {
        Log::Warning("Animator on \"" + entity().name + "\" has no state \"" + std::string(state) +
                     "\" on layer " + std::to_string(layer));
        return;
    }
    const AnimatorState& s = controller->layers[layer].states[index];
    Enter(layer, index, normalizedTime * ClipLength(&s));
    ApplyPose(layer);
}

const std::string& Animator::CurrentState(int layer) const {
    const AnimatorState* s = StateOf(layer);
    return s ? s->name : kNoState;
}
bool Animator::IsInState(std::string_view state, int layer) const {
    return StateOf(layer) && CurrentState(layer) == state;
}
float Animator::StateTime(int layer) const {
    return layer >= 0 && layer < int(layers_.size()) ? layers_[layer].time : 0.0f;
}
float Animator::NormalizedTime(int layer) const {
    float len = ClipLength(StateOf(layer));
    return len > 0 ? StateTime(layer) / len : 1.0f;
}

void Animator::BindEvent(std::string name, std::function<void()> fn) {
    bound_[std::move(name)] = std::move(fn);
}

// --- updating

void Animator::OnEnable() {
    // The first enabling has no layers yet, so it binds even when the state is to be kept.
    if (!keepStateOnDisable || layers_.empty()) Rebind();
}

void Animator::OnLateFrame() {
    float dt = unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    // A frozen clock freezes everything, transitions included, as a paused game expects.
    if (dt > 0) Advance(dt);
}

// Triggers are cleared but bools and floats keep their values, so a condition on them may hold
// right after the restart.
void Animator::Rebind() {
    layers_.clear();
    std::fill(triggers_.begin(), triggers_.end(), 0);
    if (!controller) return;
    Intern();
    layers_.resize(controller->layers.size());
    for (int i = 0; i < int(layers_.size()); ++i) {
        const AnimatorLayer& l = controller->layers[i];
        int state =
            l.defaultState.empty() ? (l.states.empty() ? -1 : 0) : FindState(i, l.defaultState);
        if (state >= 0) Enter(i, state, 0);
        ApplyPose(i);
    }
}

void Animator::EnsureLayers() {
    if (controller && layers_.size() != controller->layers.size())
        Rebind();
    else if (controller && interned_ != controller.get())
        Intern();
}

// Must run again for a different controller, since routes_, trackTargets_ and targets_ are indexed
// by its layers, states, transitions and tracks.
void Animator::Intern() {
    interned_ = controller.get();
    const auto& layers = controller->layers;
    routes_.assign(layers.size(), {});
    trackTargets_.assign(layers.size(), {});
    targets_.clear();
    std::map<std::string_view, int> slotOf;
    for (int i = 0; i < int(layers.size()); ++i) {
        for (const Transition& t : layers[i].transitions) {
            Route r;
            if (!t.from.empty()) {
                r.from = FindState(i, t.from);
                // FindState's -1 would read as kAny here, and a misspelt name would then match
                // from any state.
                if (r.from < 0) r.from = Route::kUnknown;
            }
            r.to = FindState(i, t.to);
            for (const Condition& c : t.conditions)
                r.parameters.push_back(ParameterId(c.parameter));
            routes_[i].push_back(std::move(r));
        }
        for (const AnimatorState& state : layers[i].states) {
            std::vector<int>& slots = trackTargets_[i].emplace_back();
            if (!state.clip) continue;
            for (const auto& track : state.clip->tracks) {
                // Tracks with the same path share one slot across states and layers, so one cached
                // entity serves them all.
                auto [it, added] = slotOf.emplace(track->target, int(targets_.size()));
                if (added) targets_.push_back({track->target, {}});
                slots.push_back(it->second);
            }
        }
    }
}

const AnimatorState* Animator::StateOf(int layer) const {
    if (!controller || layer < 0 || layer >= int(layers_.size())) return nullptr;
    int s = layers_[layer].state;
    return s >= 0 ? &controller->layers[layer].states[s] : nullptr;
}

int Animator::FindState(int layer, std::string_view name) const {
    const auto& states = controller->layers[layer].states;
    for (int i = 0; i < int(states.size()); ++i)
        if (states[i].name == name) return i;
    return -1;
}

// The fresh mark makes events at exactly this time due, and the new generation tells an update in
// progress that its state is gone.
void Animator::Enter(int layer, int state, float time) {
    LayerState& l = layers_[layer];
    l.state = state;
    l.time = time;
    l.fresh = true;
    ++l.generation;
}

bool Animator::Leaves(const Route& r, int state) const {
    // From any state, but never into the state it is in; or from the one named state.
    return r.from == Route::kAny ? r.to != state : r.from == state;
}

bool Animator::ConditionsHold(const Transition& t, const Route& r) const {
    for (std::size_t k = 0; k < t.conditions.size(); ++k) {
        const Condition& c = t.conditions[k];
        const int id = r.parameters[k];
        switch (c.kind) {
            case Condition::Kind::Trigger:
                if (!triggers_[id]) return false;
                break;
            case Condition::Kind::IsTrue:
                if (!bools_[id]) return false;
                break;
            case Condition::Kind::IsFalse:
                if (bools_[id]) return false;
                break;
            case Condition::Kind::Greater:
                if (!(floats_[id] > c.threshold)) return false;
                break;
            case Condition::Kind::Less:
                if (!(floats_[id] < c.threshold)) return false;
                break;
        }
    }
    return true;
}

// Called only once a transition is chosen, so one that fails a later condition leaves its triggers
// set. The first layer to use a trigger takes it from the layers after it.
void Animator::ConsumeTriggers(const Transition& t, const Route& r) {
    for (std::size_t k = 0; k < t.conditions.size(); ++k)
        if (t.conditions[k].kind == Condition::Kind::Trigger) triggers_[r.parameters[k]] = 0;
}

int Animator::PickTransition(int layer, bool clipEnded) const {
    const AnimatorLayer& l = controller->layers[layer];
    const int current = layers_[layer].state;
    for (int i = 0; i < int(l.transitions.size()); ++i) {
        const Transition& t = l.transitions[i];
        const Route& r = routes_[layer][i];
        if (!Leaves(r, current) || t.atEnd != clipEnded) continue;
        if (ConditionsHold(t, r)) return i;
    }
    return -1;
}
void Animator::Advance(float seconds) {
    EnsureLayers();
    if (!controller) return;
    for (int i = 0; i < int(layers_.size()); ++i) {
        const AnimatorLayer& layer = controller->layers[i];
        float remaining = seconds * speed;  // animator seconds still to play on this layer
        for (int hop = 0; hop < kMaxSwitchesPerUpdate; ++hop) {
            // Transitions that do not wait for the clip go first and cost no time: the entered
            // state still gets all that remains.
            if (int t = PickTransition(i, false); t >= 0) {
                ConsumeTriggers(layer.transitions[t], routes_[i][t]);
                Enter(i, routes_[i][t].to, 0);
                continue;
            }
            const AnimatorState* state = StateOf(i);
            if (!state) break;
            LayerState& l = layers_[i];
            const float len = ClipLength(state);
            const float from = l.time;
            const float to = from + remaining * state->speed;
            const bool fresh = l.fresh;
            const unsigned generation = l.generation;
            // Cleared before any handler runs, so that a Play from a handler can set it again for
            // the state it enters.
            l.fresh = false;

            // The earliest end transition whose exit point this update reaches.
            int exitIndex = -1;
            float exitAt = 0;
            for (int t = 0; t < int(layer.transitions.size()); ++t) {
                const Transition& tr = layer.transitions[t];
                const Route& route = routes_[i][t];
                if (!tr.atEnd || !Leaves(route, l.state)) continue;
                float at = tr.exitTime * len;
                if (to + kReachSlack >= at && ConditionsHold(tr, route) &&
                    (exitIndex < 0 || at < exitAt)) {
                    exitIndex = t;
                    exitAt = at;
                }
            }
            if (exitIndex >= 0) {
                FireEvents(i, from, exitAt, fresh);
                // A handler may have disabled the animator; the update then stops for the
                // remaining layers too, and no pose is applied.
                if (!IsActiveAndEnabled()) return;
                if (layers_[i].generation != generation) break;  // a handler switched state
                // What is left after the exit point, turned from clip time back into animator
                // seconds. From 0.9 with 0.3 s left at state speed 2, to is 1.5; an exit at 1.0
                // leaves 0.5 / 2 = 0.25 s for the next state. When the exit point lies behind
                // from, only this update's time counts.
                remaining = state->speed > 0
                                ? std::max(0.0f, to - std::max(from, exitAt)) / state->speed
                                : 0;
                ConsumeTriggers(layer.transitions[exitIndex], routes_[i][exitIndex]);
                Enter(i, routes_[i][exitIndex].to, 0);
                continue;
            }
            // The length check keeps the wrapping loop finite: with a clip of length 0, taking len
            // off would never bring end below it.
            if (state->clip && state->clip->loop && len > kReachSlack) {
                // With a length of 1, going from 0.8 to 2.3 plays 0.8 to 1, then 0 to 1, then 0 to
                // 0.3, and 0.3 is stored.
                float end = to;
                float start = from;
                bool inclusive = fresh;
                // Each wrap plays the rest of the loop, then starts it again from 0.
                while (end + kReachSlack >= len) {
                    FireEvents(i, start, len, inclusive);
                    if (!IsActiveAndEnabled()) return;
                    if (layers_[i].generation != generation) break;
                    // Within the slack, end may be a hair under len; the floor keeps that from
                    // becoming a negative time.
                    end = std::max(0.0f, end - len);
                    start = 0;
                    inclusive = true;
                }
                if (layers_[i].generation != generation) break;
                FireEvents(i, start, end, inclusive);
                if (!IsActiveAndEnabled()) return;
                // Indexed anew, not through l, since a handler may have rebuilt layers_; a
                // switched state keeps the time Enter gave it.
                if (layers_[i].generation == generation) layers_[i].time = end;
            } else {
                // Time stops at the clip's end, and later updates start there with the start
                // excluded, so events at the end do not repeat.
                float end = std::min(to, len);
                FireEvents(i, from, end, fresh);
                if (!IsActiveAndEnabled()) return;
                if (layers_[i].generation == generation) layers_[i].time = end;
            }
            break;
        }
    }
    for (int i = 0; i < int(layers_.size()); ++i) ApplyPose(i);
}

// Covers the times after from up to and including to, and from itself as well when inclusiveFrom
// is set. The early break needs the clip's events sorted by time.
void Animator::FireEvents(int layer, float from, float to, bool inclusiveFrom) {
    const AnimatorState* state = StateOf(layer);
    if (!state || !state->clip) return;
    std::shared_ptr<const AnimationClip> clip = state->clip;  // a handler may swap states
    const unsigned generation = layers_[layer].generation;
    for (const AnimationEvent& e : clip->events) {
        if (e.time > to + kReachSlack) break;
        // The last update already fired events up to the slack past its end, so they are skipped
        // here: ending at 0.5, it fired one at 0.50005, and this one, starting at 0.5, must not
        // repeat it.
        if (inclusiveFrom ? e.time < from : e.time <= from + kReachSlack) continue;
        Dispatch(e.name);
        if (!IsActiveAndEnabled() || layers_[layer].generation != generation) return;
    }
}

void Animator::Dispatch(const std::string& name) {
    if (auto it = bound_.find(name); it != bound_.end()) {
        std::function<void()> fn = it->second;  // the handler may rebind
        if (fn) fn();
        return;
    }
    bool handled = false;
    // Each receiver is called before handled is looked at, so the first one that knows the event
    // does not keep it from the rest.
    for (auto* receiver : entity().GetComponents<AnimationEventReceiver>())
        handled = receiver->OnAnimationEvent(name) || handled;
    if (!handled && warned_.insert(name).second)
        Log::Warning("Animation event \"" + name + "\" on \"" + entity().name +
                     "\" has no receiver");
}

void Animator::ApplyPose(int layer) {
    const AnimatorState* state = StateOf(layer);
    if (!state || !state->clip) return;
    const auto& tracks = state->clip->tracks;
    const std::vector<int>& slots = trackTargets_[layer][layers_[layer].state];
    for (std::size_t k = 0; k < tracks.size(); ++k)
        if (Entity* target = Target(slots[k])) tracks[k]->Apply(*target, layers_[layer].time);
}

// Walks the path one child name at a time: arm/hand finds arm under the entity, then hand under
// arm. The result is cached, and searched for anew once it is being destroyed.
Entity* Animator::Target(int slot) {
    TargetSlot& t = targets_[slot];
    if (t.path.empty()) return &entity();
    EntityHandle& cached = t.cached;
    if (Entity* e = cached.Get(); e && !e->IsDestroying()) return e;
    Entity* e = &entity();
    std::string_view rest = t.path;
    while (e && !rest.empty()) {
        std::size_t slash = rest.find('/');
        e = e->FindChild(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    cached = e;
    return e;
}

}  // namespace eng
