#include "server/GameServer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <csignal>
#include <cstdio>

namespace {

/// Reads "HOST:PORT", with an IPv6 host in brackets.
bool readAddress(std::string_view address, server::Options& options)
{
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos)
        return false;
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);

    std::uint16_t port = 0;
    const char* end = address.data() + address.size();
    const auto [next, error] = std::from_chars(address.data() + colon + 1, end, port);
    options.host = host;
    options.port = port;
    return !host.empty() && error == std::errc() && next == end;
}

int serve(const server::Options& options)
{
    // Blocked before the server's threads start, so that only sigwait sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const auto gameServer = server::GameServer::start(options);
    if (!gameServer)
        return EXIT_FAILURE;
    fmt::print("{}\n", gameServer->getBaseUrl());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    return EXIT_SUCCESS;
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws only for a wrong option table
int main(int argc, char** argv)
{
    server::Options options;
    std::string directory;
    std::string address = "127.0.0.1:0";

    CLI::App app("The Tobrel game server. Its first line of output is its base URL.", "tobrel-server");
    app.add_option("--data-dir", directory, "Holds the accounts and server.json")->required();
    app.add_option("--listen", address, "Port 0 takes any free port")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_flag(
        "--sandbox", options.sandbox,
        "Accept stand-ins for WeChat and SMS codes, and payments that no provider signed; loopback only");
    CLI11_PARSE(app, argc, argv)

    if (!readAddress(address, options))
        return app.exit(CLI::ValidationError("--listen", "expected HOST:PORT"));
    // In the sandbox any code proves a phone or a WeChat identity, which must not be offered to a network.
    if (options.sandbox && !server::isLoopback(options.host))
        return app.exit(CLI::ValidationError(
            "--sandbox",
            fmt::format("serves only a loopback address such as 127.0.0.1, not {}", options.host)));
    options.dataDirectory = directory;
    return serve(options);
}
