#pragma once

#include "engine/render/DrawList.h"

namespace bench {

/// Where the full field is measured: a stage late in the first chapter, with most of its monsters.
inline constexpr int FIELD_STAGE = 14;

/// The units of a full field, as many times over as asked.
struct Crowd
{
    static constexpr int SOLDIERS = 150;
    static constexpr int MONSTERS = 500;
    static constexpr int BULLETS = 100;

    int times = 1;
};

/// Tops a running battle's pools up to the crowd, spread over the part of the field on screen, so that every
/// unit is posed and drawn. Units that died in the last frame are replaced, so each frame has a full field.
void fillField(const Crowd& crowd);

/// Takes units back from pools that hold more than the crowd, so that each holds the crowd again. Those
/// that stay are spread over the pool as they came, and so over the field as before.
void thinField(const Crowd& crowd);

/// The running scene's draw list for the frame's size.
void buildFrame(engine::DrawList& list);

} // namespace bench
