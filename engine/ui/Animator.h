#pragma once

#include "engine/anim/KeyTrack.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Widget;

/// Plays the named animations of one loaded layout; its root widget owns it. Several may play at once, and
/// like actions they wait while the root is off the stage.
class Animator
{
public:
    explicit Animator(Widget& root) : m_root(root) {}

    /// Adds a layout's `actions`. False when one is malformed; a target that is missing is only logged.
    bool load(const Json& actions);

    /// Starts it from the beginning and shows its first moment at once. `onEnd` follows its last key, unless
    /// it loops. A name that the layout lacks is logged and ends in the next frame, so nobody waits for ever.
    void play(std::string_view name, std::function<void()> onEnd = {});
    bool has(std::string_view name) const;
    bool isPlaying(std::string_view name) const;
    /// Leaves the widgets as they are and drops `onEnd`.
    void stop(std::string_view name);
    /// Stops them all and lets go of their callbacks. They can be played again.
    void stopAll();

private:
    struct Track
    {
        WeakRef<Widget> target;
        void (*apply)(Widget&, float);
        bool stepped;
        KeyTrack keys;
    };

    struct Clip
    {
        std::string name;
        std::vector<Track> tracks;
        float duration = 0;
        bool loops = false;
        bool defined = false;
        double time = 0;
        std::function<void()> onEnd;
    };

    bool addTrack(Clip& clip, const Json& description);
    /// Adds an empty one when there is none of that name.
    Clip& clipNamed(std::string_view name);
    void advance(Clip& clip, float dt);

    Widget& m_root;
    std::vector<Clip> m_clips;
};

} // namespace engine::ui
