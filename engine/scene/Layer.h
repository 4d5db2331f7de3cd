#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A sheet of a scene. It is as large as the window, placed by its corner and scaled about its centre.
class Layer : public Node
{
public:
    Layer();

    static Layer* create() { return make<Layer>(); }
};

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer
{
public:
    /// The colour's alpha becomes the opacity.
    explicit ColorLayer(Color color);

    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size);

protected:
    void draw(DrawList& list, const DrawState& state) override;
};

} // namespace engine
