/*
 * Builds a rig from a JSON document. build() loads the sprite sheet, runs a Reader over the
 * document and computes the rest pose last. The Reader goes on after a fault with whatever
 * defaults it has, and build() then logs the first fault and returns null, so a rig with faults is
 * never handed out. Bones, slots and animations are read in that order, because each refers to the
 * ones before.
 */
#include "engine/anim/RigData.h"
#include "engine/base/Log.h"
#include "engine/io/Document.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

namespace {

// Also limits the pose samples of an animation: 600 seconds at 90 a second make 54001 entries.
constexpr float MAX_DURATION = 600;

} // namespace

/// Fills a rig from its document, and remembers the first thing that is wrong with that.
class RigData::Reader
{
public:
    explicit Reader(RigData& rig) : m_rig(rig) {}

    /// What is wrong; empty when nothing is.
    std::string read(const Json& document)
    {
        m_rig.m_name = document["name"].stringOr();
        m_rig.m_size = toSize(document["size"]);
        m_rig.m_origin = toVec2(document["origin"], {0.5f, 0});
        require(!document["bones"].items().empty(), "no bones in", m_rig.m_name);
        for (const Json& bone : document["bones"].items())
            readBone(bone);
        for (const Json& slot : document["slots"].items())
            readSlot(slot);
        for (const Json& animation : document["animations"].items())
            readAnimation(animation);
        return m_error;
    }

private:
    // Hands the condition back, so that a caller can skip what depends on it. Later faults are
    // ignored, as they may just follow from the first.
    bool require(bool condition, std::string_view fault, std::string_view name)
    {
        if (!condition && m_error.empty())
            m_error = fmt::format(R"({} "{}")", fault, name);
        return condition;
    }

    // The -1 for an unknown bone may be stored in a slot or a bone, but the fault noted here makes
    // build() drop the rig before anything uses it as an index.
    int boneNamed(std::string_view name)
    {
        const int index = m_rig.findBone(name);
        require(index >= 0, "unknown bone", name);
        return index;
    }

    void readBone(const Json& json)
    {
        const std::string parent = json["parent"].stringOr();
        // The parent is looked up before this bone is added, so one that is listed later, or is
        // the bone itself, counts as unknown. Parents therefore have lower indices than their
        // children, which computeBones() needs and which lets the climb in Rig::removeBone() end.
        m_rig.m_bones.push_back({json["name"].stringOr(),
                                 parent.empty() ? -1 : boneNamed(parent),
                                 {json["x"].floatOr(), json["y"].floatOr()},
                                 json["rotation"].floatOr(),
                                 {json["scaleX"].floatOr(1), json["scaleY"].floatOr(1)}});
    }

    void readSlot(const Json& json)
    {
        Slot& slot = m_rig.m_slots.emplace_back();
        slot.name = json["name"].stringOr();
        slot.bone = boneNamed(json["bone"].stringOr());
        // Not checked against the displays: computePose() shows nothing for an index outside them.
        slot.display = json["display"].intOr();
        slot.color = toColor(json["color"]).withAlpha(toByte(json["opacity"].floatOr(255)));
        slot.blend = json["additive"].boolOr() ? Blend::Additive : Blend::Normal;
        for (const Json& display : json["displays"].items())
            slot.displays.push_back(readDisplay(display));
    }

    static Display readDisplay(const Json& json)
    {
        // A null frame isn't recorded as a fault; computePose() passes over such a display.
        SpriteFrame* frame = SpriteFrameCache::instance().getPicture(json["frame"].stringOr());
        const Affine onBone =
            Affine::place({json["x"].floatOr(), json["y"].floatOr()}, json["rotation"].floatOr(),
                          json["scaleX"].floatOr(1), json["scaleY"].floatOr(1));
        // Moves the picture's centre to the origin first, so that it turns and scales about its
        // middle: one of 40 by 20 shifts by (-20, -10).
        return {frame, onBone * Affine::translation(frame ? -frame->getSize().center() : Vec2())};
    }

    void readAnimation(const Json& json)
    {
        Animation& animation = m_rig.m_animations.emplace_back();
        animation.name = json["name"].stringOr();
        // A missing duration becomes -1 and fails the check below, while 0 is allowed.
        animation.duration = json["duration"].floatOr(-1);
        animation.loops = json["loop"].boolOr();
        require(animation.duration >= 0 && animation.duration <= MAX_DURATION, "bad duration of",
                animation.name);

        // Sized for every bone, named in the animation or not, since computeBones() indexes this
        // without a check. The same goes for the slots below.
        animation.bones.resize(m_rig.m_bones.size());
        for (const auto& [name, tracks] : json["bones"].members()) {
            if (const int bone = boneNamed(name); bone >= 0) {
                animation.bones[bone] = {track(tracks, "x"), track(tracks, "y"), track(tracks, "rotation"),
                                         track(tracks, "scaleX"), track(tracks, "scaleY")};
            }
        }

        animation.slots.resize(m_rig.m_slots.size());
        for (const auto& [name, tracks] : json["slots"].members()) {
            const auto slot = std::ranges::find(m_rig.m_slots, name, &Slot::name);
            if (require(slot != m_rig.m_slots.end(), "unknown slot", name)) {
                animation.slots[slot - m_rig.m_slots.begin()] = {
                    track(tracks, "opacity"), track(tracks, "display"), track(tracks, "flash")};
            }
        }
    }

    KeyTrack track(const Json& tracks, std::string_view name)
    {
        auto keys = KeyTrack::parse(tracks[name]);
        // A track may be absent and then stays empty, leaving the rest value in force. One that is
        // present has to parse, so an empty list of keys is a fault.
        require(keys || !tracks.has(name), "malformed keys in", m_rig.m_animations.back().name);
        return std::move(keys).value_or(KeyTrack());
    }

    RigData& m_rig;
    std::string m_error;
};

std::shared_ptr<const RigData> RigData::load(std::string_view file, std::string_view sheet)
{
    // A null document ends here without reaching build().
    const Json document = readDocument(file);
    return document.isNull() ? nullptr : build(document, file, sheet);
}

std::shared_ptr<const RigData> RigData::build(const Json& document, std::string_view file,
                                              std::string_view sheet)
{
    const std::string sheetFile = sheet.empty() ? document["sheet"].stringOr() : std::string(sheet);
    // Has to come before the Reader, which takes its pictures from this cache. When no sheet is
    // named, they are looked up among what the cache holds already.
    if (!sheetFile.empty() && !SpriteFrameCache::instance().addSheet(sheetFile))
        return nullptr;

    auto rig = std::make_shared<RigData>();
    if (const std::string error = Reader(*rig).read(document); !error.empty()) {
        log::missing(file, error);
        return nullptr;
    }
    // Left until the faults are ruled out, because it indexes the bones by each slot's bone.
    // getPose() returns this when there is no animation.
    rig->m_restPose = rig->computePose(nullptr, 0);
    return rig;
}

} // namespace engine
