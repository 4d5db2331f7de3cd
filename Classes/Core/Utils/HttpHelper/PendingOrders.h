#pragma once

#include "Classes/Core/Utils/KDJniHelper/Purchase.h"

#include <optional>
#include <vector>

namespace ZQ_Game {

/// The server's orders that may have cost the player money and have not been granted yet. They are kept in
/// the stored settings, so after a restart each is open again, though without its grant.
class PendingOrders
{
public:
    enum class Stage {
        Paying,    ///< the host has not answered yet
        Open,      ///< to be asked about until the server says paid or failed
        Confirmed, ///< its grant is on the bus
    };

    PendingOrders();

    /// Adds an order, or moves it to another stage.
    void keep(Purchase order, Stage stage);
    void forget(std::int64_t orderId);

    std::vector<std::int64_t> getOpenIds() const;
    std::optional<Purchase> findOpen(std::int64_t orderId) const;

private:
    struct Entry
    {
        Purchase order;
        Stage stage;
    };

    void store() const;

    std::vector<Entry> m_entries;
};

} // namespace ZQ_Game
