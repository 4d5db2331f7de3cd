#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

/// A fresh directory that is removed, with all that is in it, when this object goes.
class TempDir
{
public:
    TempDir() : m_path(std::filesystem::temp_directory_path() / "tobrel-test-XXXXXX")
    {
        if (!mkdtemp(m_path.data()))
            std::abort();
        m_path += '/';
    }

    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    /// Ends in a separator.
    const std::string& path() const { return m_path; }
    std::string path(std::string_view name) const { return m_path + std::string(name); }

    bool has(std::string_view name) const { return std::filesystem::exists(path(name)); }

    /// Makes the directories on the way, and gives the file's full path.
    std::string write(std::string_view name, std::string_view bytes) const
    {
        const std::filesystem::path file = path(name);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    /// Empty when there is no such file.
    std::string read(std::string_view name) const
    {
        std::ostringstream bytes;
        bytes << std::ifstream(path(name), std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::string m_path;
};
