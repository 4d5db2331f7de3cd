/*
 * Prepares, starts and ends one run of the game. prepare() checks the content, claims the data
 * directory and sets process-wide state; launch() then sets the host channel, starts the
 * application and connects a server last. The embedded server stores its data under the writable
 * path, so prepare() has to come first.
 */
#include "platform/desktop/GameRun.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/GameApplication.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"
#include "platform/desktop/DataDirectory.h"
#include "platform/services/HostChannel.h"
#include "server/GameServer.h"

#include <csignal>

namespace platform {

using namespace engine;

std::unique_ptr<GameRun> GameRun::prepare(const GameOptions& options, std::string& error)
{
    // Checked before the claim, so a missing archive leaves no new directory behind.
    if (!files::exists("QN.mp3")) {
        error = "the content archive QN.mp3 is not beside the program; ./run builds it";
        return nullptr;
    }
    std::unique_ptr<DataDirectory> directory = DataDirectory::claim(options.dataDirectory, error);
    if (!directory)
        return nullptr;
    files::setWritablePath(options.dataDirectory);
    Director::instance().setFrameSize(options.frameSize);
    // A peer that hangs up must not end the game unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    return std::make_unique<GameRun>(std::move(directory), options.server);
}

GameRun::GameRun(std::unique_ptr<DataDirectory> directory, std::string serverAddress)
    : m_directory(std::move(directory)), m_serverAddress(std::move(serverAddress))
{}

GameRun::~GameRun()
{
    // The members go after this body, in reverse order: the embedded server first and the
    // directory's lock last. Another copy therefore cannot claim the saves while this one is still
    // shutting down.
    Director::instance().shutdown();
    audio::close();
    host::setChannel(nullptr);
}

bool GameRun::launch(HostChannel& host)
{
    host::setChannel(&host);
    Director& director = Director::instance();
    // A launch can succeed and still leave the director ending, so both are asked before a server
    // is started.
    if (!director.launch(std::make_unique<GameApplication>()) || director.isEnding())
        return false;
    connectServer();
    return true;
}

void GameRun::connectServer()
{
    if (m_serverAddress.empty()) {
        m_server = server::GameServer::startEmbedded(files::writablePath());
        // Without its server the game is still playable.
        m_serverAddress = m_server ? m_server->getBaseUrl() : GameOptions::NO_SERVER;
    }
    if (m_serverAddress == GameOptions::NO_SERVER)
        http::setOffline(true);
    else
        ZQ_Game::Ht2pHp::setServerAddresses({m_serverAddress});
}

} // namespace platform
