#include "tests/server/ServerFixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace {

TEST_F(ServerTest, BadRequestsGetAnErrorAndTheServerGoesOn)
{
    const std::string& url = gameServer->getBaseUrl();
    const std::string huge(2 << 20, 'x');
    EXPECT_EQ(post(url, "").status, 400);
    EXPECT_EQ(post(url, "\x0a\xff\xff\xff\xff\x0f").status, 400);
    EXPECT_EQ(post(url, bodyOf({}, proto::UNKNOW, proto::MailboxRequestProto())).status, 400);
    EXPECT_EQ(post(url, huge).status, 413);
    // Cut off in mid-transfer, so the client may not get to read the status.
    proto::RegisterRequestProto padded;
    padded.set_third_param(huge);
    EXPECT_FALSE(post(url, bodyOf({}, proto::REGISTER, padded), "Transfer-Encoding: chunked").succeeded);
    EXPECT_EQ(statusOf({1}, proto::LOGIN), proto::ERROR_PARAM);
    for (const char* path :
         {"pictures/..%2fserver.db", "pictures/%2fetc%2fpasswd", "server.json", "pictures/absent.png"})
        EXPECT_EQ(get(url + path).status, 404) << path;
    EXPECT_EQ(signUp().id, 1);
}

TEST_F(ServerTest, APortInUseOrAnUnusableDirectoryIsRefused)
{
    const std::string& url = gameServer->getBaseUrl();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    EXPECT_FALSE(server::GameServer::start({.dataDirectory = directory.path("second"), .port = port}));
    EXPECT_FALSE(server::GameServer::startEmbedded(directory.write("file", "")));
}

TEST_F(ServerTest, TheProgramPrintsItsUrlServesAndEndsOnASignal)
{
    std::array<int, 2> output{};
    ASSERT_EQ(pipe(output.data()), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::string program = SERVER_PROGRAM;
    std::string data = "--data-dir=" + directory.path("alone");
    std::string listen = "--listen=127.0.0.1:0";
    std::array<char*, 4> arguments{program.data(), data.data(), listen.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    std::string url;
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';)
        url += c;
    close(output[0]);
    EXPECT_TRUE(post(url, bodyOf({}, proto::REGISTER, proto::RegisterRequestProto())).succeeded);

    kill(child, SIGTERM);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
}

} // namespace
