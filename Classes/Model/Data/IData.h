#pragma once

#include "Classes/Core/MsgType.h"
#include "Classes/Core/Prelude.h"
#include "Classes/Core/SoundId.h"
#include "Classes/Core/Utils/SqliteHelper/SqliteHelper.h"
#include "Classes/Model/Data/DataReqId.h"
#include "Classes/Model/Data/DataRequests.h"
#include "Classes/Model/PlayerIds.h"

#include <optional>
#include <string>
#include <vector>

namespace ZQ_Game {

/// One table of the player's database, and the requests that belong to it. The first column is the key.
///
/// A request runs in a transaction. Whatever it does outside the database (counters, messages, sounds,
/// analytics) it hands to afterCommit(), so a request that cannot be stored leaves no trace.
class IData
{
public:
    virtual ~IData() = default;

    /// True when the id is this table's, whatever came of the request.
    bool doDataRequest(eGameType type, eDataReqId id, Ref* in, Ref** out);

    /// Reads the table into memory, creating it when it is missing.
    void load();
    void createTable();
    /// Does nothing to a table that has rows.
    void insertDefaultRow();

protected:
    using Row = std::vector<int>;
    using Changes = std::vector<std::pair<std::string, SqlValue>>;

    /// The columns are integers, unless a type follows the name.
    IData(std::string table, std::vector<std::string> columns);

    virtual bool handleDataRequest(eDataReqId id, Ref* in, Ref** out) = 0;
    /// What a new table starts with, if anything.
    virtual SqlValues defaultRow() const { return {}; }

    /// In key order. The reference is good until the next write.
    const SqlRows& textRows();
    std::vector<Row> rows();
    std::optional<Row> findRow(int key);
    /// 0 without the row.
    int cell(int key, int column);

    void insert(const SqlValues& row);
    void update(int key, const Changes& changes);
    void erase(int key);

    static void afterCommit(std::function<void()> effect);
    /// Posts the message and plays the sound after the commit.
    static void announce(eMsgType type, int param = NO_PARAM, eSoundId sound = SOUND_NONE);
    /// False, with a tip, when the player has less.
    static bool canAfford(int gold);
    /// Takes the gold and reports the purchase after the commit.
    static void pay(int gold, const char* purchase, std::optional<int> reportedPrice = {});
    /// 0 for an unknown charge point.
    static int chargePrice(int chargeId);

    /// Calls `handler` with the input, when it is of the type that the request takes. Always true, so that
    /// a case can return it.
    template <class Input, class Handler>
    static bool with(Ref* in, Handler handler)
    {
        if (const auto* input = dynamic_cast<const Input*>(in))
            handler(*input);
        return true;
    }

    template <class Handler>
    static bool withInt(Ref* in, Handler handler)
    {
        return with<Integer>(in, [&](const Integer& box) { handler(box.getValue()); });
    }

    /// Null and nothing are no answer. Always true, like with().
    static bool answer(Ref** out, Ref* object);
    static bool answer(Ref** out, std::optional<int> number);
    static bool answer(Ref** out, std::string text);

private:
    std::string m_table;
    std::vector<std::string> m_columns;
    SqlRows m_rows;
    std::optional<std::uint64_t> m_loadedRevision;
};

} // namespace ZQ_Game
