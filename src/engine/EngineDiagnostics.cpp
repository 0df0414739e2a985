// The run's diagnostics: the hook guard that turns an empty handle into one log line, the log
// and the trace, and the trace's lines for class-level fields and random numbers.
#include <random>

#include "engine/Engine.h"

namespace pw {

namespace {
std::string fieldAt(const Component& c, const void* where) {
    for (auto& f : c.type().fields)
        if (f.holds && f.holds(c, where)) return f.name;
    return {};
}
}  // namespace

void Engine::guard(Component* c, FunctionRef<void()> hook) {
    struct Running {
        Component*& slot;
        Component* saved;
        ~Running() { slot = saved; }
    } running{running_, running_};
    if (c) running_ = c;
    try {
        hook();
    } catch (const EmptyHandle& e) {
        ++faults_.hooksAbandoned;
        // Name the field: first the running component's own, then any component's (a
        // callback may reach through another), then the class-level fields.
        std::string type, field, object;
        auto name = [&](Component& k) {
            std::string f = fieldAt(k, e.where());
            if (f.empty()) return false;
            type = k.type().name, field = f, object = k.gameObject().name();
            return true;
        };
        if (!(c && !c->removed_ && name(*c))) {
            forEachComponent([&](Component& k) { return !name(k); });
        }
        if (field.empty()) {
            for (auto* t : registry::all())
                for (auto& s : t->statics)
                    if (field.empty() && s.holds(e.where())) type = t->name, field = s.name;
            if (c && !c->removed_) object = c->gameObject().name();
        }
        if (type.empty() && c && !c->removed_) type = c->type().name;
        if (type.empty()) type = "callback";
        std::string on = " on \"" + (object.empty() ? "?" : object) + "\"; hook abandoned";
        if (field.empty())
            // A handle the hook looked up itself (a component fetched from another object).
            log(type + ": a looked-up " + e.kind() + " is empty" + on);
        else
            log(type + "." + field + " is empty" + on);
    } catch (const std::exception& e) {
        ++faults_.hooksAbandoned;
        std::string where = c && !c->removed_
                                ? c->type().name + " on \"" + c->gameObject().name() + "\""
                                : std::string("callback");
        log(where + ": " + e.what() + "; hook abandoned");
    }
}

void Engine::log(const std::string& line) {
    trace("log", line);
    if (config_.logSink) config_.logSink(line);
}

void Engine::trace(const std::string& kind, const std::string& text) {
    if (config_.traceSink) config_.traceSink(std::to_string(frame_) + " " + kind + " " + text);
}

void Engine::traceStatics(bool all) {
    if (!config_.traceSink) return;
    size_t i = 0;
    for (auto* t : registry::all()) {
        for (auto& s : t->statics) {
            if (i >= lastStatics_.size()) lastStatics_.push_back(s.show());
            if (all) trace("static", t->name + "." + s.name + " " + lastStatics_[i]);
            ++i;
        }
    }
    i = 0;
    for (auto* t : registry::all()) {
        for (auto& s : t->statics) {
            std::string v = s.show();
            if (v != lastStatics_[i]) {
                trace("static", t->name + "." + s.name + " " + v);
                lastStatics_[i] = std::move(v);
            }
            ++i;
        }
    }
}

RandomStream& Engine::randomStream(const std::string& name) {
    for (auto& s : streams_)
        if (s->name() == name) return *s;
    // Seeded by the run's seed and the first four letters of the name.
    uint32_t tag = 0;
    for (size_t i = 0; i < 4; ++i) tag = tag << 8 | (i < name.size() ? uint8_t(name[i]) : 0u);
    std::seed_seq seq{config_.seed, tag};
    streams_.push_back(std::make_unique<RandomStream>(name, std::mt19937(seq)));
    return *streams_.back();
}

void Engine::traceRandom() {
    auto traceOne = [this](RandomStream& s) {
        if (s.drawn() == 0) return;
        std::string line = s.takeSummary();
        trace("random", line);
    };
    traceOne(rng_);
    for (auto& s : streams_) traceOne(*s);
}

}  // namespace pw
