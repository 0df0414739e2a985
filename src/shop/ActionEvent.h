// A notification a draggable piece raises after its press, drag-frame and release handling.
//
// Callbacks run in the order they were added. Every subscribe or unsubscribe builds a new
// list and swaps it in whole, so a callback may subscribe or unsubscribe (itself or others)
// while the event is being raised: the raise in progress keeps walking the list as it was
// when it began, and the change shows from the next raise on. Raising costs no allocation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ActionEvent {
public:
    using Callback = std::function<void()>;
    // Names one subscription, for unsubscribing it; 0 is never handed out.
    using Token = uint64_t;

    Token subscribe(Callback fn) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        const Token token = nextToken_++;
        next->push_back({token, std::move(fn)});
        list_ = std::move(next);
        return token;
    }

    // Unknown or already removed tokens are ignored.
    void unsubscribe(Token token) {
        if (!list_) return;
        auto next = std::make_shared<List>();
        for (const Entry& e : *list_)
            if (e.token != token) next->push_back(e);
        list_ = next->empty() ? nullptr : std::move(next);
    }

    void raise() const {
        // Holding our own reference keeps the list alive even if a callback replaces it.
        const std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.fn();
    }

    size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        Token token;
        Callback fn;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> list_;
    Token nextToken_ = 1;
};
