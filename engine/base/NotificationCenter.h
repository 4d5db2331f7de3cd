#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named notifications, delivered at once to their observers in order of registration.
///
/// Posts may nest. An observer is kept alive while it is called, and is forgotten when it dies. One that
/// is removed during a post is not called by it any more; one that is added does not get it.
class NotificationCenter
{
public:
    using Handler = std::function<void(Ref*)>;

    static NotificationCenter& instance();

    /// Does nothing when `observer` already observes that name.
    void addObserver(Ref* observer, std::string_view name, Handler handler);
    void removeObserver(const Ref* observer, std::string_view name);
    void removeAllObservers(const Ref* observer);

    void post(std::string_view name, Ref* object = nullptr);

    void clear();

private:
    struct Subscription
    {
        WeakRef<Ref> observer;
        std::string name;
        Handler handler;
    };

    void removeIf(const std::function<bool(const Subscription&)>& matches);

    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

} // namespace engine
