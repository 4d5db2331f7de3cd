#pragma once

#include "engine/scene/Application.h"

/// What a host launches to run the game. It hands the engine's hooks on to the root scene, and writes the
/// player's record whenever the game may not come back.
class GameApplication final : public engine::Application
{
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onExit() override;
};
