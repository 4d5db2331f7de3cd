#pragma once

#include "engine/action/Action.h"

/// Flies along a quadratic curve and points the node along its way, like an arrow.
class ArrowPathBezier final : public engine::MoveAction
{
public:
    /// Both points are relative to the start.
    struct Config
    {
        engine::Vec2 end;
        engine::Vec2 control;
    };

    ArrowPathBezier(float duration, Config config) : MoveAction(duration), m_config(config) {}

    static ArrowPathBezier* create(float duration, Config config);
    ArrowPathBezier* clone() const { return create(getDuration(), m_config); }
    /// The same curve, from its end to its start.
    ArrowPathBezier* reverse() const;

    void update(float t) override;

private:
    engine::Vec2 offsetAt(float t) const override;

    Config m_config;
};

/// Accelerates evenly from one velocity to another, while its course turns anticlockwise.
class ConstAccMoveBy final : public engine::Action
{
public:
    ConstAccMoveBy(float duration, engine::Vec2 startVelocity, engine::Vec2 endVelocity, float turnRadians)
        : Action(duration), m_startVelocity(startVelocity), m_endVelocity(endVelocity), m_turn(turnRadians)
    {}

    static ConstAccMoveBy* create(float duration, engine::Vec2 startVelocity, engine::Vec2 endVelocity,
                                  float turnRadians);
    ConstAccMoveBy* clone() const { return create(getDuration(), m_startVelocity, m_endVelocity, m_turn); }
    ConstAccMoveBy* reverse() const { return nullptr; }

    void update(float t) override;

private:
    void onStart() override;

    engine::Vec2 m_startVelocity;
    engine::Vec2 m_endVelocity;
    float m_turn;
    engine::Vec2 m_velocity;
    engine::Vec2 m_acceleration;
    float m_progress = 0;
};

/// Falls under the gravity that, from rest, would cover the height of `delta` in the duration.
class FreeFallBy final : public engine::MoveAction
{
public:
    FreeFallBy(float duration, engine::Vec2 delta, float startSpeed)
        : MoveAction(duration), m_delta(delta), m_startSpeed(startSpeed)
    {}

    static FreeFallBy* create(float duration, engine::Vec2 delta, float startSpeed);
    FreeFallBy* clone() const { return create(getDuration(), m_delta, m_startSpeed); }
    FreeFallBy* reverse() const { return nullptr; }

private:
    engine::Vec2 offsetAt(float t) const override;

    engine::Vec2 m_delta;
    float m_startSpeed;
};

/// Jumps straight up, under the whole-number gravity that brings it down again in the duration.
class JumpByEx final : public engine::MoveAction
{
public:
    JumpByEx(float duration, float startSpeed, float gravity)
        : MoveAction(duration), m_startSpeed(startSpeed), m_gravity(gravity)
    {}

    static JumpByEx* create(float duration, float startSpeed);
    JumpByEx* clone() const { return engine::make<JumpByEx>(getDuration(), m_startSpeed, m_gravity); }
    JumpByEx* reverse() const { return engine::make<JumpByEx>(getDuration(), m_startSpeed, -m_gravity); }

private:
    engine::Vec2 offsetAt(float t) const override;

    float m_startSpeed;
    float m_gravity;
};

/// An arc of the ellipse with the semi-axes `a` and `b`. Angles are degrees.
struct sOvalParam
{
    engine::Vec2 centre;
    float a = 0;
    float b = 0;
    bool anticlockwise = true;
    int startAngle = 0;
    int sweep = 0;
};

/// Carries the node along an ellipse, wherever it was before.
class MoveByOval final : public engine::Action
{
public:
    MoveByOval(float duration, const sOvalParam& oval) : Action(duration), m_oval(oval) {}

    static MoveByOval* create(float duration, const sOvalParam& oval);
    MoveByOval* clone() const { return create(getDuration(), m_oval); }
    /// From the same start, the other way round.
    MoveByOval* reverse() const;

    static engine::Vec2 getOvalPosByRadians(float radians, float a, float b);
    static engine::Vec2 getOvalPosByAngle(float degrees, float a, float b);

    void update(float t) override;

private:
    sOvalParam m_oval;
};

/// Shakes the node ever harder, and puts it back when it stops.
class Shake final : public engine::Action
{
public:
    Shake(float duration, engine::Vec2 strength) : Action(duration), m_strength(strength) {}

    static Shake* create(float duration, float strength);
    static Shake* createWithStrength(float duration, float strengthX, float strengthY);
    Shake* clone() const { return engine::make<Shake>(getDuration(), m_strength); }
    Shake* reverse() const { return engine::make<Shake>(getDuration(), -m_strength); }

    void update(float t) override;

private:
    void onStart() override;
    void onStop() override;

    engine::Vec2 m_strength;
    engine::Vec2 m_rest;
};
