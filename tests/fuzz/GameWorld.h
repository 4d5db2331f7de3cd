#pragma once

#include "Classes/Core/Utils/XMLReader.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "tests/fuzz/Fixture.h"
#include "tests/support/TempDir.h"

/// What the game's data needs before a player can be loaded: a save directory, a fixed clock, a host and the
/// game's settings row. It lasts for the whole run of a target.
struct GameWorld
{
    GameWorld()
    {
        engine::files::setWritablePath(directory.path());
        engine::clock::script(1'800'000'000);
        platform::host::setChannel(&host);
        ZQ_Game::XMLReader::loadFromText<XmlInfo_GameConfig>(R"(<Row ID="1" Food="100" FoodRecover="5"/>)");
    }

    TempDir directory;
    SilentHost host;
};
