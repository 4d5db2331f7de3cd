#pragma once

#include "protocol/Messages.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

/// Nothing when there is no such regular file.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// What the operator offers, as "server.json" states it.
struct Catalogue
{
    struct Letter
    {
        proto::Mail mail;
        /// 0 for every account.
        std::int64_t recipient = 0;
        int diamonds = 0;
    };

    proto::GameConfig config;
    std::set<std::string> exchangeCodes;
    std::vector<Letter> letters;
    std::vector<proto::Activity> activities;
    std::vector<proto::ChargePoint> chargePoints;
};

/// "server.json" and the pictures beside it. An edit takes effect with the next request.
class CatalogueFile
{
public:
    explicit CatalogueFile(std::filesystem::path directory) : m_directory(std::move(directory)) {}

    /// Writes the examples unless there is a "server.json" already.
    void createWhenAbsent() const;
    /// While the file is malformed, its last good state.
    const Catalogue& read();
    /// Nothing unless `name` is the plain name of a file in "pictures/".
    std::optional<std::string> readPicture(std::string_view name) const;

private:
    std::filesystem::path m_directory;
    std::string m_text;
    Catalogue m_catalogue;
};

} // namespace server
