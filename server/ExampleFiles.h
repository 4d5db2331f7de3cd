#pragma once

#include <string_view>
#include <vector>

namespace server {

struct ExampleFile
{
    std::string_view name;
    std::string_view bytes;
};

/// The files of server/example, with the pictures rasterised. Defined by a generated source.
std::vector<ExampleFile> exampleFiles();

} // namespace server
