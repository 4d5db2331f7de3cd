#pragma once

#include "platform/desktop/GameOptions.h"

#include <memory>

namespace server {
class GameServer;
}

namespace platform {

class DataDirectory;
class HostChannel;

/// One run of the game on a desktop, with its data directory and its server. Its owner runs the frames;
/// destroying it is a normal exit. The game's singletons allow one run in a process.
class GameRun
{
public:
    /// Null, with the reason in `error`, when the data directory cannot be used or the content is absent.
    static std::unique_ptr<GameRun> prepare(const GameOptions& options, std::string& error);

    GameRun(std::unique_ptr<DataDirectory> directory, std::string serverAddress);
    ~GameRun();

    /// False when the game ended at once, as it does on a portrait frame. `host` must outlive this object.
    bool launch(HostChannel& host);

private:
    void connectServer();

    std::unique_ptr<DataDirectory> m_directory;
    std::string m_serverAddress;
    std::unique_ptr<server::GameServer> m_server;
};

} // namespace platform
