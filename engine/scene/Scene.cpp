/*
 * Sizes the scene to the director's window once, when it is constructed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene()
{
    setContentSize(Director::instance().getWinSize());
    setAnchorPoint(ANCHOR_CENTER);
    setIgnoreAnchorForPosition(true);
}

} // namespace engine
