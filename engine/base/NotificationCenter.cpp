/*
 * Keeps a list of subscriptions and calls, in the order they were added, the handlers whose name
 * matches a post. The entries are shared pointers, so a post can walk a copy of the list while
 * handlers add or remove some; one added meanwhile waits for the next post.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance()
{
    static auto* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(Ref* observer, std::string_view name, Handler handler)
{
    removeIf([](const Subscription& subscription) { return !subscription.observer; });
    const bool known = std::ranges::any_of(m_subscriptions, [&](const auto& subscription) {
        return subscription->observer == observer && subscription->name == name;
    });
    // Subscribing the same observer to the same name again keeps the first handler and drops the
    // new one.
    if (!known)
        m_subscriptions.push_back(
            std::make_shared<Subscription>(Subscription{observer, std::string(name), std::move(handler)}));
}

void NotificationCenter::removeObserver(const Ref* observer, std::string_view name)
{
    removeIf([&](const Subscription& subscription) {
        return subscription.observer == observer && subscription.name == name;
    });
}

void NotificationCenter::removeAllObservers(const Ref* observer)
{
    removeIf([&](const Subscription& subscription) { return subscription.observer == observer; });
}

void NotificationCenter::post(std::string_view name, Ref* object)
{
    const RefPtr<Ref> heldObject = object;
    const auto subscriptions = m_subscriptions;
    for (const auto& subscription : subscriptions) {
        if (subscription->name != name)
            continue;
        // Null when an earlier handler of this post removed the observer; otherwise the reference
        // keeps it alive until its handler returns.
        if (const RefPtr<Ref> observer = subscription->observer.get())
            subscription->handler(object);
    }
}

void NotificationCenter::clear()
{
    removeIf([](const Subscription&) { return true; });
}

void NotificationCenter::removeIf(const std::function<bool(const Subscription&)>& matches)
{
    // The copy puts off the handlers' destruction until the list is in order again.
    const auto before = m_subscriptions;
    std::erase_if(m_subscriptions, [&](const auto& subscription) {
        if (!matches(*subscription))
            return false;
        // The copy in a running post() shares this entry, so clearing it stops a handler not yet
        // reached.
        subscription->observer = nullptr;
        return true;
    });
}

} // namespace engine
