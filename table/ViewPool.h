#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// Views made once from a template element and handed out again after they are released. Each
// hand-out bumps the view's lease: a flow that kept a view across a wait compares the lease it
// was given with the current one, and leaves a view that has since gone to someone else be.
template <class View> class ViewPool {
public:
    // Makes the pool's `number`-th view (numbers count from 0, for unique element names).
    using Make = std::function<std::unique_ptr<View>(int number)>;

    explicit ViewPool(Make make)
        : _make(std::move(make))
    {
    }

    // A released view again, or a new one; either way on a new lease.
    View* take()
    {
        View* view = nullptr;
        if (!_free.empty()) {
            view = _free.back();
            _free.pop_back();
        } else {
            _views.push_back(_make(static_cast<int>(_views.size())));
            view = _views.back().get();
        }
        ++_leases[view];
        return view;
    }

    // Takes a view back; false (and nothing done) for a view that is not out on lease here.
    bool release(View* view)
    {
        if (!view || !owns(view) || std::find(_free.begin(), _free.end(), view) != _free.end())
            return false;
        _free.push_back(view);
        return true;
    }

    bool owns(const View* view) const
    {
        return std::any_of(_views.begin(), _views.end(),
            [view](const auto& owned) { return owned.get() == view; });
    }

    // The view's current lease; 0 for a view never handed out.
    unsigned lease(const View* view) const
    {
        const auto found = _leases.find(view);
        return found == _leases.end() ? 0 : found->second;
    }

private:
    Make _make;
    std::vector<std::unique_ptr<View>> _views;
    std::vector<View*> _free;
    std::unordered_map<const View*, unsigned> _leases;
};
