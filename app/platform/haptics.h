#pragma once
// Haptic feedback for taps.

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void selectionClick() = 0;
    virtual void lightImpact() = 0;
    virtual void mediumImpact() = 0;
    virtual void heavyImpact() = 0;
};

// The desktop has no haptic motor.
class NoHaptics final : public Haptics {
public:
    void selectionClick() override {}
    void lightImpact() override {}
    void mediumImpact() override {}
    void heavyImpact() override {}
};
