#pragma once

// What the source files of Ht2pHp share. It is kept out of Ht2pHp.h for the size of the protocol's headers.

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/HttpHelper/PendingOrders.h"
#include "protocol/Messages.h"

namespace ZQ_Game {

struct Ht2pHp::State
{
    proto::HeaderRequestProto baseHeader;
    float headerTimer = 0.1f;

    float loginTimer = 0.1f;
    std::string token;
    bool registerWanted = false;
    bool registerRunning = false;
    bool loginRunning = false;
    bool firstLoginDone = false;

    PendingOrders orders;
    /// The order that the wait tip is up for.
    std::int64_t polledOrder = 0;
    float orderTimer = 0;
    int orderPolls = 0;

    std::vector<proto::Activity> activities;
    std::vector<proto::Mail> mails;
    std::vector<proto::ChargePoint> chargePoints;
    proto::GameConfig gameConfig;
    proto::BindResponseProto bindReply;
    proto::UploadDataInfo downloadedCopy;
};

/// True once the timer has run out.
inline bool countDown(float& timer, float dt)
{
    timer -= dt;
    return timer <= 0;
}

template <class Request>
void Ht2pHp::send(Request request, Exchange&& exchange)
{
    doSendProtoBuffMsg(&request, request.mutable_headerrequest(), std::move(exchange));
}

/// Parses a reply and reacts to its status. True when its effects are to be applied.
template <class Reply>
bool Ht2pHp::accept(Reply& reply, std::string_view body)
{
    return proto::parse(reply, body) && !isError(reply.headerresponse());
}

} // namespace ZQ_Game
