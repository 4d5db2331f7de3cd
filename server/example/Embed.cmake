# Writes OUTPUT, a source file that defines server::exampleFiles() as the bytes of FILES.
set(entries "")
foreach(path IN LISTS FILES)
    get_filename_component(name "${path}" NAME)
    file(SIZE "${path}" size)
    file(READ "${path}" bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    string(APPEND entries "        {\"${name}\", {\"${bytes}\", ${size}}},\n")
endforeach()
file(WRITE "${OUTPUT}" "#include \"server/ExampleFiles.h\"

std::vector<server::ExampleFile> server::exampleFiles()
{
    return {
${entries}    };
}
")
